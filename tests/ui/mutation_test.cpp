// Damaged copies of valid input for every reader of data from outside: each must give a value or its
// own clear error. The damage is seeded, so a failure names the round that repeats it. CI runs a hundred
// rounds of each reader; the variable VELQUORIN_MUTATION_ROUNDS raises that for a long run by hand.

#include <fmt/core.h>
#include <lzma.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <random>

#include "bridge/net/byte_buffer.h"
#include "bridge/net/frame_cutter.h"
#include "config/config_error.h"
#include "config/effects/camera_tool_info.h"
#include "config/map/rts_camera_info.h"
#include "config/static_data_model.h"
#include "platform/assets/bundle.h"
#include "platform/assets/little_endian.h"
#include "platform/assets/lzma.h"
#include "platform/assets/text_asset.h"
#include "platform/core/files.h"
#include "platform/device/device.h"
#include "platform/lua/stack.h"
#include "platform/lua/state.h"
#include "platform/lua/value.h"
#include "platform/render/image.h"
#include "platform/text/strings.h"
#include "platform/widgets/atlas.h"
#include "platform/widgets/label.h"
#include "resources/bundles/asset_bundle_data.h"
#include "resources/packages/ab_config_util.h"
#include "resources/packages/container.h"
#include "resources/packages/lzma_file.h"
#include "resources/settings/app_const.h"
#include "resources/versions/version_file.h"
#include "support/resources/packed_content.h"
#include "support/ui/control_test.h"
#include "ui/text/ui_label_extension.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own; not every compiler ships its header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, size_t),
                                                         void (*freed)(const volatile void*));
#endif

using namespace platform;
using namespace Brenvo::Compression;
using Wexmar::Quorbel::AssetBundleDataReader;

namespace {

// Damage.

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  // A count of zero or less gives an empty text.
  for (; times > 0; --times) repeated += text;
  return repeated;
}

/// Values that readers tend to trust: limits of integer fields, numbers that are no numbers, separators,
/// broken UTF-8 and deep nesting.
// clang-format off
const std::string kHostile[] = {
    "-1", "0", "-0", "2147483647", "2147483648", "-2147483649", "4294967295", "99999999999999999999",
    "1e39", "-1e39", "1e-46", "NaN", "nan", "inf", "-inf", "0x7fffffff", std::string(300, '9'),
    std::string("\0", 1), "\xff\xff\xff\xff", "\xff\xff\xff\x7f", std::string("\0\0\0\x80", 4),
    "\x80", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE4\xB8", "\xEF\xBB\xBF",
    "\n", "\r\n", "\n\n", "=", "|", ";", ",", "#", "$", "%", "@", "<", ">", "[", "]", "&", "\"", "'",
    "[-]", "[ff0000]", "#R", "<笑>", "&#0;", "&#x110000;", "<!--", "<![CDATA[", "</root>", "<item id=\"1\"/>",
    "../", "/", "\\", Repeated("<a>", 5000), Repeated("[", 5000), Repeated("{\"a\":", 5000)};
// clang-format on

/// Damages copies of valid input, in one to four ways at random.
class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random_(seed) {}

  // Takes its text by value, so the caller's valid input stays whole. Each further damage works on
  // the result of the last.
  std::string Damage(std::string bytes) {
    for (int times = Below(4) + 1; times > 0; --times) DamageOnce(bytes);
    return bytes;
  }

 private:
  size_t Below(size_t bound) {
    // An empty range gives 0, because bound - 1 would wrap round to the largest size_t.
    return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random_);
  }
  // One more than the size, so that text can also be inserted at the very end. Cases that change a
  // byte in place must therefore check `at` first.
  size_t Position(const std::string& bytes) { return Below(bytes.size() + 1); }
  /// Mostly short, now and then up to the whole text.
  size_t SpanLength(const std::string& bytes) { return Below(4) ? Below(16) + 1 : Below(bytes.size()) + 1; }
  const std::string& Hostile() { return kHostile[Below(std::size(kHostile))]; }

  void DamageOnce(std::string& bytes) {
    const size_t at = Position(bytes);
    // Six of the eight draws have a case of their own and the other two replace a number, which
    // makes that twice as likely as each of the rest.
    switch (Below(8)) {
      case 0:
        // Flips a single bit of one byte.
        if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
        break;
      case 1:
        // Below(5) picks one of the five written bytes and cannot reach the literal's closing
        // zero.
        if (at < bytes.size()) bytes[at] = static_cast<char>("\0\x01\x7f\x80\xff"[Below(5)]);
        break;
      case 2: bytes.resize(at); break;
      // A span that runs past the end is cut there by erase, and a start at the very end erases
      // nothing.
      case 3: bytes.erase(at, SpanLength(bytes)); break;
      case 4:
        // The copy stays bounded, so that no reader is blamed for the size of its input.
        if (bytes.size() < (1 << 20)) bytes.insert(Position(bytes), bytes.substr(at, SpanLength(bytes)));
        break;
      case 5: bytes.insert(at, Hostile()); break;
      default: ReplaceNumber(bytes, at); break;
    }
  }

  /// The digits nearest after `at`, or else the first, become a hostile value.
  void ReplaceNumber(std::string& bytes, size_t at) {
    size_t start = bytes.find_first_of("0123456789", at);
    // No digit follows, so the search starts again from the front.
    if (start == std::string::npos) start = bytes.find_first_of("0123456789");
    // Without any digit the value is inserted instead. The comma expression drops the reference
    // that insert returns, as this function returns void.
    if (start == std::string::npos) return bytes.insert(at, Hostile()), void();
    // The dot counts as part of the number, so 12.5 goes as a whole, but a minus sign stays: -7
    // replaced by -1 reads --1. A number at the very end gives npos, which the size caps.
    const size_t end = std::min(bytes.find_first_not_of("0123456789.", start), bytes.size());
    bytes.replace(start, end - start, Hostile());
  }

  // Carries its state from one round to the next, so a failing round comes back by running the
  // series from its start, not by seeding with the round's number.
  std::mt19937 random_;
};

// Allocation.

/// The largest single allocation made while it lives, where the sanitizer can tell.
class LargestAllocation {
 public:
  // The maximum is shared by the whole process, so measurements must not be nested: an inner one
  // would reset the outer.
  LargestAllocation() { largest_ = 0; }
  ~LargestAllocation() { largest_ = 0; }
  static size_t Bytes() { return largest_; }

#if defined(__SANITIZE_ADDRESS__)
  static void Install() {
    // The static runs the installation once, however many tests ask for it.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&Allocated, &Freed) != 0;
    (void)installed;
  }

 private:
  static void Allocated(const volatile void*, size_t size) {
    // Several threads may allocate at once. A failed exchange loads the current maximum into
    // `seen`, and the loop ends once the size is stored or is no longer the larger.
    for (size_t seen = largest_; size > seen && !largest_.compare_exchange_weak(seen, size);) {
    }
  }
  static void Freed(const volatile void*) {}
#else
  // Without the sanitizer nothing is recorded, Bytes() stays 0 and the checks on size pass for
  // every reader.
  static void Install() {}

 private:
#endif
  static inline std::atomic<size_t> largest_ = 0;
};

/// No reader of these inputs, of at most a few MiB, needs more in one piece.
constexpr size_t kLargestSensibleAllocation = size_t{256} << 20;

// Marks the key of a bundle input; the bundle reader looks for this ending and then rewrites the
// checksum after the damage.
constexpr char kRechecked[] = " with its checksum made to match";

// Readers.

/// One valid input, and the name by which its reader knows it.
struct Input {
  // Damage leaves the key alone. A reader uses it to choose the file to replace, or which of its
  // formats to parse.
  std::string key;
  std::string bytes;
};

/// A reader of one kind of outside data. `read` answers nothing for a value and the message for the
/// reader's own kind of error; anything else that it throws, and anything that the sanitizers report,
/// is a fault.
struct Reader {
  // Also seeds the damage, so a new name brings a new series of damaged copies.
  std::string name;
  std::vector<Input> inputs;
  std::function<std::optional<std::string>(const Input& input)> read;
};

/// Nothing when `read` returns, and the message when it throws one of the errors.
template <class Error, class... More, class Read>
std::optional<std::string> ErrorOf(Read&& read) {
  try {
    if constexpr (sizeof...(More) > 0) {
      // Each level catches one type and leaves the rest of the list to the level inside it. With
      // runtime_error and out_of_range both are needed, for out_of_range is a logic_error. A type
      // outside the list passes through to Feed.
      return ErrorOf<More...>(read);
    } else {
      read();
      return std::nullopt;
    }
  } catch (const Error& error) {
    // The text is copied into the result before the exception object goes.
    return error.what();
  }
}

int Rounds() {
  const char* rounds = std::getenv("VELQUORIN_MUTATION_ROUNDS");
  // A value that is no number counts as 0: the valid inputs are still read, but no damaged copy
  // is.
  return rounds ? std::atoi(rounds) : 100;
}

std::string Key(std::string_view name) {
  // Cuts the folder and the last extension and lowers the case: config/effects/Fire.txt gives
  // fire. Without a slash npos + 1 is 0, which keeps the whole name; without a dot the size takes
  // the place of npos.
  name = name.substr(name.find_last_of('/') + 1);
  return ToLower(name.substr(0, std::min(name.find_last_of('.'), name.size())));
}

// Small content that leads to every packed format. The shelf is built on the panel, which gives
// the dependency reader a link to follow, and game.Hero is the message that is encoded and damaged
// below.
const ContentFiles kGameFiles{
    {"settings.json",
     R"({"firstScene": "Start", "bundles": {"common_icon_head": "Assets/GameRes/BuildRes/Icon/Head"}})"},
    {"resources/Start.scene",
     R"({"nodes": [{"name": "Top", "components": [{"type": "Label", "text": "#R<笑>"}]}]})"},
    {"Assets/Panel.template", R"({"name": "Panel", "tag": "UI", "children": [{"name": "Title",
      "components": [{"type": "Label", "text": "[ff0000]名[-]", "size": [200, 30]}]}]})"},
    {"Assets/Shelf.template", R"({"template": "Assets/Panel.template", "position": [1, 2, 3]})"},
    {"scripts/Main.lua", "Main = {count = 1}\nfunction Main.Start() return Main.count end"},
    {"proto/game.proto", R"(syntax = "proto2"; package game;
      message Hero { required int32 id = 1; optional string name = 2; repeated int64 hp = 3 [packed = true];
                     optional float speed = 4; repeated Hero pets = 5; map<string, int32> items = 6; })"}};

/// One asset of each kind that the engine reads from a bundle.
const char* const kSampleAssets[] = {"Assets/GameRes/BuildRes/Icon/Head/boss.png",
                                     "Assets/GameRes/BuildRes/Icon/Head/mage.png",
                                     "Assets/GameRes/BuildRes/Sound/Battle/sword_attack.wav",
                                     "Assets/GameRes/BuildRes/UI/Battle/bars.atlas",
                                     "Assets/GameRes/BuildRes/UI/Battle/bars.png",
                                     "Assets/Art/Figures/critter.controller",
                                     "Assets/Art/Figures/skin.material"};

/// Loads and unloads every asset of the bundle. A bundle or an asset that does not load is its reader's
/// clear error, for it gives null with an error line.
std::optional<std::string> LoadEverything(const std::shared_ptr<Bundle>& bundle) {
  if (!bundle) return "the bundle does not open";
  std::optional<std::string> error;
  for (const std::string& name : bundle->AssetNames()) {
    // A failure does not end the loop, so every asset is tried and the last one to fail gives the
    // message.
    if (!bundle->Load(name)) error = name + " does not load";
  }
  // Reached after failed assets too, so that a round does not leave its bundle loaded for the
  // next.
  bundle->Unload(true);
  return error;
}

/// A stereo WAV file of 32-bit float samples, a kind that the sample lacks.
std::string FloatWav() {
  // Six samples make three stereo frames of 8 bytes, 24 bytes of data in all.
  std::string data;
  for (const float sample : {0.f, 0.5f, -1.f, 1.f, 0.25f, -0.25f})
    AppendUint32(data, std::bit_cast<uint32_t>(sample));
  std::string format;
  AppendUint16(format, 3);
  AppendUint16(format, 2);
  AppendUint32(format, 44100);
  // Bytes per second: 44100 frames of two channels with 4 bytes each.
  AppendUint32(format, 44100 * 8);
  AppendUint16(format, 8);
  AppendUint16(format, 32);
  std::string file = "WAVEfmt ";
  AppendUint32(file, static_cast<uint32_t>(format.size()));
  file += format + "data";
  AppendUint32(file, static_cast<uint32_t>(data.size()));
  file += data;
  std::string riff = "RIFF";
  // Counts all that follows this field: 8 + 4 + 16 + 4 + 4 + 24 = 60 bytes. It can be written only
  // when the rest is complete.
  AppendUint32(riff, static_cast<uint32_t>(file.size()));
  return riff + file;
}

class Mutation : public ControlTest {
 protected:
  Mutation() {
    // Before any reader runs, so that its allocations are seen.
    LargestAllocation::Install();
    ContentFiles files = kGameFiles;
    files["Assets/Sound/chime.wav"] = FloatWav();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SAMPLE_CONTENT "/config")) {
      if (entry.is_regular_file()) {
        // Paths are kept relative to the sample folder, so they start with config/, which the
        // choice of the texts below relies on.
        files[std::filesystem::relative(entry, SAMPLE_CONTENT).string()] = *Files::Read(entry);
      }
    }
    for (const char* path : kSampleAssets) files[path] = *Files::Read(SAMPLE_CONTENT "/" + std::string(path));
    PackContent(files);
    for (const auto& [path, text] : files) {
      // The configuration is kept as plain text, for its readers take it directly and not from the
      // package. Two files with the same name in different folders would share one key.
      if (path.starts_with("config/")) config_[Key(path)] = text;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Device::Profile().packageFolder)) {
      // Read back after packing, so these are the bytes that the packer really wrote. The key is
      // the file name without its folder.
      if (entry.is_regular_file()) package_[entry.path().filename()] = *Files::Read(entry);
    }
  }

  std::vector<Input> Bundles() const {
    std::vector<Input> bundles;
    for (const auto& [name, bytes] : package_) {
      // Whether a file is a bundle is decided by decoding it, not by its name. The map keeps the
      // names sorted, so each round meets the same bundle on every run.
      if (BundleFile::Decode(bytes)) bundles.push_back({name, bytes});
    }
    return bundles;
  }

  std::vector<Input> ConfigInputs(const std::function<bool(const std::string& key)>& choose) const {
    std::vector<Input> inputs;
    for (const auto& [key, text] : config_) {
      if (choose(key)) inputs.push_back({key, text});
    }
    return inputs;
  }

  /// The whole configuration, with the text of `input.key` as given.
  std::optional<std::string> LoadConfig(const Input& input) const {
    // A copy for each call, so that one damaged text does not stay for the next round; the other
    // texts are whole.
    auto texts = config_;
    texts[input.key] = input.bytes;
    return ErrorOf<ConfigError>([&] {
      StaticDataModel().Load([&texts](const std::string& name) -> std::optional<std::string> {
        const auto found = texts.find(Key(name));
        // A name that the loader asks for and that is not there gives nothing, which leaves the
        // answer to the loader.
        return found == texts.end() ? std::nullopt : std::optional(found->second);
      });
    });
  }

  /// Unpacks the package in a folder of its own, and checks that whatever it wrote lies in "out".
  static std::optional<std::string> Unpack(std::string_view package) {
    // A fresh folder for each package, so that files of an earlier round cannot pass for its
    // output.
    const TempFolder place;
    Files::Replace(place / "package", package);
    const auto error = ErrorOf<std::runtime_error, std::out_of_range>(
        [&] { LZMA::LZMAFile::UnComPressManyFiles(place / "package", place / "out", nullptr); });
    // Looked at after an error as well, since files may have been written before it. Damage can
    // put ../ into a path, and a file that climbed out of "out" by one level would show up here.
    for (const auto& entry : std::filesystem::directory_iterator(place.Path())) {
      EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("package", "out"));
    }
    return error;
  }

  /// A label that rewrites its texts, with one emoji.
  Label& RichLabel() {
    const auto atlas = std::dynamic_pointer_cast<Atlas>(assets["ui.atlas"]);
    // The tag borrows the picture of an existing sprite, so the rich texts have one emoji that is
    // found and others, such as <哭>, that are not.
    atlas->sprites["<笑>"] = atlas->sprites["red"];
    Label& label =
        *Show(R"({"components": [{"type": "UILabelExtension", "atlas": "ui.atlas", "face_size": 30},
      {"type": "Label", "pivot": "TopLeft", "size": [200, 100], "overflow": "ResizeHeight"}]})")
             .Get<Label>();
    // One frame before the first text is set, so that the components have started.
    RunFrames(1);
    return label;
  }

  /// A state that knows the packed protocol.
  static std::unique_ptr<lua::State> ProtocolState(std::string_view protocol) {
    auto state = std::make_unique<lua::State>();
    state->OpenProtobuf();
    // Passed as a global and not pasted into the script, so that zero bytes and quotes arrive
    // unchanged.
    state->Globals().Set("protocol", protocol);
    // pb becomes a global, because the scripts that encode and decode later run in the same state
    // and use it.
    state->DoString("pb = require 'pb' pb.load(protocol)");
    return state;
  }

  // The readers hold `this` and the shown label, so they must not outlive the fixture.
  std::vector<Reader> Readers();

  /// Feeds the reader its valid inputs, which must read, and then `rounds` damaged copies of them.
  void Feed(const Reader& reader, int rounds) {
    // Round numbers are taken modulo the number of inputs, which must not be zero. The assertion
    // leaves this reader only; the others still run.
    ASSERT_FALSE(reader.inputs.empty()) << reader.name;
    for (const Input& input : reader.inputs) {
      EXPECT_EQ(reader.read(input), std::nullopt) << reader.name << ": " << input.key;
    }
    // The hash and the distribution come from the standard library, so another library can give
    // other damage for the same round.
    Mutator mutator(static_cast<uint32_t>(std::hash<std::string>()(reader.name)));
    int faults = 0;
    // Three faults are enough to describe a broken reader, and the rest of its rounds are dropped.
    for (int round = 0; round < rounds && faults < 3; ++round) {
      // The inputs take turns: with two of them, round 5 damages the second.
      const Input& valid = reader.inputs[static_cast<size_t>(round) % reader.inputs.size()];
      const Input damaged{valid.key, mutator.Damage(valid.bytes)};
      const std::string place = reader.name + ", " + valid.key + ", round " + std::to_string(round);
      // Made after the damaged copy, so that the mutator's own allocations do not count against
      // the reader.
      const LargestAllocation allocation;
      try {
        const auto error = reader.read(damaged);
        if (error) {
          // An error of the right type but without a message is a failure too.
          EXPECT_FALSE(error->empty()) << place;
        }
      } catch (const std::exception& fault) {
        ++faults;
        ADD_FAILURE() << place << ": " << fault.what();
      }
      EXPECT_LT(LargestAllocation::Bytes(), kLargestSensibleAllocation) << place;
      // Damaged input may log errors; they are dropped so that they do not pile up over the
      // rounds.
      log.clear();
    }
  }

  std::map<std::string, std::string> config_;
  /// The package's files by their names.
  std::map<std::string, std::string> package_;
  /// Knows the packed protocol.
  std::unique_ptr<lua::State> messages_;
};

/// Three frames of the socket link, one after the other.
std::string Frames() {
  std::string stream;
  // A short body, an empty one, and one whose length does not fit in a single byte.
  for (const std::string& body : {std::string("\x01\x02hello"), std::string(), std::string(300, 'x')}) {
    ByteBuffer frame;
    // The length field holds 8 more than the body: 15, 8 and 308 for these three.
    frame.WriteUIntWithNet(static_cast<int64_t>(body.size() + 8));
    frame.WriteShortWithNet(7);
    frame.WriteString(body);
    stream += frame.ToBytes();
  }
  return stream;
}

/// The dependency table of these bundles, in the text form.
std::string TextForm(std::string_view dependencyFile, const std::vector<Input>& bundles) {
  AssetBundleDataReader table;
  table.Read(dependencyFile);
  std::string text = "ABDT\r\n";
  for (const Input& bundle : bundles) {
    // A bundle that the table does not list is left out.
    if (const auto entry = table.GetAssetBundleInfo(bundle.key)) {
      text += fmt::format("{}\r\n{}\r\n{}\r\n{}\r\n{}\r\n{}\r\n", entry->debugName, entry->fullName,
                          entry->shortName, entry->hash, static_cast<int>(entry->compositeType),
                          entry->dependencies.size());
      for (const std::string& dependency : entry->dependencies) text += dependency + "\r\n";
      text += "<------------->\r\n";
    }
  }
  return text;
}

std::vector<Reader> Mutation::Readers() {
  const auto isMap = [](const std::string& key) { return key.starts_with("map_"); };
  // Map texts are told by their key and tables by their content; the effect reader takes whatever
  // is neither.
  const auto isTable = [this](const std::string& key) { return config_.at(key).starts_with("<"); };
  const auto read = [this](const Input& input) { return LoadConfig(input); };

  // A bundle whose checksum is made to match its damage reaches the reading of its entries.
  std::vector<Input> checkedBundles = Bundles();
  // The bytes are the same valid ones; only the key differs, and the reader acts on it after the
  // damage.
  for (const Input& bundle : Bundles()) checkedBundles.push_back({bundle.key + kRechecked, bundle.bytes});

  std::map<std::string, std::vector<BundleEntry>> bundles;
  std::vector<Input> bundleEntries;
  for (const Input& bundle : Bundles()) {
    // The decoded entries are kept by bundle name, because the entry reader needs the undamaged
    // neighbours to build the bundle again.
    const auto& entries = bundles[bundle.key] = BundleFile::Decode(bundle.bytes).value();
    // The texts have readers of their own here.
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].kind != TextAsset::kExtension) {
        // The key joins bundle and position, as in name#3, and the entry reader takes it apart
        // again.
        bundleEntries.push_back({bundle.key + "#" + std::to_string(i), entries[i].bytes});
      }
    }
  }

  const std::string lines[] = {"lua/a.ab|M|4000|h|7|3|1|p1|47", "b.ab|N|1|h|2|3|4||0"};
  const std::string textTable = "ABDT\r\n2\r\n" + lines[0] + "\r\n" + lines[1];
  // The explicit length keeps the three zero bytes, at which a C string would end.
  std::string binaryTable("ABDB\2\0\0\0", 8);
  // Both tables are made from the same two lines, so the two forms carry the same records.
  for (const std::string& line : lines) Tools::ABConfInfo(line).Write(binaryTable);
  // Used twice: compressed and then damaged, and damaged and then compressed. The second way gets
  // past the decompressor, so the damage reaches the reading of the container itself.
  const std::string container = LZMA::BuildContainer({{.path = "files.txt", .data = package_.at("files.txt")},
                                                      {.path = "table", .data = textTable},
                                                      {.path = "empty"}});

  const std::string protocol = package_.at("protocol.pb");
  messages_ = ProtocolState(protocol);
  // Sets every field of the message, with a nested hero that has a map of its own, non-ASCII text,
  // and -2^40, which does not fit in 32 bits.
  const std::string hero =
      messages_
          ->DoString(
              "return pb.encode('game.Hero', {id = 3, name = '英雄', hp = {10, -2^40}, speed = 1.5, "
              "pets = {{id = 4, items = {bow = 2}}}, items = {axe = 1, ['盾'] = -7}})")
          .AsText();

  const CameraToolInfo camera{.Smoothing = true,
                              .delayTime = 0.5f,
                              .FixLookAt = true,
                              .LookAt = {1, 2, 3},
                              .FixRotation = true,
                              .Rotation = 30,
                              .FixDistance = true,
                              .Distance = 12,
                              .FixTilt = true,
                              .Tilt = 45};

  // Reading a version list can change this global address, so it is remembered here and put back
  // after each input, also after an error.
  const std::string store = AppConst::WebUrl;
  Label& label = RichLabel();
  return {
      {"table", ConfigInputs(isTable), read},
      {"map text", ConfigInputs(isMap), read},
      {"effect text", ConfigInputs([&](const std::string& key) { return !isTable(key) && !isMap(key); }),
       read},
      {"camera text",
       {{"effect", camera.GetSaveCameraInfo()},
        {"map", "True|False|True|1,2,3;0,90,0;1,1,1;2.55|4|False|300|5|True|20.5|6|False|45|7|"}},
       [](const Input& input) {
         return ErrorOf<ConfigError>([&] {
           // The cast to void lets one return statement both read the value and leave the lambda.
           if (input.key == "effect") return (void)CameraToolInfo::InstanceCameraInfo(input.bytes);
           RtsCameraInfo().UpdateRtsCameraInfo(input.bytes);
         });
       }},
      {"version list",
       {{"files", package_.at("files.txt")}, {"md5_files", package_.at("md5_files.txt")}},
       [store](const Input& input) {
         const auto error = ErrorOf<FormatError>([&] {
           if (input.key == "files") return (void)VersionFile(input.bytes);
           VersionFile("", input.bytes);
         });
         AppConst::WebUrl = store;
         return error;
       }},
      {"dependency file",
       {{"binary", package_.at("allasset.dep")}, {"text", TextForm(package_.at("allasset.dep"), Bundles())}},
       [](const Input& input) {
         return ErrorOf<FormatError>([&] {
           const auto table = AssetBundleDataReader::FromFile(input.bytes);
           // A null table counts as an answer, not as a fault.
           if (!table) return;
           table->Analyze();
           for (const char* name : {"panel.template", "shelf.template", "bars.atlas"}) {
             // Damage may have removed a name, so only those still found are followed.
             if (const auto full = table->GetFullName(name)) table->GetAllDepList(*full);
           }
         });
       }},
      {"bundle", checkedBundles,
       [](const Input& input) {
         std::string bytes = input.bytes;
         if (input.key.ends_with(kRechecked) && bytes.size() >= 4) {
           // The last four bytes give way to the CRC of all before them: of 100 bytes, 96 are
           // summed and the size stays 100. Shorter input has no room for a checksum and goes on
           // as it is.
           bytes.resize(bytes.size() - 4);
           AppendUint32(bytes, lzma_crc32(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0));
         }
         return LoadEverything(Bundle::FromMemory(bytes, input.key));
       }},
      {"bundle entry", bundleEntries,
       [bundles](const Input& input) {
         const std::string name = input.key.substr(0, input.key.find('#'));
         // A copy, so that the damaged entry is gone in the next round.
         auto entries = bundles.at(name);
         entries.at(std::stoul(input.key.substr(name.size() + 1))).bytes = input.bytes;
         // Encoding again gives a well-formed bundle around the damaged entry, so the damage meets
         // the reader of that asset and not that of the bundle.
         return LoadEverything(Bundle::FromMemory(BundleFile::Encode(entries), input.key));
       }},
      {"resource package",
       {{"package", Lzma::Compress(container, {})}},
       [](const Input& input) { return Unpack(input.bytes); }},
      {"package container",
       {{"container", container}},
       [](const Input& input) { return Unpack(Lzma::Compress(input.bytes, {})); }},
      {"package table",
       {{"text", textTable}, {"binary", binaryTable}},
       [this](const Input& input) {
         Files::Replace(folder / "table", input.bytes);
         Tools::ABConfigUtil::Instance().LoadABConfigFile(std::ifstream(folder / "table"));
         // This reader has no error of its own, so it must cope with every damaged table, and any
         // exception is a fault.
         return std::optional<std::string>();
       }},
      {"socket frames",
       {{"stream", Frames()}},
       [](const Input& input) {
         FrameCutter cutter;
         std::optional<std::string> error;
         // Seven bytes at a time, so that lengths and bodies arrive in pieces, as from a socket.
         // The last slice may be shorter, and the first error ends the stream.
         for (size_t at = 0; at < input.bytes.size() && !error; at += 7) {
           cutter.Append(std::string_view(input.bytes).substr(at, 7));
           error = ErrorOf<std::runtime_error, std::out_of_range>([&] {
             // One slice can complete a frame, so the cutter is emptied before the next slice goes
             // in.
             while (const auto body = cutter.Next()) {
               ByteBuffer message(*body);
               // The same order in which Frames() writes: the short, then the string, then
               // whatever is left.
               message.ReadShortWithNet();
               message.ReadString();
               message.ReadBytes();
             }
           });
         }
         return error;
       }},
      {"protocol file",
       {{"protocol.pb", protocol}},
       [](const Input& input) { return ErrorOf<lua::Error>([&] { ProtocolState(input.bytes); }); }},
      {"message",
       {{"game.Hero", hero}},
       [this](const Input& input) {
         // One state serves all rounds, so a decode that spoils it would show in the rounds after.
         messages_->Globals().Set("bytes", input.bytes);
         return ErrorOf<lua::Error>([&] { messages_->DoString("return pb.decode('game.Hero', bytes)"); });
       }},
      {"rich text",
       {{"colours", "#R红#G绿#B"},
        {"emoji", "<笑>我们一起去打首领吧 <笑><笑> 好<笑>"},
        {"markup", "[url=a#Rb<笑>]链[/url][12abCD]色[-]\n[b]粗[/b] <哭> <笑 [词] ["}},
       [this, label = &label](const Input& input) {
         label->SetText(input.bytes);
         // The text is laid out and drawn in a frame, so setting it alone would not put the damage
         // to the test.
         RunFrames(1);
         return std::optional<std::string>();
       }},
  };
}

TEST_F(Mutation, EveryReaderGivesAValueOrItsOwnError) {
  for (const Reader& reader : Readers()) Feed(reader, Rounds());
}

// The faults that the damage found, each with the damage that shows it.

TEST(MutationFound, APackageHeaderAsksForNoLargerDictionaryThanItsLengthNeeds) {
  LargestAllocation::Install();
  const std::string plain(5000, 'a');
  std::string stream = Lzma::Compress(plain, {});
  // Bytes 1 to 4 of the header hold the dictionary size, lowest byte first.
  stream.replace(1, 4, std::string("\0\0\0\x60", 4));  // 1.5 GiB.
  {
    const LargestAllocation allocation;
    // Five thousand bytes can never look back further than their own length, so a smaller
    // dictionary still gives the whole text.
    EXPECT_EQ(Lzma::Decompress(stream, {}), plain);
    EXPECT_LT(LargestAllocation::Bytes(), kLargestSensibleAllocation);
  }
  // Eight bytes of 0xFF mean an unknown length in this format. Nothing then limits the dictionary,
  // so the stream has to be refused.
  stream.replace(5, 8, 8, '\xff');
  EXPECT_THAT([&] { Lzma::Decompress(stream, {}); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("needs more memory")));
}

TEST(MutationFound, APictureChunkLongerThanItsFileIsRefusedBeforeAnythingIsMadeForIt) {
  LargestAllocation::Install();
  std::string picture = *Files::Read(SAMPLE_CONTENT "/Assets/GameRes/BuildRes/UI/Battle/bars.png");
  // The signature takes 8 bytes and the header chunk 25, so the picture data starts at 33 with its
  // length, 0x72. The assertion stops the test if the sample no longer has this shape.
  ASSERT_EQ(picture.substr(33, 8), std::string("\0\0\0\x72IDAT", 8));
  EXPECT_EQ(Image::Decode(picture).Width(), 24);
  for (const char length : {'\x10', '\x7f'}) {
    // The length has its highest byte first, so 0x10 makes it 0x10000072, just above the 256 MiB
    // limit, and 0x7f nearly 2 GiB. Memory taken on the word of either would be noticed.
    picture[33] = length;
    const LargestAllocation allocation;
    EXPECT_THAT([&] { Image::Decode(picture); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("damaged")));
    EXPECT_LT(LargestAllocation::Bytes(), kLargestSensibleAllocation);
  }
}

}  // namespace
