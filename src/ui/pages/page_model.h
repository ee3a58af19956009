#pragma once

#include <string>

#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

class PageBehaviour;

/// Which parent a page goes under. Only Normal and PopUp pages take part in the order of open pages.
NAMED_ENUM(UIFormType, Normal, Fixed, PopUp, Loading);
/// What a page does to the others: nothing, takes their focus, hides them until it closes, closes them.
NAMED_ENUM(UIFormShowMode, Normal, ReverseChange, HideOther, DestoryOther);
/// The mask under a page: none, one that only blocks touches, one that is seen too.
NAMED_ENUM(UIFormLucenyType, Pentrate, Lucency, ImPenetrable);
/// When the show step runs: at once, through the delayed calls, when the page's script says so.
NAMED_ENUM(UIFormShowType, AutoShow, WaitFrameAutoShow, LuaNotiShow);
/// With FocusCtrl the page's 3D camera is on while the page has focus. With NoSeeLayer the page hides on the
/// invisible layer and stays active.
NAMED_ENUM(UI3dCameraShowType, None, FocusCtrl, NoSeeLayer);

/// How a page is shown.
struct UIType {
  UIFormType UIForms_Type = UIFormType::Normal;
  UIFormShowMode UIForms_ShowMode = UIFormShowMode::Normal;
  UIFormLucenyType UIForm_LucencyType = UIFormLucenyType::Lucency;
  UIFormShowType UIForms_ShowType = UIFormShowType::AutoShow;
  UI3dCameraShowType UI3dCamera_ShowType = UI3dCameraShowType::None;
};

namespace Corvane {

/// A page in the page manager's cache. Times are real seconds since start-up; no two readings are equal, so
/// pages opened within one frame keep their order.
class PageModel {
 public:
  /// The page is closed and may be swept.
  bool IsCanDestory() const { return isCanDestory_; }
  void SetIsCanDestory(bool closed);
  /// Closed for more than 5 s.
  bool IsOutOfTime() const;
  /// Notes an open request.
  void Open(const UIType& type);
  /// The template has been asked for and has not arrived.
  bool IsPending() const { return mPage == Handle<PageBehaviour>(); }

  /// The page's key everywhere.
  std::string View_Path;
  Handle<PageBehaviour> mPage;
  UIType uiType;
  double mCreateTime = 0;
  /// Equals `mCreateTime` while the page is open.
  double mDestoryTime = 0;
  /// The page is shown now.
  bool IsAlive = false;

 private:
  bool isCanDestory_ = false;
};

}  // namespace Corvane
