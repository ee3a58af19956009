/*
 * Checks how settings are derived from the device and how they are overridden. The effect tier
 * follows memory and processor speed until one is chosen. The device id and the server folder keep
 * their first value instead, so those tests depend on setting the inputs before the first read.
 * The rest turns module names into script paths and cuts paths at a folder name.
 */
#include "platform/core/files.h"
#include "platform/device/device.h"
#include "platform/device/java.h"
#include "platform/device/stored_settings.h"
#include "platform/text/digest.h"
#include "resources/settings/app_const.h"
#include "resources/settings/effect_quality_set.h"
#include "resources/settings/local_token.h"
#include "resources/settings/util_paths.h"
#include "support/platform/engine_test.h"

using namespace platform;
using namespace Corvane;

namespace {

using Settings = EngineTest;

TEST_F(Settings, DetectsTheEffectTierAtItsBorders) {
  // Both values have to suffice. At most 1024 MB or at most 1500 MHz gives LOW, while HIGH needs
  // at least 3072 MB and 1800 MHz together; 4096 MB at 1799 MHz is therefore MIDDLE.
  const std::tuple<int, int, DeviceType> cases[] = {
      {1024, 2000, DeviceType::LOW},    {4096, 1500, DeviceType::LOW},  {3071, 2000, DeviceType::MIDDLE},
      {4096, 1799, DeviceType::MIDDLE}, {3072, 1800, DeviceType::HIGH}, {1025, 1501, DeviceType::MIDDLE}};
  for (const auto& [memory, frequency, tier] : cases) {
    EffectQualitySet::systemMemorySize = memory;
    EffectQualitySet::processorFrequency = frequency;
    EXPECT_EQ(EffectQualitySet::userDeviceType(), tier) << memory << " MB, " << frequency << " MHz";
  }
}

TEST_F(Settings, AChosenTierIsStoredUncheckedAndMinusOneTakesItBack) {
  StoredSettings::SetInt("EFFECT_QUALITY", 7);
  EffectQualitySet::Init();
  EXPECT_EQ(EffectQualitySet::userDeviceType(), DeviceType{7});
  EffectQualitySet::SetUserDeviceType(DeviceType{-1});
  EXPECT_EQ(EffectQualitySet::userDeviceType(), EffectQualitySet::defaultDeviceType());
  // The choice is taken back by storing -1, not by deleting the entry.
  EXPECT_EQ(StoredSettings::GetInt("EFFECT_QUALITY"), -1);
}

TEST_F(Settings, TheDeviceIdComesFromThePluginOrTheDeviceAndThenNeverChanges) {
  JavaValue answer;
  const JavaRef plugin = JavaObject::Make("GetDeviceId");
  plugin->Define("GetIdStr", 0, [&answer](const JavaArguments&) { return answer; });
  Java::RegisterClass(plugin);
  EXPECT_EQ(AppConst::DeviceUniqueId(), Md5Hex(Device::Identifier()));

  answer = "abc";
  // The id was stored while the plugin had no answer, so abc comes too late. It counts only after
  // the store is cleared and the id initialised again.
  EXPECT_EQ(LocalToken::Instance().GetDeviceUniqueId(), Md5Hex(Device::Identifier()));
  StoredSettings::DeleteAll();
  LocalToken::Instance().InitDeviceUniqueId();
  EXPECT_EQ(AppConst::DeviceUniqueId(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Settings, TheServerFolderIsNamedOnceFromThePlatform) {
  Device::SetKind(PlatformKind::IPhone);
  AppConst::IsGm = true;
  AppConst::Plat_Id = 8;
  EXPECT_EQ(AppConst::ServerDircName(), "iOS_PellwinRes_GF_GM");
  Device::SetKind(PlatformKind::Android);
  AppConst::IsGm = false;
  EXPECT_EQ(AppConst::ServerDircName(), "iOS_PellwinRes_GF_GM");
  AppConst::SetServerDircName("res");
  EXPECT_EQ(AppConst::ServerDircName(), "res");
}

TEST_F(Settings, ScriptSourcesAreSearchedInTheOrderOfTheFolders) {
  const std::string data = (folder / "data/velquorin/").string();
  ASSERT_EQ(Util::DataPath(), data);
  EXPECT_EQ(Util::LuaPath("Logic.Net.LUA"), data + "lua/Logic/Net.lua");
  Util::AddLuaPath(data + "more");
  // No a.lua exists yet, and the path then falls into the added folder. Once lua/a.lua is written,
  // the search finds that one.
  EXPECT_EQ(Util::LuaPath("a"), data + "more/a.lua");
  Files::Replace(data + "lua/a.lua", "\xEF\xBB\xBFreturn");
  EXPECT_EQ(Util::GetFileText(Util::LuaPath("a")), "return");
  Util::RemoveLuaPath(data + "lua");
  EXPECT_THROW(Util::GetFileText(Util::LuaPath("a")), std::runtime_error);
}

TEST(PathParts, AreCutAtTheFirstMatch) {
  EXPECT_EQ(Util::GetPrePath("/a/b/c/b", "b"), "/a");
  EXPECT_EQ(Util::GetPrePath("a/c", "b"), "a/c");
  // The cut at the first b leaves c/b/d, and the later part named b drops out as well.
  EXPECT_EQ(Util::GetNextPath("a/b/c/b/d", "b"), "c/d");
  EXPECT_EQ(Util::GetNextPath("a/c", "b"), "");
}

}  // namespace
