/*
 * Drives script start-up from packed bundles through to the continuation, then the calls that
 * native code makes into the scripts. Most start-up tests pack scripts, start the loaders, call
 * InitStart and run frames, in that order, because the bundles are read as the frames pass.
 * Results are read back by evaluating Lua expressions, by searching the log, or from the failure
 * the application recorded. The later tests build a ScriptHost instead, which gives a ready script
 * state without bundles.
 */
#include <fmt/core.h>

#include "bridge/util/script_calls.h"
#include "foundation/hub/app_facade.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/device/device.h"
#include "platform/device/paths.h"
#include "resources/settings/app_const.h"
#include "resources/settings/util_paths.h"
#include "support/bridge/script_test.h"
#include "support/resources/packed_content.h"

using namespace Corvane;
using platform::Files::Replace;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Main.lua counts its runs in a global and hooks the update beat, so a test can tell one run from
// two and see that frames reach the scripts. Network.lua requires a second module, so its result
// "network part" shows that nested names are resolved too.
const ContentFiles kScripts = {
    {"scripts/Main.lua",
     "function Main() mains = (mains or 0) + 1; UpdateBeat:Add(function() beaten = true end) end"},
    {"scripts/Logic/Network.lua", "return 'network ' .. require 'Logic.Deep.Part'"},
    {"scripts/Logic/Deep/Part.lua", "return 'part'"},
};

class ScriptStart : public ScriptTest {
 public:
  /// Whether start-up's continuation ran, and ran once.
  bool Start() {
    // Counting rather than setting a flag lets the comparison below reject a continuation that ran
    // twice as well as one that did not run.
    manager->InitStart([this] { ++continued; });
    RunFrames(10);
    return continued == 1;
  }

  // Tests that call InitStart themselves count here as well.
  int continued = 0;
};

TEST_F(ScriptStart, RunsByteCodeFromThePackageAndKeepsACopy) {
  PackContent(kScripts);
  StartLoaders();
  ASSERT_TRUE(Start());
  // "1" is the number of Main runs; "true" needs at least one update beat after Main has added its
  // function.
  EXPECT_EQ(Eval("mains .. tostring(beaten)"), "1true");
  EXPECT_EQ(Eval("require 'Logic/Network'"), "network part");
  EXPECT_EQ(AppConst::IsArch32, Eval("jit.arch") != "arm64");
  // With the flag turned against the running machine, a script from the bundle must still load. In
  // standard Lua dofile runs the file afresh, where require would answer from the modules already
  // loaded.
  AppConst::IsArch32 = !AppConst::IsArch32;
  EXPECT_EQ(Eval("dofile 'Logic/Deep/Part.lua'"), "part");
  EXPECT_TRUE(std::filesystem::exists(Util::DataPath() + "lua/lua_logic.ab"));
  // value() throws if the list was not written, so a missing file fails the test as surely as a
  // missing entry.
  EXPECT_THAT(platform::Files::Read(Util::DataPath() + "files.txt").value(), HasSubstr("lua/lua_logic.ab"));
}

TEST_F(ScriptStart, GoesOnWithoutABundleThatCannotBeRead) {
  PackContent(kScripts);
  StartLoaders();
  // The file goes after the loaders have started, so the bundle is still listed but can no longer
  // be opened. remove() returns false for a file that was not there, which guards against a wrong
  // path making the test pass for nothing.
  ASSERT_TRUE(std::filesystem::remove(platform::Device::Profile().packageFolder / "assets/lua/lua_logic.ab"));
  ASSERT_TRUE(Start());
  EXPECT_EQ(Eval("mains"), "1");
  // Start-up gets by without the bundle; the loss shows when one of its scripts is asked for, and
  // the error names that script.
  EXPECT_THAT(ScriptErrorOf([&] { manager->DoFile("Logic/Network"); }), HasSubstr("Logic/Network"));
}

TEST_F(ScriptStart, GoesOnWithoutABundleWhoseNameLeadsOutOfTheDataFolder) {
  PackContent(kScripts);
  // The packaged list is extended and written to the data folder before the loaders start, so that
  // they find the extra entry. Taking "AssetBundles/" out of "..AssetBundles//x.ab" leaves
  // "../x.ab", a step up to the parent folder.
  const std::filesystem::path list = platform::Device::Profile().packageFolder / "assets/files.txt";
  // Safe as it is listed, but not once the bundle folder is taken out of it.
  Replace(platform::Paths::ToHost(Util::DataPath()) / "files.txt",
          *platform::Files::Read(list) + "lua/lua/..AssetBundles//x.ab|0|1|1.0.0\n");
  StartLoaders();
  ASSERT_TRUE(Start());
  EXPECT_EQ(Eval("mains"), "1");
  // The bad entry has to end as one log line, not as an exception that leaves a frame.
  EXPECT_THAT(TakeUnhandled(), testing::IsEmpty());
  EXPECT_EQ(Logged("The script bundle lua/lua/..AssetBundles//x.ab is not a path inside the data folder"), 1);
}

// Nothing is packed and no loader is started. No frame is run either, so the failure must be
// recorded before InitStart returns, and the continuation is not reached.
TEST_F(ScriptStart, AnEmptyBundleListGoesOnAtOnceAndFindsNoMainScript) {
  manager->InitStart([this] { ++continued; });
  EXPECT_THAT(std::string(platform::Application::Failure()), HasSubstr("Main.lua"));
  EXPECT_EQ(continued, 0);
}

// The parameter is the wording for the place in the log message; the test also picks the folder to
// damage by it.
class DamagedBundle : public ScriptStart, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedBundle, IsReportedWithItsPlaceAndTheScriptsGoOnWithoutIt) {
  PackContent(kScripts);
  const std::filesystem::path package = platform::Device::Profile().packageFolder / "assets";
  const std::filesystem::path data = platform::Paths::ToHost(Util::DataPath());
  const std::string place = GetParam();
  // The data folder case needs a list of its own there, so that the bundle beside it is the one
  // taken.
  if (place == "data folder") Replace(data / "files.txt", *platform::Files::Read(package / "files.txt"));
  const std::filesystem::path damaged = (place == "data folder" ? data : package) / "lua/lua_logic.ab";
  // Cutting a good bundle to its first 40 characters leaves a file that opens but cannot be
  // decoded. Main.lua is in another bundle, so it still runs.
  Replace(damaged, platform::Files::Read(package / "lua/lua_logic.ab")->substr(0, 40));
  StartLoaders();
  ASSERT_TRUE(Start());
  EXPECT_EQ(Logged(fmt::format("The script bundle lua/lua_logic.ab in the {}, {}, is damaged", place,
                               damaged.string())),
            1);
  EXPECT_EQ(Eval("mains"), "1");
}

// GoogleTest allows letters, digits and underscores in these names, so "data folder" with its
// space cannot be used as it is. Index 0 is "package", by the order of the values below.
std::string PlaceName(const testing::TestParamInfo<const char*>& place) {
  return place.index == 0 ? "Package" : "DataFolder";
}

INSTANTIATE_TEST_SUITE_P(Place, DamagedBundle, testing::Values("package", "data folder"), PlaceName);

/// Where start-up's own script steps raise an error: the main chunk, "Main", or what start-up runs next.
class BrokenStart : public ScriptStart, public testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(BrokenStart, EndsTheRunWithTheError) {
  const auto [main, continuationThrows] = GetParam();
  PackContent({{"scripts/Main.lua", main}});
  StartLoaders();
  // InitStart is called directly, not through Start(), because the continuation must be able to
  // throw.
  manager->InitStart([this, continuationThrows] {
    ++continued;
    // The text imitates a script position, so the check for ".lua:" holds in this case too, where
    // no script raised the error.
    if (continuationThrows) throw lua::Error("GameManager.lua:3: no network");
  });
  RunFrames(10);
  EXPECT_THAT(std::string(platform::Application::Failure()),
              testing::AllOf(HasSubstr("The start-up scripts failed"), HasSubstr(".lua:")));
  EXPECT_TRUE(platform::Application::IsQuitting());
  // The error is turned into the application's failure and must not turn up a second time as an
  // unhandled one.
  EXPECT_THAT(TakeUnhandled(), testing::IsEmpty());
  // The count goes up before the throw, so the third case expects 1; in the other two the scripts
  // fail before the continuation is reached.
  EXPECT_EQ(continued, continuationThrows ? 1 : 0);
}

// Indexed by the position of the case, so this array and the values below must keep the same order
// and length.
std::string StepName(const testing::TestParamInfo<std::pair<const char*, bool>>& step) {
  const char* names[] = {"MainChunk", "MainFunction", "WhatComesNext"};
  return names[step.index];
}

INSTANTIATE_TEST_SUITE_P(Step, BrokenStart,
                         testing::Values(std::pair("error('no tables')", false),
                                         std::pair("function Main() local x = nil; x.y = 1 end", false),
                                         std::pair("function Main() end", true)),
                         StepName);

// The parameter is AppConst::DebugMode, which decides the folder that the scripts are read from.
class ScriptSources : public EngineTest, public testing::WithParamInterface<bool> {};

TEST_P(ScriptSources, AreReadFromFoldersOutsideBundleMode) {
  AppConst::LuaBundleMode = false;
  AppConst::DebugMode = GetParam();
  const std::string root = GetParam() ? AppConst::FrameworkRoot() + "/Lua" : Util::DataPath() + "lua";
  // The script sets its global inside Main, so a true result shows that the chunk was loaded and
  // the function was called as well.
  Replace(platform::Paths::ToHost(root) / "Main.lua", "function Main() started = true end");
  const ScriptHost scripts(*this);
  // An empty continuation has to be accepted. No frames are run, so from folders the start is
  // complete when InitStart returns.
  scripts.manager->InitStart({});
  EXPECT_EQ(scripts.Eval("started"), "true");
}

INSTANTIATE_TEST_SUITE_P(DebugMode, ScriptSources, testing::Bool());

// Evaluates its script inside the notice handler, so it captures what the state offers at that
// very moment and not what is added afterwards.
struct NoteRecorder : INoticeResponder {
  NoticeList NotificationList() const override { return Notices({"lua_load_succ"}); }
  void NotifyHandler(Notification&) override {
    // A Lua "and" chain yields its last value if all before it are true, so "yes" comes out only
    // when both modules load and both globals exist.
    seen = Common::luaManager->Lua()->DoString(
        "return require 'pb' and require 'cjson.safe' and Routine and bound");
  }

  LuaValue seen;
};

using ScriptCalls = EngineTest;

TEST_F(ScriptCalls, TheStateIsCompleteWhenItIsAnnounced) {
  NoteRecorder recorder;
  Common::facade = AppFacade::Instance();
  Common::facade->RegisterResponder(recorder);
  // The responder has to be registered before this line, since the announcement is made while the
  // host is being built. The function passed in stands for the bindings, which must be in place by
  // then.
  const ScriptHost scripts(*this, [](lua::State& lua) { lua.Globals().Set("bound", "yes"); });
  EXPECT_EQ(recorder.seen.ToString(), "yes");
}

TEST_F(ScriptCalls, LeaveNullsOutAndSkipWhatIsMissing) {
  // No script state exists yet, and the call answers nil instead of failing.
  EXPECT_TRUE(Util::CallMethod("A", "F", 1).IsNil());
  const ScriptHost scripts(*this);
  scripts.Spy("A");
  // A null argument is dropped and not passed as nil, so 5 moves up to be the first argument; the
  // empty handle in the next call goes the same way.
  Util::CallMethod("A", "F", nullptr, 5);
  Util::CallMethodFullName("A.G", "x", Handle<Node>(), true);
  Util::CallFuncNoRetNoArgs("Nobody.Home");
  EXPECT_THAT(scripts.TakeCalls(), ElementsAre("A.F(5)", "A.G(x, true)"));
  EXPECT_TRUE(log.empty());

  scripts.Run("function Fail() error('broken') end");
  // A missing function is skipped, but an error raised inside an existing one reaches the caller.
  EXPECT_THAT(ScriptErrorOf([] { Util::CallFuncNoRetNoArgs("Fail"); }), HasSubstr("broken"));
  // Fail was defined a moment ago, so the nil below is due to the closed manager.
  scripts.manager->Close();
  EXPECT_TRUE(Util::CallMethodFullName("Fail").IsNil());
}

TEST_F(ScriptCalls, NewTablesComeFromTheScripts) {
  const ScriptHost scripts(*this);
  // Without CreateNewTable in the scripts there is no table, and a result that is not a table,
  // such as the 1 below, counts as none.
  EXPECT_FALSE(Util::NewLuaTable());
  scripts.Run("function CreateNewTable() return 1 end");
  EXPECT_FALSE(MyTools::ConvertToMyUnit64Table(1));
  scripts.Run("function CreateNewTable() return {} end");
  // The high half is 3 and the low half is 7. The 0 passed to Get is the fallback, so a missing
  // key would not match either number.
  const LuaTable pair = MyTools::ConvertToMyUnit64Table((uint64_t{3} << 32) + 7);
  EXPECT_EQ(pair.Get("hiUint", 0), 3);
  EXPECT_EQ(pair.Get("lowUint", 0), 7);
}

}  // namespace
