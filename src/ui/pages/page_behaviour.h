#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bridge/script/lua_types.h"
#include "foundation/base.h"
#include "ui/pages/page_model.h"

namespace platform {
class Camera;
}

/// The steps of a page's life, as the page manager drives them.
class IPage {
 public:
  /// Puts the page in its place, too small to see, and locks input until it has been shown or hidden.
  virtual void OnPreShow(std::shared_ptr<Corvane::PageModel> record) = 0;
  /// Nothing while the page is hidden.
  virtual void OnShow() = 0;
  /// With `flag` the page closes, else it only hides. `level_action` follows the leave animation, and is not
  /// run when none was asked for.
  virtual void OnHide(bool flag, bool isNeedAnim, Action level_action) = 0;
  /// Undoes a hiding, without a show step.
  virtual void OnReShow() = 0;
  virtual void Destroy() = 0;
  /// Puts every panel at its authored depth + `value` + 100.
  virtual void SetDepth(int32_t value) = 0;
  virtual void PageOnFocus() = 0;
  virtual void PageOnLoseFocus() = 0;

 protected:
  ~IPage() = default;
};

class IPageAnimation {
 public:
  /// Each calls back at once when there is nothing to play.
  virtual void EnterAnimation(Action onComplete) = 0;
  virtual void LeaveAnimation(Action onComplete) = 0;
  virtual void ResetAnimation() = 0;

 protected:
  ~IPageAnimation() = default;
};

/// On the top node of every scripted page. It passes each step on to the script module that has the node's
/// name; docs/scripting/pages.md lists the functions.
class PageBehaviour : public Base, public IPage, public IPageAnimation {
 public:
  /// The script function that hears of every page that comes to the top.
  static constexpr const char* kAfterShowCall = "PageCloseCtrl.PageOnShowDoAction";

  void OnPreShow(std::shared_ptr<Corvane::PageModel> record) override;
  void OnShow() override;
  void OnHide(bool flag, bool isNeedAnim, Action level_action) override;
  void OnReShow() override;
  /// Destroys the whole page, not just this component.
  void Destroy() override;
  void SetDepth(int32_t value) override;
  void PageOnFocus() override;
  void PageOnLoseFocus() override;
  void EnterAnimation(Action onComplete) override;
  void LeaveAnimation(Action onComplete) override;
  void ResetAnimation() override {}

  /// Tells the scripts that the fixed interface now lies over this page.
  void OnBusiShowFixedUI();
  /// Calls a function of the page's module.
  void CallMethodPublic(std::string_view func, const LuaValue& a = {}, const LuaValue& b = {});

  /// Puts the page under a new node of its own name below `parent`, and answers that node.
  Handle<Node> SetPageParentPoit(Handle<Node> parent);
  /// The local z of that node, cut to a whole number; 0 without one.
  int32_t offset_z() const;
  /// For a fixed page: lays it just above another page, on that page's layer.
  void SetFixedLayer(PageBehaviour& upPage);
  /// Lifts the panels on and below the node by MaxDepth.
  void SetPanelDepth(Node& node) const;

  /// The range of the panel depths after the last SetDepth. A page without panels counts as having one of
  /// authored depth 0.
  int32_t MinDepth() const { return minDepth_; }
  int32_t MaxDepth() const { return maxDepth_; }
  /// The highest interface layer among the page's nodes, worked out once; -1 when there is none.
  int32_t Max_UI_Layer();
  /// The first camera among the active nodes, kept once found.
  Handle<platform::Camera> Cam_3d();
  const std::shared_ptr<Corvane::PageModel>& pageModel() const { return pageModel_; }

  void OnCreated() override { Awake(); }
  void OnEnabled() override { CallMethodPublic("OnEnable"); }
  void OnDisabled() override { CallMethodPublic("OnDisable"); }
  void OnDestroyed() override;

  Handle<Node> mCacheObj, mParentObj;
  /// The value of the last SetDepth.
  int32_t StartDepth = 0;
  /// Whether StartDepth was taken since the last pre-show; only then is it this page's to give back.
  bool TookDepth() const { return tookDepth_; }

 private:
  const UIType& HowShown() const;
  void Awake();
  void MoveUnderFormParent();
  void ShowLater();
  void TakeShowStep();
  void ReleaseShowLock();
  void ShiftPanels(int32_t addDepth);
  void PlayAnimationState(int state, Action onComplete);
  void SwitchFocusCamera(bool on);
  void SetActiveView(bool flag);
  void HideByLayer();
  void ShowByLayer();

  std::shared_ptr<Corvane::PageModel> pageModel_;
  bool isAwake_ = false;
  /// The show step has run since the last pre-show.
  bool isShow_ = false;
  bool tookDepth_ = false;
  /// From the pre-show until the enter animation takes the lock over.
  bool holdsShowLock_ = false;
  int32_t minDepth_ = 0, maxDepth_ = 0;
  /// What the panels' depths have on top of the authored ones.
  int32_t addDepth_ = 0;
  int32_t maxUiLayer_ = -1;
  Handle<platform::Camera> camera_;
  bool isHiddenByLayer_ = false;
  std::vector<std::pair<Handle<Node>, int>> cache_layer_dics_;
};
