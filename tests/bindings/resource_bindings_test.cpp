/*
 * Packs a small set of content, starts the loaders and checks what Lua can read, change, load and
 * unload through the resource bindings. Loading spans frames, so the tests run some between a
 * request and its check. Settings are compared from both sides, as C++ and Lua share them.
 */
#include "bindings/bindings.h"
#include "resources/settings/app_const.h"
#include "resources/settings/util_paths.h"
#include "support/bridge/script_test.h"
#include "support/resources/packed_content.h"

namespace {

class ResourceBindings : public ScriptTest {
 protected:
  // The content must be packed before the loaders start. The settings map the bundle key props to
  // its folder, and the last argument becomes the package version.
  ResourceBindings() : ScriptTest(BindAll) {
    PackContent({{"settings.json", R"({"firstScene": "town", "bundles": {"props": "Assets/Props"}})"},
                 {"Assets/Props/barrel.template", R"({"tag": "Wood"})"},
                 {"resources/tips/first.txt", "Tap to fight"},
                 {"resources/town.scene", R"({"nodes": [{"name": "Well"}]})"}},
                "3.1.4");
    StartLoaders();
  }
};

TEST_F(ResourceBindings, ScriptsChangeSettingsButNotConstants) {
  AppConst::ServerDircName();  // named at start-up, before any script runs
  Run("AppConst.SocketPort = 7000; AppConst.IsGm = true; AppConst.DeviceUniqueId = 'mine'");
  EXPECT_EQ(AppConst::SocketPort, 7000);
  // ServerDircName is a function in C++ but is read as a plain field in Lua.
  EXPECT_EQ(Eval("table.concat({AppConst.AppName, AppConst.packageVersion, AppConst.ServerDircName,"
                 "AppConst.DeviceUniqueId}, ' ')"),
            "velquorin 3.1.4 Android_PellwinRes_GF mine");
  EXPECT_EQ(Eval("Corvane.Util.DataPath"), Corvane::Util::DataPath());
  EXPECT_THAT(ErrorOf("AppConst.AppName = 'other'"), testing::HasSubstr("AppName"));
}

TEST_F(ResourceBindings, ATemplateThatAScriptHoldsOutlastsAReleaseButNotADestroyingUnload) {
  Run(R"(resources = Corvane.ResourceManager.Instance
         resources:LoadBuddleAsyc("props", function(bundle) barrel = bundle:Load("barrel") end))");
  RunFrames(2);
  Run("release = Resources.ReleaseUnused()");
  RunFrames(2);
  // The variable barrel still refers to the template, so releasing unused assets leaves it
  // readable.
  EXPECT_EQ(Eval("release.isDone and barrel.tag"), "Wood");
  // With true, the template is destroyed although barrel still refers to it, and reading it
  // afterwards raises an error instead of giving nil.
  Run("resources:UnLoadAssetBundleByKey('props', true)");
  EXPECT_THAT(ErrorOf("return barrel.tag"), testing::HasSubstr("destroyed"));
}

TEST_F(ResourceBindings, BuiltInResourcesAndScenes) {
  EXPECT_EQ(Eval("Resources.Load('tips/first').text"), "Tap to fight");
  EXPECT_EQ(Eval("Resources.Load('tips/none')"), "nil");
  Run("load = SceneLoad.Start('town', SceneMode.Additive); load.allowActivation = false");
  RunFrames(3);
  // Three frames pass without completion because activation is held back. Once it is allowed, the
  // next run of frames finishes the load.
  EXPECT_EQ(Eval("load.isDone"), "false");
  Run("load.allowActivation = true");
  RunFrames();
  EXPECT_EQ(Eval("load.result.name .. '/' .. Scenes.FindNode('Well').name"), "town/Well");
}

}  // namespace
