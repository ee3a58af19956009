/*
 * Gives scripts scene changes, prefab loads and screenshots, as thin calls that hand the longer
 * work to other managers or to routines. Battle scenes go to EnterSceneManager, while StartLoading
 * runs ChangeScene, which loads the common resources, then the scene, and tells one shared
 * LoadingReport about it until the end. Both screenshot routines wait for the end of a frame
 * before they read the screen, and turn device paths into host paths for writing.
 */
#include "app/scenes/page_manager.h"

#include <fmt/core.h>

#include "app/scenes/enter_scene_manager.h"
#include "app/scenes/loading_report.h"
#include "battle/flow/parse_data_info.h"
#include "foundation/debugger.h"
#include "platform/assets/scene_load.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/device/java.h"
#include "platform/device/paths.h"
#include "platform/render/capture.h"
#include "platform/widgets/widget_tools.h"
#include "resources/loaders/assets_manager.h"
#include "resources/loaders/resource_manager.h"

using namespace platform;

namespace {

Routine ChangeScene(std::string sceneName, std::shared_ptr<LoadingReport> report) {
  co_await NextFrame{};
  report->Show(Random().Range(1, 4));
  co_await NextFrame{};
  co_await report->LoadCommonResources(true);
  report->Tell("ok");

  const auto load = SceneLoad::Start(sceneName, SceneMode::Single);
  // The new scene may not take over while the percentage climbs to the load's progress; the flag
  // is set again before the count runs to 100.
  load->allowActivation = false;
  if (load->Progress() < SceneLoad::kReady) {
    const int32_t target = ToInt32(load->Progress() * 100);
    Debugger::Log("toProgress={0}", target);
    while (report->Displayed() < target) {
      report->Show(report->Displayed() + 2);
      co_await EndOfFrame{};
    }
  }
  load->allowActivation = true;
  co_await report->CountToEnd();
  Common::resourceManager->GCAssetBundle(false);
  // Close releases the script's function, so nothing may be shown or told through the report after
  // it.
  co_await report->Close();
}

// The name is taken by value because the routine outlives the call that starts it.
Routine SaveScreenLater(std::string file) {
  co_await Seconds{1};
  co_await EndOfFrame{};
  Capture::SavePng(Paths::ToHost(file));
}

Routine SaveScreenForGallery(std::string folder) {
  co_await EndOfFrame{};
  const std::optional<Image> picture = Capture::Frame();
  // The picture is already held in memory, so encoding and writing can wait for the next frame.
  co_await NextFrame{};
  if (!picture) co_return;

  const DateTime now = Clock::LocalTime();
  const std::string file = fmt::format("{}{:04}{:02}{:02}{:02}{:02}{:02}.png", folder, now.year, now.month,
                                       now.day, now.Hour12(), now.minute, now.second);
  Files::Replace(Paths::ToHost(file), picture->EncodePng());
  if (Device::Kind() != PlatformKind::Android) co_return;
  constexpr char kScanner[] = "android.media.MediaScannerConnection";
  Java::New(kScanner, {Java::CurrentActivity()});
  // The scanner gets the device's path, not the host path used for writing. The two empty
  // arguments are the MIME types and the completion listener.
  Java::CallStatic(kScanner, "scanFile", {Java::CurrentActivity(), std::vector{file}, {}, {}});
}

std::string ScreenshotFolder() {
  if (Device::Kind() == PlatformKind::Android) return "/storage/emulated/0/Camera/screenshot/";
  if (Device::Kind() == PlatformKind::IPhone) return Paths::PersistentData() + "/";
  return Device::IsEditor() ? Paths::ApplicationData() + "/storage/emulated/0/Camera/" : "";
}

}  // namespace

void PageManager::EnterFightScene(int32_t sceneId, const std::string& sceneName, LuaFunction func) {
  EnterSceneManager::Instance().EnterFightScene(sceneId, sceneName, std::move(func));
}

void PageManager::EnterFightSceneLoading(int32_t sceneId, const std::string& sceneName, LuaFunction func) {
  EnterSceneManager::Instance().EnterFightSceneLoading(sceneId, sceneName, std::move(func));
}

void PageManager::QuitFightSceneLoading(LuaFunction func) {
  EnterSceneManager::Instance().QuitFightSceneLoading(std::move(func));
}

void PageManager::StartLoading(int32_t sceneId, const std::string& sceneName, LuaFunction func) {
  ParseDataInfo::Instance()->SetSceneTransferInfo(sceneId);
  // The report has to be owned by a shared_ptr, because LoadCommonResources calls shared_from_this
  // on it.
  StartRoutine(ChangeScene(sceneName, std::make_shared<LoadingReport>(std::move(func))));
}

// `data` is not looked at here. It goes back to the script beside the node, so one function can
// tell several requests apart.
void PageManager::LoadUnitPrefab(const std::string& PrefabName, Owner user, LuaValue data, LuaFunction func) {
  Common::res->GetFightUnit(
      PrefabName, [func, data](Handle<Node> model) { func.CallLittleGC(model, data); }, false, user);
}

void PageManager::LoadUIPrefab(const std::string& PrefabName, Owner user, LuaFunction func) {
  Common::res->GetUIRes(
      PrefabName, [func](Handle<Node> original) { func.CallLittleGC(original); }, false, user);
}

void PageManager::LoadUIPrefabClone(const std::string& PrefabName, Owner user, LuaFunction func) {
  Common::res->GetUIRes(
      PrefabName, [func](Handle<Node> clone) { func.CallLittleGC(clone); }, true, user);
}

void PageManager::addChildToParent(Handle<Node> parent, Handle<Node> child) {
  WidgetTools::AddChildNotInstantiate(parent, child);
}

void PageManager::ScreenShot(const std::string& shotName) { StartRoutine(SaveScreenLater(shotName)); }

void PageManager::ScreenShootOnClick() { StartRoutine(SaveScreenForGallery(ScreenshotPath())); }

std::string PageManager::ScreenshotPath() const {
  const std::string folder = ScreenshotFolder();
  if (!folder.empty()) std::filesystem::create_directories(Paths::ToHost(folder));
  return folder;
}
