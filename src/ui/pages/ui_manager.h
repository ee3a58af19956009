#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/base.h"
#include "platform/scene/layers.h"
#include "ui/pages/page_model.h"

namespace platform {
class Camera;
class Panel;
class Root;
}  // namespace platform

namespace Corvane {

/// The page manager: opens, stacks and closes the scripted pages, and owns what they share: the depth
/// counter, the mask, the input lock, the progress dialog and the toast. A page is named by its view path.
/// It sits in the first scene; see docs/content/pages.md.
class UIManager : public Base {
 public:
  using Page = std::shared_ptr<PageModel>;

  /// Lock weights of a page that is being shown, and of one that is leaving. All others lock with 1.
  static constexpr int32_t kShowLock = 500'000'000, kLeaveLock = 200'000'000;

  /// Empty until the manager has been created.
  static Handle<UIManager> Instance();

  // Opening and closing.

  /// A cached page opens at once, any other when its template has arrived. For one that is open already,
  /// the pages opened after it are closed.
  void OpenUI(const std::string& path, UIFormType formType = {}, UIFormShowMode showMode = {},
              UIFormLucenyType lucency = {}, UIFormShowType showType = {},
              UI3dCameraShowType cameraType = {});
  /// Closes the top page and undoes what its show mode did to the others.
  void CloseUI();
  /// Closes a page and leaves the others as they are. A page that is still loading is called off.
  void CloseUIByName(const std::string& path);
  /// The same for the page below the top one.
  void ClosePreUI();
  /// Closes the newest HideOther page and shows what it hid.
  void BackHideOtherUI();
  /// Closes every page opened after this one.
  void QuickBackToPageUI(const std::string& path);
  void ShowLoadingPageView(const std::string& path);
  void CloseLoadingPageView();
  /// Whether the page is in the cache, open or not.
  bool CheckUILoadedByName(const std::string& path) const { return AllPages_Dics_.contains(path); }

  // The books.

  /// The open Normal and PopUp pages; the last is on top.
  const std::vector<std::string>& Open_UI_Name_List() const { return openPaths_; }
  /// Moves the path to the top.
  void Add_Open_UI_Name_List(const std::string& path);
  void Remove_Open_UI_Name_List(const std::string& path);
  /// Each counts shown pages as closed without telling them; the current page only with `isMoveCur`.
  void Clear_CurShowPages_Dics(bool isMoveCur) { ClearShown(CurShowPages_Dics_, isMoveCur); }
  void Clear_CurShowReverse_List(bool isMoveCur) { ClearShown(CurShowReverse_List_, isMoveCur); }
  void Clear_ALLPages_Cache(bool isMoveCur);
  /// Reads the names of the pages that show the fixed interface from the table "PageViewToFixedUI".
  void PutFixed_UI_List();

  // For a page's show step.

  /// Hides every shown page but the current one, and closes them when that is a DestoryOther page.
  void HideOtherPage();
  /// Puts the mask under the page; with null, under the newest shown page that has one.
  void SetMaskWindow(Page page);

  // The common dialogs. Until their template is loaded they show nothing.

  /// Calls back also when the template is missing.
  void LoadCommonPrefabRes(Action done);
  /// Locks input with weight 1.
  void showProcess();
  /// With `clear`, every lock is released, whoever took it.
  void closeProcess(bool clear);
  /// Replaces the toast on screen.
  void showToast(const std::string& text);

  // The input lock.

  /// Blinds the event cameras, except those that listen to layer 13 alone or layer 15 alone.
  void lockEvent(int32_t count);
  /// When nothing is left, each event camera listens to all that it sees.
  void unlockEvent(int32_t count);

  /// Blanks the cameras that do not see the commander-skill layer, until they are recovered.
  void HideOtherCameras();
  void RecoverOtherCameras();

  void DeclareFields(Fields& fields) override;
  void OnCreated() override;

  Handle<platform::Root> uiRoot;
  Handle<Node> Root_Trans, Normal_Trans, Fixed_Trans, PopUp_Trans, Sys_Trans, Guide_Trans;
  Handle<platform::Camera> uiCamera, topCamera, sysCamera;
  /// The highest panel depth of the last page that took a depth.
  int32_t CurMaxDepth = 0;
  /// The sum of the outstanding lock weights; wide enough for any number of pages in flight.
  int64_t UILockCount = 0;
  /// The layers that count as interface layers.
  std::vector<int32_t> UI_Layers_List{5, 8, 10};

 private:
  using Pages = std::vector<Page>;

  Page Cached(const std::string& path) const;
  /// A copy: the filed pages, then the reverse stack.
  Pages Shown() const;
  /// The page that many places below the top of the open list, when it is not on the reverse stack.
  Page FiledPageBelowTop(size_t places) const;
  Page NewestHideOtherPage() const;

  void LoadUIRes(const std::string& path, const UIType& type);
  void TakeLoadedPage(const Page& page, Handle<Node> node);
  void ShowPage(const Page& page, const UIType& type);
  void PushUIForm(const Page& page);

  void ExitPage(const Page& page, bool setMask, bool setDepth);
  void PopUIFroms();
  void ExitUIFormsAndDisplayOther(const Page& page);
  void RemovePageModel(const Page& page, bool setMask, bool setDepth);
  void Unfile(const Page& page);
  void ClearShown(Pages& pages, bool isMoveCur);
  void CheckPageGC();

  void TakeCommonDialogs(Node& common);
  void RunSpinner(bool on);

  std::map<std::string, Page> AllPages_Dics_;
  /// In filing order; every show mode but ReverseChange.
  Pages CurShowPages_Dics_;
  /// The last is on top.
  Pages CurShowReverse_List_;
  std::set<std::string> CurFixedPages_Dics_;
  std::vector<std::string> openPaths_;
  Page cur_PageModel_, loading_PageModel_;
  std::set<std::string> Have_Fixed_UI_List_;
  /// Removals since the last sweep.
  int check_index_ = 0;

  Handle<platform::Panel> dialog_gray_panel_;
  Handle<Node> progessDialog_, clone_toast_go_, toast_go_;
  std::vector<std::pair<Handle<platform::Camera>, platform::LayerMask>> cameraDic_;
};

}  // namespace Corvane
