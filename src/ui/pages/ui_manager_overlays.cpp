// What the page manager lays over the pages: the mask, the dialogs, the input lock and the camera switch.
#include <algorithm>

#include "bridge/script/lua_manager.h"
#include "foundation/debugger.h"
#include "foundation/my_tools.h"
#include "platform/core/numbers.h"
#include "platform/render/camera.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/tweens/widget_tween.h"
#include "platform/widgets/widget_tools.h"
#include "resources/loaders/assets_manager.h"
#include "ui/pages/page_behaviour.h"
#include "ui/pages/ui_manager.h"
#include "ui/widgets/brenvo_tween_anim.h"
#include "ui/widgets/rotation.h"

using platform::AlphaTween;
using platform::EventCamera;
using platform::Keep;
using platform::Panel;

namespace Corvane {
namespace {

using Page = UIManager::Page;

/// Too faint to see, yet enough for a panel to take touches.
constexpr float kFaintAlpha = 0.01f;

bool HasMask(const Page& page) { return page->uiType.UIForm_LucencyType != UIFormLucenyType::Pentrate; }

/// Among the pages that are alive and pass the test.
template <class Test>
Page NewestOf(const std::vector<Page>& pages, const Test& test) {
  // Goes by creation time, because Shown() joins two lists that are not in one time order. The
  // test runs only for pages with a node, so it may use `mPage`.
  Page newest;
  for (const Page& page : pages) {
    if (!page->IsAlive || !page->mPage || !test(page)) continue;
    if (!newest || page->mCreateTime > newest->mCreateTime) newest = page;
  }
  return newest;
}

bool IgnoresLock(const EventCamera& camera) {
  // The whole mask has to match: a camera that listens to layer 13 and to others as well is
  // blinded too.
  return camera.eventMask == platform::Layers::MaskOf(13) || camera.eventMask == platform::Layers::MaskOf(15);
}

template <class T>
Handle<T> GetAt(Node& node, std::string_view path) {
  const Handle<Node> child = node.Find(path);
  return child ? child->Get<T>() : Handle<T>();
}

}  // namespace

void UIManager::PutFixed_UI_List() {
  Have_Fixed_UI_List_.clear();
  lua::State* lua = Common::luaManager ? Common::luaManager->Lua() : nullptr;
  if (!lua) return;
  // Only the keys count; SetMaskWindow compares them with the name of the page's node, not with
  // its view path.
  for (const auto& [name, ignored] : lua->GetTable("PageViewToFixedUI").Entries()) {
    Have_Fixed_UI_List_.insert(name.ToString());
  }
}

void UIManager::SetMaskWindow(Page page) {
  if (!page) {
    const auto showsFixedUI = [this](const Page& p) {
      return Have_Fixed_UI_List_.contains(p->mPage->Name());
    };
    // Done even when the dialogs are not loaded yet, as that test comes later.
    if (const Page withFixedUI = NewestOf(Shown(), showsFixedUI)) withFixedUI->mPage->OnBusiShowFixedUI();
    page = NewestOf(Shown(), HasMask);
  }
  if (!dialog_gray_panel_) return;
  const Handle<Panel> mask = dialog_gray_panel_;
  if (!page || !page->mPage || !HasMask(page)) return mask->GetNode().SetActive(false);

  mask->SetAlpha(page->uiType.UIForm_LucencyType == UIFormLucenyType::ImPenetrable ? 1 : kFaintAlpha);
  // One below the page's lowest panel, so 400 gives 399. Widened first, since the lowest int32
  // minus 1 would overflow.
  mask->SetDepth(platform::SaturateToInt32(int64_t{page->mPage->MinDepth()} - 1));
  // On the page's own layer, the cameras that see the page see the mask as well.
  mask->GetNode().SetLayerOfTree(page->mPage->GetNode().Layer());
  mask->GetNode().SetActive(true);
}

void UIManager::LoadCommonPrefabRes(Action done) {
  Common::res->GetUIRes("Common/Prefabs/CommonPrefab", [self = Handle(this), done](Handle<Node> common) {
    if (self && common) self->TakeCommonDialogs(*common);
    if (done) done();
  });
}

void UIManager::TakeCommonDialogs(Node& common) {
  platform::WidgetTools::AddChildNotInstantiate(Fixed_Trans, common);
  // All three are looked up by paths below `common`, so this has to precede the moves to other
  // parents.
  dialog_gray_panel_ = GetAt<Panel>(common, "grayDialog");
  progessDialog_ = common.Find("processDialog");
  clone_toast_go_ = common.Find("showMsgToast");
  if (dialog_gray_panel_) dialog_gray_panel_->GetNode().SetParent(PopUp_Trans, Keep::LocalPose);
  if (progessDialog_) progessDialog_->SetParent(Fixed_Trans, Keep::LocalPose);
}

void UIManager::showProcess() {
  // Taken even without a dialog, as closeProcess gives its 1 back in that case too.
  lockEvent(1);
  if (!progessDialog_) return;
  if (const auto panel = progessDialog_->Get<Panel>()) panel->SetAlpha(0);
  if (const auto fade = progessDialog_->Get<AlphaTween>()) {
    fade->PlayForward();
    fade->ResetToBeginning();
  }
  RunSpinner(true);
  // The dialog comes and goes by its layer, not by its active state; closeProcess moves it to
  // NoSeeLayer.
  MyTools::SetObjectLayer(progessDialog_, "SystemDialog");
}

void UIManager::closeProcess(bool clear) {
  if (clear) UILockCount = 0;
  // With the sum already 0, taking off 0 is enough to open the cameras. Otherwise one lock goes:
  // while a page holds kShowLock, 500,000,001 becomes 500,000,000 and input stays shut.
  unlockEvent(clear ? 0 : 1);
  if (!progessDialog_) return;
  if (const auto fade = progessDialog_->Get<AlphaTween>()) fade->SetEnabled(false);
  RunSpinner(false);
  MyTools::SetObjectLayer(progessDialog_, Common::NoSeeLayer());
}

void UIManager::RunSpinner(bool on) {
  if (const auto spinner = GetAt<Rotation>(*progessDialog_, "long_Sprite")) spinner->SetEnabled(on);
}

void UIManager::showToast(const std::string& text) {
  if (toast_go_) toast_go_->Destroy();
  if (!clone_toast_go_) return;
  const Handle<Node> toast = toast_go_ = clone_toast_go_->Clone(Sys_Trans);
  toast->SetActive(true);
  if (const auto popIn = GetAt<BrenvoTweenAnim>(*toast, "offset")) {
    // Holds its own toast and not toast_go_, which may name a newer one by then.
    popIn->AnimEnd = [toast] { toast->Destroy(); };
    popIn->SetEnabled(true);
  }
  if (const auto label = toast->GetInChildren<platform::Label>()) label->SetText(text);
}

void UIManager::lockEvent(int32_t count) {
  UILockCount += count;
  for (const Handle<EventCamera>& camera : EventCamera::All()) {
    // The old mask is not kept; unlockEvent rebuilds it from what the camera sees.
    if (!IgnoresLock(*camera)) camera->eventMask = 0;
  }
}

void UIManager::unlockEvent(int32_t count) {
  UILockCount -= count;
  Debugger::LogError("锁UI 点击事件 UILockCount = {0}", UILockCount);
  if (UILockCount > 0) return;
  // An unlock too many would leave the sum below 0, and the next lock would then count for less.
  UILockCount = 0;
  for (const Handle<EventCamera>& events : EventCamera::All()) {
    const Handle<platform::Camera> camera = events->GetCamera();
    if (!camera) continue;
    // A blanked camera has its real mask in the list. Its blank one would leave it deaf after recovery.
    const auto blanked = std::ranges::find(cameraDic_, camera, &decltype(cameraDic_)::value_type::first);
    events->eventMask = blanked == cameraDic_.end() ? camera->cullingMask : blanked->second;
  }
}

void UIManager::HideOtherCameras() {
  // A second pass would save the blank masks of the first as if they were the real ones.
  if (!cameraDic_.empty()) return;
  const platform::LayerMask skillLayer = Common::TMSkillLayerMask();
  for (const Handle<platform::Camera>& camera : platform::Camera::All()) {
    if ((camera->cullingMask & skillLayer) == skillLayer) continue;
    cameraDic_.emplace_back(camera, std::exchange(camera->cullingMask, 0));
  }
}

void UIManager::RecoverOtherCameras() {
  // Empties the list, which lets HideOtherCameras work again and sends unlockEvent back to
  // cullingMask. A camera may have been destroyed in the meantime.
  for (const auto& [camera, mask] : std::exchange(cameraDic_, {})) {
    if (camera) camera->cullingMask = mask;
  }
}

}  // namespace Corvane
