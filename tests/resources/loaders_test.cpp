/*
 * Tests the game-facing loaders on top of the bundle manager: pages, units and materials by short
 * name, configuration texts, named bundles and the common resources awaited at startup. The
 * constructor packs one small game and starts the loaders, so each test begins with nothing
 * loaded. Requests answer through callbacks, and Await turns such a request into a plain result by
 * running frames. Ownership is shown by letting enough seconds pass for a sweep and looking
 * whether the bundle is still there.
 */
#include <utility>

#include "foundation/common.h"
#include "platform/assets/scene_load.h"
#include "platform/core/files.h"
#include "platform/device/java.h"
#include "platform/render/material.h"
#include "platform/render/render_components.h"
#include "platform/scene/scene.h"
#include "platform/widgets/picture.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/loaders/assets_manager.h"
#include "resources/loaders/buddle_res_manager.h"
#include "resources/loaders/resource_manager.h"
#include "resources/settings/util_paths.h"
#include "support/platform/engine_test.h"
#include "support/resources/packed_content.h"

using namespace platform;
using Corvane::ResourceManager;

namespace {

// The material list holds ice in its third place and null before it, which the head mask check at
// the startup barrier relies on. The skill text begins with a byte order mark that readers must
// not get to see, and its name has a dot and mixed case to test the lookup.
const ContentFiles kGame{
    {"settings.json", R"({"firstScene": "Start", "bundles": {"common_icon_head": "Assets/Heads"}})"},
    {"Assets/Heads/hero.txt", "face"},
    {"Assets/Art/Scene/arena.scene",
     R"({"nodes": [{"template": "Assets/GameRes/UnitModel/footman.template"}]})"},
    {"Assets/GameRes/UnitModel/footman.template", "{}"},
    {"Assets/GameRes/BuildRes/UI/Shop.template", "{}"},
    {"Assets/GameRes/WWEffect/ice.material", "{}"},
    {"Assets/Shells/_effectSheel.template", "{}"},
    {"Assets/GameRes/BuildRes/UI/Combin/Prefabs/CombinPerfab.template", R"({"components": [
        {"type": "CombinPerfab", "combin_prefabs": ["@Assets/Shells/_effectSheel.template"],
         "materialList": [null, null, "Assets/GameRes/WWEffect/ice.material"]},
        {"type": "CombinPathPerfab", "combin_prefab_paths": [
            "Assets/GameRes/BuildRes/UI/Shop.template", "Assets/GameRes/UnitModel/footman.template"]}]})"},
    {"config/skill/Fire.v2@attack.txt",
     "\xEF\xBB\xBF"
     "burn"},
    {"config/hero.xml", "<heroes/>"},
};

class Loaders : public EngineTest {
 protected:
  Loaders() {
    RegisterRenderComponents();
    PackContent(kGame);
    StartLoaders();
  }

  /// Runs frames until the callback that `ask` hands to a loader has been called.
  template <class Result, class Ask>
  Result Await(Ask ask) {
    // Kept as an optional because null is a valid answer and has to be told apart from no answer
    // yet. Without any answer the expectation fails and the caller goes on with an empty result.
    std::optional<Result> result;
    ask([&result](Result answer) { result = answer; });
    EXPECT_TRUE(RunUntil([&result] { return result.has_value(); }, 1));
    return result.value_or(Result());
  }
  // Without clone the answer is the bundle's own template, with clone a new instance. An empty
  // owner leaves the instance itself to keep the bundle.
  Handle<Node> Page(bool clone, Handle<Node> owner, bool async = false) {
    return Await<Handle<Node>>([&](auto call) { Common::res->GetUIRes("Shop", call, clone, owner, async); });
  }
  static bool IsPageLoaded() {
    return Common::abManager->GetBundleInfo("Assets.GameRes.BuildRes.UI.Shop.template") != nullptr;
  }
  ResourceManager::BundlePtr Named(const std::string& name) {
    return Await<ResourceManager::BundlePtr>([&](auto call) { Resources().LoadBuddleAsyc(name, call); });
  }
  static ResourceManager& Resources() { return ResourceManager::Instance(); }
};

TEST_F(Loaders, TheOwnerOrElseTheCloneKeepsTheBundle) {
  const Handle<Node> owner = Node::Create("Owner");
  EXPECT_TRUE(Page(false, owner, true)->IsTemplate());
  const Handle<Node> owned = Page(true, owner), ownOwner = Page(true, {});
  EXPECT_EQ(owned->Name(), "Shop");
  EXPECT_EQ(ownOwner->Name(), "Shop");

  // One clone was tied to this owner, the other keeps the bundle on its own. So the page outlasts
  // 16 seconds here and is swept only after the second clone is destroyed as well.
  owner->DestroyNow();
  RunSeconds(16);
  EXPECT_TRUE(IsPageLoaded());
  ownOwner->DestroyNow();
  RunSeconds(6);
  EXPECT_FALSE(IsPageLoaded());
  // The instance whose owner died is not destroyed along with the bundle.
  EXPECT_TRUE(owned->IsActiveInHierarchy());
}

TEST_F(Loaders, EachKindHasItsFolderAndAWrongNameGivesNone) {
  EXPECT_TRUE(Await<Handle<Node>>([](auto call) { Common::res->GetFightUnit("FOOTMAN", call); }));
  EXPECT_TRUE(
      Await<std::shared_ptr<Material>>([](auto call) { Common::res->GetMaterialFX("ice", call, true); }));
  // There is an ice material in that folder, but effects are looked up as templates, so the name
  // does not match. This request is answered with null, while the role change below is logged and
  // its callback is not called.
  EXPECT_FALSE(Await<Handle<Node>>([](auto call) { Common::res->GetEffectFX("ice", call); }));
  Common::res->GetMaterialRoleChange<Component>("wolf", [](auto) { FAIL(); });
  RunFrames(3);
  EXPECT_EQ(Logged("路径错误=Assets/GameRes/WWEffect/ice.template"), 1);
  EXPECT_EQ(Logged("路径错误=Assets/GameRes/RoleChange/wolf.template"), 1);
}

TEST_F(Loaders, APackedSceneLoadsOnceItsBundleIsThere) {
  using Record = std::shared_ptr<Wexmar::Quorbel::AssetBundleInfo>;
  ASSERT_TRUE(
      Await<Record>([](auto call) { Common::abManager->Load("Assets.Art.Scene.arena.scene", 0, call); }));
  EXPECT_TRUE(SceneLoad::Now("arena", SceneMode::Additive));
  // The footman's template is packed apart from the scene's own file and has to come along with it
  // for the node to appear.
  EXPECT_TRUE(Scenes::FindNode("footman"));
}

TEST_F(Loaders, ConfigurationTextsAreThereWhileTheirBundleIs) {
  std::optional<std::string> text;
  const auto keep = [&text](const auto& answer) { text = answer; };
  // The texts are read out of this named bundle, so it has to be loaded first. The getters after
  // it answer at once, without a frame in between.
  ASSERT_TRUE(Named("cfg/config_files"));
  // The folder in front is ignored and so is the case, but the dot belongs to the name here. For
  // the XML file below, whatever follows the dot is dropped.
  Common::res->GetSkillConfigNew("any/fire.V2@attack", keep);
  EXPECT_EQ(text, "burn");
  Common::res->GetXmlNew("Hero.whatever", keep);
  EXPECT_EQ(text, "<heroes/>");

  Resources().UnLoadAssetBundleByKey("cfg/config_files", true);
  // With the bundle unloaded the getter still calls back, with no text, and logs the name of the
  // bundle it lacks.
  Common::res->GetXmlNew("hero", keep);
  EXPECT_FALSE(text);
  EXPECT_EQ(Logged("没有缓存此Bundle，请检查！！！==>cfg/config_files"), 1);
}

TEST_F(Loaders, ANamedBundleIsKeptOnceAndAFailedOneIsTriedAgain) {
  ResourceManager::BundlePtr first;
  // Not awaited, so the second request meets the first one still open, and both have to receive
  // the same bundle.
  Resources().LoadBuddleAsyc("common_icon_head", [&first](auto bundle) { first = bundle; });
  const auto second = Named("common_icon_head");
  EXPECT_TRUE(first && first == second && first->Contains("assets/heads/hero.txt"));
  EXPECT_FALSE(Resources().GetSharedSmallIcon("common_icon_head", "hero")) << "it is no texture";

  EXPECT_FALSE(Named("../escape"));
  EXPECT_FALSE(Named("late.ab"));
  // The same name failed a moment ago. Once the file lies in the data folder it loads, so a named
  // bundle's failure is not remembered, unlike one in the bundle manager.
  Files::Replace(Corvane::Util::DataPath() + "late.ab", BundleFile::Encode({}));
  EXPECT_TRUE(Named("late.ab"));
}

TEST_F(Loaders, ANamedBundleAskedForAgainWhileItIsReadIsReadOnce) {
  const std::filesystem::path package = folder / "package/assets/common_icon_head.ab";
  const std::optional<std::string> packed = Files::Read(package);
  ASSERT_TRUE(packed);
  std::vector<ResourceManager::BundlePtr> answers;
  const auto keep = [&answers](const ResourceManager::BundlePtr& bundle) { answers.push_back(bundle); };
  Resources().LoadBuddleAsyc("common_icon_head", keep);
  // The packaged file is swapped for an empty bundle while the first read is open. A second read
  // would bring the empty one, so finding the hero in both answers, and the old bytes in the data
  // folder, proves there was one read.
  Files::Replace(package, BundleFile::Encode({}));
  Resources().LoadBuddleAsyc("common_icon_head", keep);
  ASSERT_TRUE(RunUntil([&answers] { return answers.size() == 2; }, 1));
  EXPECT_TRUE(answers[0] && answers[0] == answers[1] && answers[0]->Contains("assets/heads/hero.txt"));
  EXPECT_EQ(Files::Read(Corvane::Util::DataPath() + "common_icon_head.ab"), packed);
}

TEST_F(Loaders, ARequesterThatFailsLeavesTheSharedReadToTheOthers) {
  int answers = 0;
  const auto fail = [&answers](const ResourceManager::BundlePtr&) {
    // Counted before the throw, so a total of 2 means that this handler ran and that the other one
    // still received a bundle.
    ++answers;
    throw std::runtime_error("the shop script fails");
  };
  const auto keep = [&answers](const ResourceManager::BundlePtr& bundle) { answers += bundle ? 1 : 0; };
  Resources().LoadBuddleAsyc("common_icon_head", fail);
  Resources().LoadBuddleAsyc("common_icon_head", keep);
  EXPECT_TRUE(RunUntil([&answers] { return answers == 2; }, 1));
  EXPECT_THAT(TakeUnhandled(), testing::ElementsAre(testing::HasSubstr("the shop script fails")));
}

TEST_F(Loaders, AMemoryReleaseEndsAFrameAfterTheEnginesRelease) {
  // A weak pointer, because the test must not keep the asset alive that it expects to be released.
  std::weak_ptr<Asset> hero = Named("common_icon_head")->Load<Asset>("hero");
  ASSERT_FALSE(hero.expired());
  const platform::TaskId release = Resources().GCAssetBundle(false);
  ASSERT_TRUE(RunUntil([&hero] { return hero.expired(); }, 1));
  // The asset is already gone while the task still runs; it ends within the next frame.
  EXPECT_TRUE(Resources().IsTaskRunning(release));
  RunFrames();
  EXPECT_FALSE(Resources().IsTaskRunning(release));
}

TEST_F(Loaders, TheSynchronousFormAsksThePluginOnlyUntilTheFileIsInTheDataFolder) {
  int reads = 0;
  const JavaRef plugin = JavaObject::Make("com.kovri.assetloadsdk.AssetLoad");
  plugin->Define("loadFile", 1, [&](const JavaArguments& arguments) {
    ++reads;
    const auto bytes = Files::Read(folder / "package/assets" / arguments[0].AsText());
    // Bytes are handed back for a file that exists, and a Java error is raised for any other,
    // which the last check turns into a null bundle.
    return bytes ? JavaValue(*bytes) : throw JavaError("no such file");
  });
  Java::RegisterClass(plugin);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Resources().LoadBuddle("common_icon_head"));
    // Unloading forces the second round to load again. By then the file is in the data folder, so
    // the plugin is not asked and the count stays at 1.
    Resources().UnLoadAssetBundleByKey("common_icon_head", false);
  }
  EXPECT_EQ(reads, 1);
  EXPECT_FALSE(Resources().LoadBuddle("absent"));
}

TEST_F(Loaders, TheBarrierWaitsForEverythingAndItsTemplatesAreNeverSwept) {
  static Action soundsArrive;
  const auto before =
      std::exchange(ResourceManager::LoadAllSoundClip, [](Action done) { soundsArrive = done; });
  int finishes = 0, counts = 0;
  Resources().LoadCommonRes([&] { ++finishes; }, [&] { ++counts; });
  // Put back as soon as the barrier has started, since the hook is shared and the next call of
  // LoadCommonRes needs the real one.
  ResourceManager::LoadAllSoundClip = before;
  RunSeconds(1);
  // Everything but the sounds has had a second to arrive, and the barrier still has to wait for
  // them.
  EXPECT_EQ(finishes, 0);
  // The exchange empties the static before the call, so the callback is not kept beyond this test.
  std::exchange(soundsArrive, {})();
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(counts, 11 + 1) << "the library, its two dependencies and two preloads make five bundles";

  Resources().LoadCommonRes([&] { ++finishes; }, [&] { ++counts; });
  // The second call finds everything loaded: it finishes at once, which makes 2, and adds nothing
  // to the 12 counts.
  EXPECT_EQ(finishes + counts, 2 + 12);
  RunSeconds(16);
  Resources().GCAssetBundle(false);
  RunFrames(2);
  // Neither the 16 seconds, enough to sweep a page without an owner, nor the forced release may
  // take the preloaded templates.
  EXPECT_TRUE(IsPageLoaded());
  EXPECT_TRUE(Resources().combinPerfab->GetPerfabByName("_effectSheel"));

  Picture& head = Node::Create("Head").Add<Picture>();
  // An index below zero or at the upper limit must not reach outside the list or overflow; all
  // four cases end at ice.
  for (const auto& [index, gray] : {std::pair(1, false), {1, true}, {-1, false}, {INT32_MAX, true}}) {
    Resources().SetHeadMaskMaterial(head, index, gray);
    EXPECT_EQ(head.material->Name(), "ice");
  }
}

TEST_F(Loaders, TheBarrierEndsWithoutALibraryToo) {
  // Packs an empty game over the one from the constructor, so the library cannot be found. The
  // barrier has to end regardless and to log the bad path once.
  PackContent({});
  Resources().LoadCommonRes({});
  EXPECT_TRUE(RunUntil([] { return Resources().ComResLoadOK; }, 1));
  EXPECT_EQ(Logged("路径错误="), 1);
}

TEST_F(Loaders, PreloadsCanRunOneAfterAnother) {
  auto& preloads = Node::Create("Library").Add<CombinPathPerfab>();
  // The first path does not exist and must not stop the chain. What is loaded is filed under its
  // bare name, without folder or extension.
  preloads.combin_prefab_paths = {"Assets/absent.template", "Assets/Shells/_effectSheel.template"};
  bool finished = false;
  preloads.loadFinish_call = [&] { finished = preloads.dics.contains("_effectSheel"); };
  preloads.StartRoutine(preloads.StartLoad());
  EXPECT_TRUE(RunUntil([&] { return finished; }, 1));
}

TEST_F(Loaders, LaterLinesOfTheBuildListWin) {
  Files::Replace(Corvane::Util::DataPath() + "build.txt",
                 "z=prefab:old\r\n\r\nz=prefab:a,b;atlas:;sound:s;pic:p,\na=prefab:b");
  BuddleResManager::LoadBuddleBuildFile();
  // The second z line replaces the first. Saving leaves out the sound part and the empty entry
  // after the last comma, but keeps the empty atlas part.
  EXPECT_EQ(BuddleResManager::BuddleModelDics.at("z").save_str(), "z=prefab:a,b;atlas:;pic:p");
  using testing::Pair;
  // The reverse table leads from a prefab to its bundle. b is listed under z and then under a, and
  // the later line wins; old is gone together with the line that named it.
  EXPECT_THAT(BuddleResManager::PrefabDuiYingBuddleDics,
              testing::ElementsAre(Pair("a", "z"), Pair("b", "a")));
}

}  // namespace
