/*
 * Checks how the device layer maps game addresses to host paths, which links it agrees to open,
 * how it reports focus, and how settings and the identifier last from one run to the next. Most
 * tests use the engine fixture, whose data folder is "data" inside its temporary folder. The
 * restart test starts engines of its own instead, because it needs several runs over chosen
 * folders.
 */
#include "platform/device/device.h"

#include "platform/core/files.h"
#include "platform/device/paths.h"
#include "platform/device/stored_settings.h"
#include "platform/scene/node.h"
#include "support/platform/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using DeviceTest = EngineTest;

TEST_F(DeviceTest, EveryAddressResolvesIntoThePackageOrTheDataFolder) {
  const std::string package = Paths::ApplicationData(), data = Paths::PersistentData();
  // Addresses inside the package or the data folder map to themselves once normalized; others are
  // placed below the data folder. In data + "/../a" the path leaves data for its parent folder, so
  // the result is that absolute path appended to data. In data + "base/a" the text begins like the
  // data folder but names a sibling directory, so comparing bare string prefixes would get it
  // wrong.
  const std::pair<std::string, std::string> cases[] = {
      {"jar:file://" + package + "!/assets/pb/a.pb", package + "/assets/pb/a.pb"},
      {package + "!assets/AssetBundles/a.ab", package + "/assets/AssetBundles/a.ab"},
      {Paths::StreamingAssets() + "/files.txt", package + "/assets/files.txt"},
      {"jar:file://" + package + "!/assets/../../x", package + "/x"},
      {"file:///" + package + "/assets/a", package + "/assets/a"},
      {data + "/velquorin//lua/a", data + "/velquorin/lua/a"},
      {"/storage/emulated/0/a.png", data + "/storage/emulated/0/a.png"},
      {"file:///etc/passwd", data + "/etc/passwd"},
      {"c:/velquorin/a", data + "/c:/velquorin/a"},
      {"../../a", data + "/a"},
      {data + "/../a", data + (folder / "a").string()},
      {data + "base/a", data + data + "base/a"},
  };
  for (const auto& [address, expected] : cases)
    EXPECT_EQ(Paths::ToHost(address).string(), expected) << address;
}

TEST_F(DeviceTest, OpensAbsoluteAddressesButNoLocalOrScriptOnes) {
  const char* opened[] = {"HTTPS://127.0.0.1/store?id=1", "market://details?id=com.example",
                          "mailto:a@b.example", "intent://scan/#Intent;scheme=zxing;end",
                          "itms-apps:///app/id42"};
  for (const char* url : opened) EXPECT_TRUE(Device::OpenUrl(url)) << url;
  EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAreArray(opened));

  // Schemes are compared without regard to case, and an address needs a well-formed scheme,
  // something after it, and no spaces or line breaks.
  for (const char* url :
       {"file:///etc/passwd", "FILE:x", "javascript:go()", "JavaScript:go()", "data:text/html,<b>x</b>",
        "DATA:,x", "details?id=1", "/store", "-x http://127.0.0.1/", "1a://b", ":x", "market:", "http://",
        "market://a b", "market://a\nb", ""}) {
    EXPECT_FALSE(Device::OpenUrl(url)) << url;
  }
  // Refused addresses must leave no trace in the list of opened ones.
  EXPECT_EQ(Device::OpenedUrls().size(), std::size(opened));
}

struct FocusWatcher : Component {
  bool OnMessage(const Message& message) override {
    if (message.name == kApplicationFocus) changes.push_back(std::get<bool>(message.argument));
    return true;
  }

  std::vector<bool> changes;
};

TEST_F(DeviceTest, TellsFocusChangesAndSavesTheSettingsWhenFocusIsLost) {
  const auto& watcher = Node::Create("watcher").Add<FocusWatcher>();
  StoredSettings::SetInt("gold", 5);
  // The device starts out focused, so the first true changes nothing, and neither does the second
  // false: two messages from four calls.
  for (const bool focus : {true, false, false, true}) Device::SetFocus(focus);
  EXPECT_THAT(watcher.changes, ElementsAre(false, true));
  // Nothing here saves explicitly; the file exists because losing the focus wrote it.
  EXPECT_THAT(Files::Read(folder / "data/settings.json"), testing::Optional(testing::HasSubstr("gold")));
}

// Plays one run of the program: the engine lives just as long as this call, so what a later run
// finds must have come from the data folder. The folder is configured before the game function
// runs, since that function reads and writes settings at once.
void RunOn(const TempFolder& data, const std::function<void()>& game) {
  const Engine engine;
  Device::Configure({.dataFolder = data.Path()});
  game();
}

TEST(DeviceRestart, KeepsTheStoredSettingsAndTheIdentifier) {
  const TempFolder data, otherData;
  // The length is spelled out because of the zero byte inside: three bytes for the character,
  // three for "%41", then 0xFF, zero and a quote make nine. The settings must keep them although
  // they are not valid UTF-8.
  const std::string bytes("名%41\xff\0\"", 9);
  std::string identifier;
  RunOn(data, [&] {
    identifier = Device::Identifier();
    StoredSettings::SetInt("gold", -7);
    StoredSettings::SetFloat("volume", 1);
    StoredSettings::SetString(bytes, bytes);
    StoredSettings::SetInt("changed", 1);
    StoredSettings::SetString("changed", "");
    StoredSettings::SetInt("deleted", 1);
    StoredSettings::DeleteKey("deleted");
    // A refused value leaves the stored one alone; the next run still reads 1.
    EXPECT_THROW(StoredSettings::SetFloat("volume", NAN), std::invalid_argument);
  });
  RunOn(data, [&] {
    EXPECT_EQ(Device::Identifier(), identifier);
    EXPECT_EQ(StoredSettings::GetInt("gold"), -7);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 1);
    EXPECT_EQ(StoredSettings::GetString(bytes), bytes);
    // A key holds one value of one type: storing the string replaced the integer, so asking for an
    // integer yields the fallback. The empty string counts as stored and wins over its fallback.
    EXPECT_EQ(StoredSettings::GetInt("changed", 9), 9);
    EXPECT_EQ(StoredSettings::GetString("changed", "absent"), "");
    EXPECT_FALSE(StoredSettings::HasKey("deleted"));
  });
  RunOn(otherData, [&] {
    EXPECT_NE(Device::Identifier(), identifier);
    EXPECT_FALSE(StoredSettings::HasKey("gold"));
  });
}

class CorruptSettings : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(CorruptSettings, StartEmptyWithAWarning) {
  // The fixture's engine is already running here, so the settings must not be read before their
  // first use.
  Files::Replace(folder / "data/settings.json", GetParam());
  EXPECT_FALSE(StoredSettings::HasKey("gold"));
  EXPECT_EQ(Logged("corrupt"), 1);
}

// The first text is cut off, the second is valid JSON with one value of the wrong type, and the
// third is not an object. The second shows that a single bad entry discards the good "gold" beside
// it.
INSTANTIATE_TEST_SUITE_P(, CorruptSettings,
                         testing::Values(R"({"integers":{"gold":5)", R"({"integers":{"gold":5,"gems":"x"}})",
                                         "[]"));

}  // namespace
}  // namespace platform
