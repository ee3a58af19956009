/*
 * Changes the battle scene in routines that run on the game manager. Both ways in first record the
 * scene's name, then load its bundle and retain it for a new owner node, and only then load the
 * scene, behind a splash or a loading screen. The owner of the scene before is destroyed once the
 * new scene has loaded. Routines can overlap and share lastOpenSceneName and the two owner
 * handles, so code after a wait must not assume that these are unchanged.
 */
#include "app/scenes/enter_scene_manager.h"

#include <optional>

#include "app/scenes/loading_report.h"
#include "app/startup/game_manager.h"
#include "battle/flow/parse_data_info.h"
#include "foundation/debugger.h"
#include "platform/animation/animator.h"
#include "platform/assets/scene_asset.h"
#include "platform/assets/scene_load.h"
#include "platform/text/strings.h"
#include "platform/widgets/widget_tools.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/loaders/resource_manager.h"
#include "ui/pages/ui_manager.h"

using namespace platform;
using Wexmar::Quorbel::AssetBundleInfo;

namespace {

constexpr float kSplashSpeed = 0.5f;

// Both kinds of slash become dots, so the scene "a/b" gives "Assets.Art.Scene.a.b" and then the
// extension.
std::string BundleKeyOf(const std::string& sceneName) {
  const std::string path = "Assets/Art/Scene/" + sceneName + SceneAsset::kExtension;
  return ReplaceAll(ReplaceAll(path, "\\", "/"), "/", ".");
}

Routine AwaitTemplateLibrary() {
  // Shared with the callback, so the flag exists for whichever of the two lasts longer.
  const auto isLoaded = std::make_shared<bool>(false);
  Common::resourceManager->LoadCombinPerfab([isLoaded] { *isLoaded = true; });
  while (!*isLoaded) co_await NextFrame{};
}

/// Empty when the library has no splash view; the scene then changes in plain sight.
Handle<Node> ShowSplash() {
  const Handle<CombinPerfab> library = Common::resourceManager->combinPerfab;
  const Handle<Node> original = library ? library->GetPerfabByName("splashView") : nullptr;
  if (!original) return {};
  return WidgetTools::AddChild(*Common::uiManager->Sys_Trans, *original);
}

// At half speed a state plays twice as long: a length of 1 gives a wait of 2 seconds. Without an
// animator the wait is 0.
Seconds PlayingTimeOf(Handle<Animator> splash) { return {splash ? splash->StateLength() / kSplashSpeed : 0}; }

}  // namespace

void EnterSceneManager::EnterFightScene(int32_t sceneId, const std::string& sceneName, LuaFunction func) {
  Common::gameManager->StartRoutine(EnterBehindSplash(BeginEntry(sceneId, sceneName, std::move(func))));
}

void EnterSceneManager::EnterFightSceneLoading(int32_t sceneId, const std::string& sceneName,
                                               LuaFunction func) {
  Common::gameManager->StartRoutine(
      EnterBehindLoadingScreen(BeginEntry(sceneId, sceneName, std::move(func))));
}

void EnterSceneManager::QuitFightSceneLoading(LuaFunction func) {
  Common::gameManager->StartRoutine(Leave(Shared(), std::move(func)));
}

EnterSceneManager::Entry EnterSceneManager::BeginEntry(int32_t sceneId, const std::string& sceneName,
                                                       LuaFunction func) {
  ParseDataInfo::Instance()->SetSceneTransferInfo(sceneId);
  // The name is recorded before anything loads, so an entry that begins meanwhile sees this scene
  // as its previous one. The entry also carries the manager itself, which keeps it alive while the
  // routine runs.
  return {Shared(), sceneName, std::exchange(lastOpenSceneName, sceneName), std::move(func)};
}

// Reports through isHeld, which lives in the awaiting routine and is set before this one ends.
// False means that the bundle did not load and that the caller must not go on to the scene.
Routine EnterSceneManager::HoldBundle(Entry entry, bool& isHeld) {
  const std::string key = BundleKeyOf(entry.sceneName);
  // The outer optional tells "no answer yet" from an answer that is a null bundle; with the
  // pointer alone a failed load would be awaited forever.
  const auto answer = std::make_shared<std::optional<std::shared_ptr<AssetBundleInfo>>>();
  Common::abManager->Load(key, 0,
                          [answer](const std::shared_ptr<AssetBundleInfo>& bundle) { *answer = bundle; });
  while (!answer->has_value()) co_await NextFrame{};

  EnterSceneManager& manager = *entry.manager;
  const std::shared_ptr<AssetBundleInfo> bundle = answer->value();
  isHeld = bundle != nullptr;
  if (!isHeld) {
    Debugger::LogWarning("路径错误=" + key);
    // An entry that began meanwhile has put its own scene there.
    if (manager.lastOpenSceneName == entry.sceneName) manager.lastOpenSceneName = entry.previousName;
    co_return;
  }
  manager.DropLastOwner();  // Still there only when two entries overlap.
  // The owners move up by one: with A current, entering B makes A the last owner and B the current
  // one. A stays until the caller drops it after the scene change.
  manager.last_scene_owner = std::exchange(manager.cur_scene_owner, Node::Create(entry.sceneName));
  bundle->Retain(manager.cur_scene_owner);
}

Routine EnterSceneManager::EnterBehindSplash(Entry entry) {
  Common::uiManager->lockEvent(1);
  bool isHeld = false;
  // An error in either step is caught and logged here, so that the unlock below still matches the
  // lock above.
  try {
    co_await HoldBundle(entry, isHeld);
    if (isHeld) co_await SwapBehindSplash(entry);
  } catch (const std::exception& error) {
    Log::Unhandled(error.what(), "the entry of " + entry.sceneName);
  }
  Common::uiManager->unlockEvent(1);
}

Routine EnterSceneManager::SwapBehindSplash(Entry entry) {
  // The splash is looked up in this library, so it has to be loaded first.
  co_await AwaitTemplateLibrary();
  const Handle<Node> splash = ShowSplash();
  const Handle<Animator> animator = splash ? splash->GetInChildren<Animator>() : nullptr;
  if (animator) animator->SetSpeed(kSplashSpeed);
  co_await PlayingTimeOf(animator);

  // The name is empty when no scene was recorded before this entry, and then there is nothing to
  // unload.
  if (!entry.previousName.empty()) co_await SceneLoad::Unload(entry.previousName);
  co_await SceneLoad::Start(entry.sceneName, SceneMode::Additive);
  entry.manager->DropLastOwner();
  CallDuringSceneChange(entry.func);
  co_await NextFrame{};

  if (animator) animator->SetBool("out", true);
  co_await NextFrame{};
  // The length is asked for one frame after "out" was set, which gives the animator time to change
  // its state.
  co_await PlayingTimeOf(animator);
  if (splash) splash->Destroy();
}

Routine EnterSceneManager::EnterBehindLoadingScreen(Entry entry) {
  bool isHeld = false;
  co_await HoldBundle(entry, isHeld);
  if (!isHeld) co_return;

  // Made only once the bundle is held, so a failed entry shows no loading screen.
  const auto report = std::make_shared<LoadingReport>(entry.func);
  report->Show(1);
  co_await NextFrame{};
  co_await report->LoadCommonResources(false);
  co_await EndOfFrame{};
  report->Tell("ok");
  co_await SceneLoad::Start(entry.sceneName, SceneMode::Additive);
  co_await report->CountToEnd();
  entry.manager->DropLastOwner();
  co_await report->Close();
}

Routine EnterSceneManager::Leave(std::shared_ptr<EnterSceneManager> manager, LuaFunction func) {
  // A copy, because the member may name another scene by the time the unloading is done.
  const std::string name = manager->lastOpenSceneName;
  co_await SceneLoad::Unload(name);
  // An entry that began meanwhile has put its own scene there.
  if (manager->lastOpenSceneName == name) manager->lastOpenSceneName.clear();
  func.CallLittleGC();
}

void EnterSceneManager::DropLastOwner() {
  if (last_scene_owner) last_scene_owner->Destroy();
}
