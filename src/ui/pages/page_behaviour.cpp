/*
 * Takes a page from opening to destruction, calling its script module at each stage. OnPreShow
 * stores the record and takes the show lock; OnShow then does the visible step, at once, after a
 * delay or when called from elsewhere. The lock passes to the enter animation's callback, or goes
 * back through ReleaseShowLock if the page fails, closes or is destroyed first. The record's
 * IsAlive marks the page as open, and is tested again after steps that may have closed it. Depths
 * are handed from page to page through the manager's CurMaxDepth.
 */
#include "ui/pages/page_behaviour.h"

#include <algorithm>

#include "bridge/util/script_calls.h"
#include "foundation/debugger.h"
#include "foundation/delay_to_invoke.h"
#include "platform/core/numbers.h"
#include "platform/render/camera.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget_tools.h"
#include "ui/pages/page_animation.h"
#include "ui/pages/ui_manager.h"

using Corvane::UIManager;
using platform::Inactive;
using platform::Panel;
using platform::WrapAdd;
using platform::WidgetTools::AddChildNotInstantiate;
namespace Util = Corvane::Util;

namespace {

/// The depths left free below a page, and below the fixed interface over it.
constexpr int32_t kPageGap = 100, kFixedGap = 10;
constexpr float kUnseenScale = 0.0001f;

/// A copy takes its creation steps before its loader gives it the template's name back.
std::string ModuleOf(const Node& page) {
  // "Shop(Clone)" gives the module "Shop"; a name without the mark is used as it is.
  constexpr std::string_view kCopyMark = "(Clone)";
  const std::string& name = page.Name();
  return name.ends_with(kCopyMark) ? name.substr(0, name.size() - kCopyMark.size()) : name;
}

void Unlock(int32_t weight) {
  // At the end of a run the manager may go before its pages.
  if (const auto manager = UIManager::Instance()) manager->unlockEvent(weight);
}

void LiftPanels(Node& node, int32_t by) {
  for (const Handle<Panel>& panel : node.GetAllInChildren<Panel>(Inactive::Include)) {
    panel->SetDepth(WrapAdd(panel->Depth(), by));
  }
}

void SwitchCameraOn(Node& node, bool on) {
  if (const auto camera = node.Get<platform::Camera>()) camera->SetEnabled(on);
}

}  // namespace

const UIType& PageBehaviour::HowShown() const {
  static constexpr UIType kNeverOpened;
  // Before the first OnPreShow there is no record, so callers get the default settings instead of
  // a null pointer.
  return pageModel_ ? pageModel_->uiType : kNeverOpened;
}

void PageBehaviour::CallMethodPublic(std::string_view func, const LuaValue& a, const LuaValue& b) {
  Util::CallMethod(ModuleOf(GetNode()), func, a, b);
}

void PageBehaviour::OnBusiShowFixedUI() {
  Util::CallMethodFullName("MainPageCtrl.OnBusiShowFixedUI", Name());
}

void PageBehaviour::Awake() {
  // The flag is set before the script runs, so OnPreShow can call this each time and the script's
  // Awake still runs once.
  if (std::exchange(isAwake_, true)) return;
  mCacheObj = GetNode();
  CallMethodPublic("Awake", Handle<platform::Object>(mCacheObj));
}

// Showing.

void PageBehaviour::OnPreShow(std::shared_ptr<Corvane::PageModel> record) {
  if (!record) throw std::invalid_argument("a page cannot be shown without its record");
  Awake();
  pageModel_ = std::move(record);
  // This must precede SetActive: the script may close the page on being enabled, and setting it
  // later would wipe that out.
  pageModel_->IsAlive = true;
  isShow_ = tookDepth_ = false;
  MoveUnderFormParent();
  // The page becomes active while too small to see; TakeShowStep restores the scale once depth and
  // layers are set.
  GetNode().SetLocalScale(Vec3(kUnseenScale));
  GetNode().SetActive(true);
  // Its script may have closed it again on being enabled.
  if (!pageModel_->IsAlive) return;

  // A page that already holds the lock does not take it twice, so one release is enough to balance
  // it.
  if (!std::exchange(holdsShowLock_, true)) UIManager::Instance()->lockEvent(UIManager::kShowLock);
  try {
    CallMethodPublic("OnPreShow");
  } catch (const std::exception&) {
    ReleaseShowLock();
    throw;
  }
  // With any other show type the page stays tiny, and the lock held, until OnShow is called.
  if (HowShown().UIForms_ShowType == UIFormShowType::AutoShow) OnShow();
  if (HowShown().UIForms_ShowType == UIFormShowType::WaitFrameAutoShow) ShowLater();
}

void PageBehaviour::MoveUnderFormParent() {
  const UIManager& manager = *UIManager::Instance();
  const std::pair<UIFormType, Handle<Node>> parents[] = {{UIFormType::Normal, manager.Normal_Trans},
                                                         {UIFormType::Fixed, manager.Fixed_Trans},
                                                         {UIFormType::PopUp, manager.PopUp_Trans},
                                                         {UIFormType::Loading, manager.Sys_Trans}};
  for (const auto& [type, parent] : parents) {
    // A form type without a parent node leaves the page where it is.
    if (type != HowShown().UIForms_Type || !parent || parent == GetNode().Parent()) continue;
    GetNode().SetParent(parent, platform::Keep::LocalPose);
  }
}

void PageBehaviour::ShowLater() {
  const auto show = [self = Handle(this)] {
    // Two delayed steps can be waiting after a quick hide and reshow; the isShow_ test lets just
    // one of them show the page.
    if (self && !self->isShow_) self->OnShow();
  };
  Common::act->DelayToInvokeNoGcDo(show, 0);
}

void PageBehaviour::OnShow() {
  if (!pageModel_ || !pageModel_->IsAlive) return;
  // A page of this type that is already shown only tells its script; depth, animation and mask are
  // not touched again.
  if (isShow_ && HowShown().UIForms_ShowType == UIFormShowType::LuaNotiShow)
    return CallMethodPublic("OnShow");
  try {
    TakeShowStep();
  } catch (const std::exception&) {
    // One failing script must not leave the whole interface locked.
    ReleaseShowLock();
    throw;
  }
}

void PageBehaviour::TakeShowStep() {
  const Handle<UIManager> manager = UIManager::Instance();
  const UIType type = HowShown();
  SwitchFocusCamera(true);
  // The other pages are hidden before this one reads CurMaxDepth and takes its own depth.
  if (type.UIForms_ShowMode == UIFormShowMode::HideOther ||
      type.UIForms_ShowMode == UIFormShowMode::DestoryOther) {
    manager->HideOtherPage();
  }
  // A page shown late is no longer the current one, and may just have hidden itself with the others.
  if (!pageModel_->IsAlive) return;
  if (type.UIForms_Type != UIFormType::Fixed && type.UIForms_Type != UIFormType::Loading) {
    SetDepth(manager->CurMaxDepth);
  }
  GetNode().SetLocalScale(platform::kOne);
  GetNode().SetActive(true);
  // A page that was never hidden by layer has an empty cache, so nothing changes for it.
  ShowByLayer();

  OnBusiShowFixedUI();
  CallMethodPublic("OnShow");
  Util::CallFuncNoRetNoArgs(kAfterShowCall);
  // The scripts may have closed it, and then it must not get the mask.
  if (!pageModel_->IsAlive) return;

  // The lock moves into the callback and the member is cleared, so an OnHide during the animation
  // cannot release it a second time. The callback does not need the page, and PlayAnimationState
  // runs it even without an animation.
  EnterAnimation([holdsLock = std::exchange(holdsShowLock_, false)] {
    if (holdsLock) Unlock(UIManager::kShowLock);
  });
  manager->SetMaskWindow(pageModel_);
  isShow_ = true;
}

void PageBehaviour::ReleaseShowLock() {
  if (std::exchange(holdsShowLock_, false)) Unlock(UIManager::kShowLock);
}

void PageBehaviour::OnReShow() {
  SetActiveView(true);
  if (!pageModel_) return;
  pageModel_->IsAlive = true;
  // Hidden before its delayed show step, it would stay too small to see.
  if (!isShow_ && HowShown().UIForms_ShowType == UIFormShowType::WaitFrameAutoShow) ShowLater();
}

// Hiding.

void PageBehaviour::OnHide(bool flag, bool isNeedAnim, Action level_action) {
  // A page closed before its show step still holds the lock. Once the enter animation has taken it
  // over, this does nothing.
  ReleaseShowLock();
  if (flag) CallMethodPublic("Close");
  if (flag) isShow_ = false;
  if (pageModel_) pageModel_->IsAlive = false;
  // Without the flag the page is only put out of sight: its script gets no Close, and isShow_
  // stays, so OnReShow can bring it back without a new show step.
  if (!flag || !isNeedAnim) return SetActiveView(false);

  UIManager::Instance()->lockEvent(UIManager::kLeaveLock);
  // The handle may be empty by the time the animation ends, so unlocking and level_action do not
  // depend on it.
  LeaveAnimation([self = Handle(this), level_action = std::move(level_action)] {
    Unlock(UIManager::kLeaveLock);
    // It may have been opened again meanwhile.
    if (self && !(self->pageModel_ && self->pageModel_->IsAlive)) self->SetActiveView(false);
    if (level_action) level_action();
  });
}

void PageBehaviour::SetActiveView(bool flag) {
  // Pages of the NoSeeLayer kind stay active while hidden; their nodes change layer instead.
  if (HowShown().UI3dCamera_ShowType != UI3dCameraShowType::NoSeeLayer) return GetNode().SetActive(flag);
  flag ? ShowByLayer() : HideByLayer();
}

void PageBehaviour::HideByLayer() {
  // A second hide would record the unseen layer as each node's own, and ShowByLayer could no
  // longer restore the real one.
  if (std::exchange(isHiddenByLayer_, true)) return;
  cache_layer_dics_.clear();
  for (const Handle<Node>& node : GetNode().Tree(Inactive::Include)) {
    cache_layer_dics_.emplace_back(node, node->Layer());
    node->SetLayer(Common::NoSeeLayer());
    SwitchCameraOn(*node, false);
  }
}

void PageBehaviour::ShowByLayer() {
  isHiddenByLayer_ = false;
  for (const auto& [node, layer] : cache_layer_dics_) {
    if (!node) continue;
    node->SetLayer(layer);
    SwitchCameraOn(*node, true);
  }
}

void PageBehaviour::Destroy() {
  // Node and name are taken before the script's Destroy runs, because that call may already affect
  // the page.
  const Handle<Node> node = GetNode();
  const std::string name = Name();
  CallMethodPublic("Destroy");
  Util::ClearMemory(false);
  Debugger::Log("~" + name + " was destroy!");
  if (node) node->Destroy();
  isShow_ = false;
}

void PageBehaviour::OnDestroyed() {
  // A page destroyed between OnPreShow and its show step would otherwise leave the interface
  // locked.
  ReleaseShowLock();
  if (pageModel_) pageModel_->IsAlive = false;
}

// Focus and animation.

void PageBehaviour::PageOnFocus() {
  CallMethodPublic("PageOnFocus");
  SwitchFocusCamera(true);
}

void PageBehaviour::PageOnLoseFocus() {
  CallMethodPublic("PageOnLoseFocus");
  SwitchFocusCamera(false);
}

void PageBehaviour::SwitchFocusCamera(bool on) {
  if (HowShown().UI3dCamera_ShowType != UI3dCameraShowType::FocusCtrl) return;
  if (const auto camera = Cam_3d()) camera->SetEnabled(on);
}

Handle<platform::Camera> PageBehaviour::Cam_3d() {
  // An empty handle is looked up again, so a camera that is added later is still found.
  if (!camera_) camera_ = GetNode().GetInChildren<platform::Camera>();
  return camera_;
}

void PageBehaviour::EnterAnimation(Action onComplete) {
  PlayAnimationState(PageAnimation::kEnter, std::move(onComplete));
}

void PageBehaviour::LeaveAnimation(Action onComplete) {
  PlayAnimationState(PageAnimation::kLeave, std::move(onComplete));
}

void PageBehaviour::PlayAnimationState(int state, Action onComplete) {
  if (const auto animation = GetNode().Get<PageAnimation>()) return animation->PlayAnim(state, onComplete);
  // A page without a PageAnimation completes at once; the locks held by OnHide and TakeShowStep
  // rely on this.
  if (onComplete) onComplete();
}

// Depths, layers and place.

void PageBehaviour::ShiftPanels(int32_t addDepth) {
  // Only the difference to the previous shift is added, so repeated calls do not pile up. Going
  // from a shift of 300 to 150 moves a panel at 305 to 155 and keeps the spacing between panels.
  LiftPanels(GetNode(), platform::WrapSubtract(addDepth, addDepth_));
  addDepth_ = addDepth;
}

void PageBehaviour::SetDepth(int32_t value) {
  StartDepth = value;
  tookDepth_ = true;
  // With value 200 the shift is 300. A panel that stands at 5 without any shift lands on 305,
  // which becomes CurMaxDepth, so a page opened next is shifted by 405.
  ShiftPanels(WrapAdd(value, kPageGap));
  const auto panels = GetNode().GetAllInChildren<Panel>(Inactive::Include);
  // A page without panels counts as standing at its shift, so CurMaxDepth is still set from it.
  minDepth_ = maxDepth_ = panels.empty() ? addDepth_ : panels[0]->Depth();
  for (const Handle<Panel>& panel : panels) {
    minDepth_ = std::min(minDepth_, panel->Depth());
    maxDepth_ = std::max(maxDepth_, panel->Depth());
  }
  UIManager::Instance()->CurMaxDepth = maxDepth_;
}

void PageBehaviour::SetFixedLayer(PageBehaviour& upPage) {
  // StartDepth, the stored depth range and CurMaxDepth stay as they are, so the fixed interface
  // does not push later pages up.
  ShiftPanels(WrapAdd(upPage.MaxDepth(), kFixedGap));
  if (const int32_t layer = upPage.Max_UI_Layer(); layer >= 0) GetNode().SetLayerOfTree(layer);
}

// This adds to the present depths, so a second call on the same node lifts its panels again.
void PageBehaviour::SetPanelDepth(Node& node) const { LiftPanels(node, maxDepth_); }

int32_t PageBehaviour::Max_UI_Layer() {
  // The result is kept once a listed layer is found; until then it is negative and each call
  // searches again.
  if (maxUiLayer_ >= 0) return maxUiLayer_;
  const std::vector<int32_t>& layers = UIManager::Instance()->UI_Layers_List;
  for (const Handle<Node>& node : GetNode().Tree(Inactive::Include)) {
    if (std::ranges::count(layers, node->Layer())) maxUiLayer_ = std::max(maxUiLayer_, node->Layer());
  }
  return maxUiLayer_;
}

Handle<Node> PageBehaviour::SetPageParentPoit(Handle<Node> parent) {
  // The page gets a new node of its own name between itself and the parent; offset_z reads that
  // node's z.
  mParentObj = AddChildNotInstantiate(parent, Node::Create(Name()));
  AddChildNotInstantiate(mParentObj, GetNode());
  return mParentObj;
}

int32_t PageBehaviour::offset_z() const {
  return mParentObj ? platform::ToInt32(mParentObj->LocalPosition().z) : 0;
}
