/*
 * Packs small games given as maps from path to text and inspects the package folder that results.
 * The fixture reads that folder back into another such map, so that whole packages can be
 * compared, or opens a single bundle from it. Most tests of faults share one order: pack a valid
 * game, keep a copy of the package, try the faulty games one by one and compare at the end. A
 * failed attempt therefore has to leave the earlier package as it was.
 */
#include "pack/packer.h"

#include <google/protobuf/descriptor.pb.h>

#include "platform/assets/built_in.h"
#include "platform/assets/bundle.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/core/files.h"
#include "platform/engine_components.h"
#include "platform/lua/compiler.h"
#include "resources/versions/version_file_manager.h"
#include "support/platform/engine_test.h"
#include "support/resources/packed_content.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Assets/leaf.template lies in no bundle of its own, so what refers to it must bring it along. The
// .cache folder is skipped, although a file of unknown kind is refused elsewhere in Assets.
// a.proto imports z.proto, which sets the order of dependency against that of the alphabet.
const ContentFiles kGame{
    {"settings.json", R"({"firstScene": "Start", "bundles": {"sound/sound": "Assets/Sound"}})"},
    {"README.md", "not packed"},
    {"Assets/.cache/x.unknown", "nor this"},
    {"Assets/leaf.template", R"({"tag": "Leaf"})"},
    {"Assets/Sound/tree.template", R"({"template": "Assets/leaf.template"})"},
    {"resources/Start.scene", "{}"},
    {"resources/bush.template", R"({"template": "Assets/leaf.template"})"},
    {"scripts/Main.lua", "return 1"},
    {"scripts/Logic/Net/Link.lua", "return 2"},
    {"config/odd.ending", "text"},
    {"proto/a.proto", R"(syntax = "proto3"; import "z.proto"; message A { Z z = 1; })"},
    {"proto/z.proto", R"(syntax = "proto3"; import "google/protobuf/empty.proto"; message Z {})"},
};

class Packer : public EngineTest {
 protected:
  ContentFiles Package() const {
    ContentFiles files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
      if (entry.is_regular_file()) files[entry.path().lexically_relative(out)] = *Files::Read(entry);
    }
    return files;
  }
  std::shared_ptr<Bundle> Open(const std::string& path) const {
    return Bundle::FromFile(out / "assets" / path);
  }

  const std::filesystem::path out = folder / "package";
};

TEST_F(Packer, TheListDescribesExactlyTheFilesAndIsBuiltInToo) {
  PackContent(kGame, "2.1.0");
  const ContentFiles package = Package();
  const VersionFile list(package.at("assets/files.txt"));
  // Exactly three files of the package stay off the list. One more that was packed but not listed
  // would break the sum; the loop below checks those that are listed.
  EXPECT_EQ(list.filelist().size() + 3, package.size());
  for (const VerInfo& entry : list.filelist()) {
    int64_t size = 0;
    EXPECT_EQ(VersionFileManager::GetFileMD5(out / "assets" / entry.path, size), entry.md5);
    EXPECT_EQ(size, entry.size);
  }
  EXPECT_THAT(list.LuaPaths(), ElementsAre("lua/lua.ab", "lua/lua_logic_net.ab"));
  EXPECT_EQ(VersionFile("", package.at("assets/md5_files.txt")).version, Version::Parse("2.1.0"));
  EXPECT_EQ(BuiltIn::Load<TextAsset>("files")->Text(), list.source_str);
}

TEST_F(Packer, EveryKindOfBundleStandsOnItsOwn) {
  PackContent(kGame);
  // The same bytecode is stored under two names, which is why a script called Main32.lua clashes
  // with Main.lua in a later test. The compiled chunk is named by its path inside scripts/.
  for (const char* name : {"Link.lua.bytes", "Link32.lua.bytes"}) {
    EXPECT_EQ(Open("lua/lua_logic_net.ab")->Load<TextAsset>(name)->Bytes(),
              lua::Compile("return 2", "Logic/Net/Link.lua"));
  }
  EXPECT_EQ(Open("cfg/config_files.ab")->Load<TextAsset>("odd")->Text(), "text");
  EXPECT_EQ(BuiltIn::Load<Template>("bush")->Root()->Tag(), "Leaf");
  const auto sounds = Open("sound/sound.ab");
  // The names show only what the bundle's folder holds. The template that tree refers to lies
  // outside that folder, yet tree gets its tag without the test opening anything else for it.
  EXPECT_THAT(sounds->AssetNames(), ElementsAre("assets/sound/tree.template"));
  EXPECT_EQ(sounds->Load<Template>("tree")->Root()->Tag(), "Leaf");

  google::protobuf::FileDescriptorSet protocol;
  ASSERT_TRUE(protocol.ParseFromString(Package().at("assets/pb/protocol.pb")));
  std::vector<std::string> names;
  for (const auto& file : protocol.file()) names.push_back(file.name());
  // Imports stand before the files that import them, so a reader can build the descriptors in one
  // pass.
  EXPECT_THAT(names, ElementsAre("google/protobuf/empty.proto", "z.proto", "a.proto"));
}

TEST_F(Packer, TheSameContentGivesTheSameBytesAndNothingStaleRemains) {
  PackContent(kGame);
  const ContentFiles first = Package();
  // This game has a script folder that kGame lacks. Its bundle must be gone after the next
  // packing, or the comparison fails.
  PackContent({{"scripts/Old/x.lua", ""}});
  PackContent(kGame);
  EXPECT_TRUE(Package() == first);
}

TEST_F(Packer, AFaultNamesFilePlaceAndReasonAndLeavesThePackageWhole) {
  // Makes Camera a known component type, so that its case below fails at the depth value and not
  // already at the type, as Typo does.
  RegisterEngineComponents();
  PackContent(kGame);
  const ContentFiles earlier = Package();
  // Each case gives the path and text of one file to add or replace, then a part of the message. A
  // node without a name appears as Node, as in Top/Purse/Node. In the first a.proto case the
  // unknown type Y stands at column 13, after the 12 characters up to and including the space
  // behind the brace. A | cannot be in a file name because it separates the fields of a list line.
  // ODD.xml clashes with odd.ending since configuration texts go by name without folder, ending or
  // case.
  const std::tuple<const char*, const char*, const char*> faults[] = {
      {"Assets/leaf.template", "{\n\"tag\": }", "line 2"},
      {"Assets/leaf.template", R"({"name": "Top", "scale": "big"})", "Top: scale: expected"},
      {"Assets/leaf.template", R"({"template": "Assets/leaf.template"})", "closes a circle"},
      {"Assets/a.scene", R"({"nodes": [{"template": "config/odd.ending"}]})", "there is no asset"},
      {"Assets/a.scene", R"({"nodes": [{"components": [{"type": "Typo"}]}]})", "Typo"},
      {"Assets/a.scene",
       R"({"nodes": [{"name": "Top", "children": [{"name": "Purse", "children": [{"scale": "big"}]}]}]})",
       "Assets/a.scene: Top/Purse/Node: scale: expected"},
      {"Assets/a.scene",
       R"({"nodes": [{"name": "Top", "children": [{"name": "Hint", "components": [{"type": "Typo"}]}]}]})",
       "Assets/a.scene: Top/Hint: expected a component type"},
      {"Assets/a.scene",
       R"({"nodes": [{"name": "Top", "children": [{"children": [{"template": "Assets/none"}]}]}]})",
       "Assets/a.scene: Top/Node/Node: there is no asset"},
      {"Assets/a.scene",
       R"({"nodes": [{"name": "Top", "children": [{"name": "Eye", "components": [{"type": "Camera", "depth": "x"}]}]}]})",
       "Assets/a.scene: Top/Eye: Camera: depth: expected"},
      {"Assets/a.psd", "", "no known kind"},
      {"Assets/a|b.txt", "", "cannot hold"},
      {"script/Main.lua", "", "content lies in"},
      {"scripts/Main.lua", "\n\nif", "Main.lua:3:"},
      {"scripts/Main32.lua", "", "taken by scripts/Main.lua"},
      {"config/sub/ODD.xml", "", "taken by config/odd.ending"},
      {"proto/a.proto", "syntax = \"proto3\";\nmessage A { Y y = 1; }", "line 2, column 13"},
      {"proto/a.proto", "syntax = \"proto3\"; import \"gone.proto\";", "gone.proto"},
      {"settings.json", R"({"layers": {"Far": 32}})", "32"},
      {"settings.json", R"({"bundles": {"../x": "Assets/Sound"}})", "inside the package"},
      {"settings.json", R"({"bundles": {"x/lua": "Assets/Sound"}})", "lua.ab is taken"},
  };
  for (const auto& [path, text, reason] : faults) {
    // Starting from the valid game leaves the one changed file as the only cause of a failure.
    ContentFiles files = kGame;
    files[path] = text;
    EXPECT_THAT([&files] { PackContent(files); }, ThrowsMessage<pack::ContentError>(testing::AllOf(
                                                      testing::StartsWith(path), HasSubstr(reason))));
  }
  EXPECT_TRUE(Package() == earlier);
}

TEST_F(Packer, RefusesSettingsThatStartUpWouldRefuseInItsWords) {
  PackContent(kGame);
  const ContentFiles earlier = Package();
  // Not PackContent, which gives every game a first scene.
  const auto pack = [this](const ContentFiles& files) {
    const TempFolder content;
    WriteContent(content.Path(), files);
    pack::Pack(content.Path(), out, {1, 0, 0});
  };
  const auto changed = [](std::initializer_list<std::pair<const std::string, std::string>> changes,
                          const char* removed) {
    ContentFiles files = kGame;
    files.erase(removed);
    for (const auto& [path, text] : changes) files[path] = text;
    return files;
  };
  const char* const noFirstScene = "The package's settings name no first scene";
  // Path, colon and reason must open the message in exactly this wording. bush does exist in
  // resources/, but as a template, so it cannot serve as a scene.
  const std::tuple<ContentFiles, const char*, std::string> faults[] = {
      // Without the settings the layer is unknown too, but the settings are what is missing.
      {changed({{"Assets/far.template", R"({"layer": "Far"})"}}, "settings.json"), "settings.json",
       std::string(noFirstScene) + ": there is no such file"},
      {changed({{"Settings.json", kGame.at("settings.json")}}, "settings.json"), "Settings.json",
       std::string(noFirstScene) + ": the settings file must be named settings.json"},
      {changed({{"settings.json", R"({"bundles": {"sound/sound": "Assets/Sound"}})"}}, ""), "settings.json",
       noFirstScene},
      {changed({{"settings.json", R"({"firstScene": ""})"}}, ""), "settings.json", noFirstScene},
      {changed({{"settings.json", R"({"firstScene": "Gone"})"}}, ""), "settings.json",
       "The first scene, Gone, cannot be loaded: there is no Gone.scene in resources/"},
      {changed({{"settings.json", R"({"firstScene": "bush"})"}}, ""), "settings.json",
       "The first scene, bush, cannot be loaded"},
  };
  for (const auto& [files, path, reason] : faults) {
    EXPECT_THAT([&] { pack(files); },
                ThrowsMessage<pack::ContentError>(testing::StartsWith(std::string(path) + ": " + reason)));
  }
  EXPECT_TRUE(Package() == earlier);

  // The first scene is found as a run finds it.
  pack(changed({{"settings.json", R"({"firstScene": "start"})"}}, ""));
}

TEST_F(Packer, RefusesAConfigurationThatStartUpWouldRefuse) {
  ContentFiles game = kGame;
  game.erase("config/odd.ending");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SAMPLE_CONTENT "/config")) {
    if (entry.is_regular_file()) game[entry.path().lexically_relative(SAMPLE_CONTENT)] = *Files::Read(entry);
  }
  // Packing the sample configuration unchanged shows that it loads, so the later failures come
  // from the changes made to it.
  PackContent(game);
  const ContentFiles earlier = Package();

  const auto changed = [&game](const std::string& path, const std::string& from, const std::string& to) {
    ContentFiles files = game;
    // Only the first occurrence is replaced. If the text is absent, find gives npos and replace
    // throws, so a sample that no longer contains it stops the test.
    const size_t at = files.at(path).find(from);
    files[path].replace(at, from.size(), to);
    return files;
  };
  ContentFiles withoutBuffs = game;
  withoutBuffs.erase("config/client_buff.xml");
  const std::pair<ContentFiles, const char*> faults[] = {
      {changed("config/client_role.xml", R"(attackInterval="1200")", R"(attackInterval="1200)"),
       R"(the value of "attackInterval" that starts here is never closed)"},
      {changed("config/effects/arrow@patk021.txt", "\n", "\nremark\n"), R"(line 2: "remark" has no "=")"},
      {withoutBuffs, "client_buff: the configuration has no such text"},
      {{{"config/filterword.txt", "a word"}}, "client_country_role: the configuration has no such text"},
  };
  for (const auto& [files, reason] : faults) {
    EXPECT_THAT([&files] { PackContent(files); },
                ThrowsMessage<pack::ContentError>(testing::AllOf(
                    testing::StartsWith("config/: cannot load the configuration: "), HasSubstr(reason))));
  }
  EXPECT_TRUE(Package() == earlier);
}

TEST_F(Packer, DoesNotReplaceAFolderThatIsNoPackage) {
  // Stands for an output path chosen by mistake: the folder must be refused before anything in it
  // is deleted.
  Files::Replace(out / "assets/drawing.psd", "a week's work");
  EXPECT_THROW(PackContent(kGame), std::runtime_error);
  EXPECT_TRUE(Files::Read(out / "assets/drawing.psd"));
}

}  // namespace
