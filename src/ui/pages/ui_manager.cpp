// The page manager's books: which pages are loaded, open, hidden and closed.
#include "ui/pages/ui_manager.h"

#include <algorithm>

#include "bridge/util/script_calls.h"
#include "foundation/debugger.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/widgets/root.h"
#include "resources/loaders/assets_manager.h"
#include "ui/pages/page_behaviour.h"

namespace Corvane {
namespace {

using Page = UIManager::Page;

/// The sweep leaves this many pages in the cache, and runs on every so many removals.
constexpr size_t MAX_Cache_Count = 5;
constexpr int Check_Max_Count = 5;

Handle<UIManager> instance;

UIFormShowMode ModeOf(const Page& page) { return page->uiType.UIForms_ShowMode; }
// Compares records, not paths, and is false for a null page, as the lists hold none;
// FiledPageBelowTop counts on that.
bool Holds(const std::vector<Page>& pages, const Page& page) { return std::ranges::count(pages, page) > 0; }

// A script can destroy a page's node behind the manager's back, so each of these allows for that.

void GiveFocus(const Page& page) {
  if (page && page->IsAlive && page->mPage) page->mPage->PageOnFocus();
}

void TakeFocus(const Page& page) {
  if (page && page->IsAlive && page->mPage) page->mPage->PageOnLoseFocus();
}

// Without a node there is no animation to wait for, so `afterwards` runs here and the caller's
// last step still happens.
void Leave(const Page& page, Action afterwards = {}) {
  if (page->mPage) return page->mPage->OnHide(true, true, std::move(afterwards));
  if (afterwards) afterwards();
}

void ShowAgain(const Page& page) {
  if (page->mPage) page->mPage->OnReShow();
}

}  // namespace

Handle<UIManager> UIManager::Instance() { return instance; }

void UIManager::OnCreated() { instance = this; }

void UIManager::DeclareFields(Fields& fields) {
  fields("uiRoot", uiRoot)("Root_Trans", Root_Trans)("Normal_Trans", Normal_Trans)("Fixed_Trans",
                                                                                   Fixed_Trans);
  fields("PopUp_Trans", PopUp_Trans)("Sys_Trans", Sys_Trans)("Guide_Trans", Guide_Trans);
  fields("uiCamera", uiCamera)("topCamera", topCamera)("sysCamera", sysCamera);
}

Page UIManager::Cached(const std::string& path) const {
  const auto found = AllPages_Dics_.find(path);
  return found == AllPages_Dics_.end() ? nullptr : found->second;
}

UIManager::Pages UIManager::Shown() const {
  Pages pages = CurShowPages_Dics_;
  pages.insert(pages.end(), CurShowReverse_List_.begin(), CurShowReverse_List_.end());
  return pages;
}

Page UIManager::FiledPageBelowTop(size_t places) const {
  // Tested first, as the unsigned subtraction below would wrap round. Place 0 is the last entry:
  // of three open pages, place 1 is index 1.
  if (places >= openPaths_.size()) return nullptr;
  const Page page = Cached(openPaths_[openPaths_.size() - 1 - places]);
  return Holds(CurShowPages_Dics_, page) ? page : nullptr;
}

Page UIManager::NewestHideOtherPage() const {
  for (auto path = openPaths_.rbegin(); path != openPaths_.rend(); ++path) {
    if (const Page page = Cached(*path); page && ModeOf(page) == UIFormShowMode::HideOther) return page;
  }
  return nullptr;
}

void UIManager::Add_Open_UI_Name_List(const std::string& path) {
  Remove_Open_UI_Name_List(path);
  openPaths_.push_back(path);
}

void UIManager::Remove_Open_UI_Name_List(const std::string& path) {
  // The copy is needed when `path` refers to an entry of the list itself, because erasing moves
  // entries while it is still comparing.
  std::erase(openPaths_, std::string(path));
}

// Opening.

void UIManager::OpenUI(const std::string& path, UIFormType formType, UIFormShowMode showMode,
                       UIFormLucenyType lucency, UIFormShowType showType, UI3dCameraShowType cameraType) {
  const UIType type{formType, showMode, lucency, showType, cameraType};
  const Page page = Cached(path);
  if (page && page->IsPending()) return Debugger::LogError("是否连续加载同一个界面==" + path);
  // A handle to a destroyed node tests false but differs from an empty one, so such a page gets
  // past the pending test above and is loaded anew.
  if (!page || !page->mPage) return LoadUIRes(path, type);
  if (!Holds(Shown(), page)) return ShowPage(page, type);
  QuickBackToPageUI(path);
  Util::CallFuncNoRetNoArgs(PageBehaviour::kAfterShowCall);
}

void UIManager::ShowLoadingPageView(const std::string& path) {
  OpenUI(path, UIFormType::Loading, UIFormShowMode::DestoryOther, UIFormLucenyType::Pentrate);
}

void UIManager::LoadUIRes(const std::string& path, const UIType& type) {
  AssetsManager& loader = *Common::res;
  // OpenUI has turned pending pages away, so a record found here has lost its node and must leave
  // the lists before it is replaced.
  if (const Page destroyed = Cached(path)) Unfile(destroyed);
  CurFixedPages_Dics_.erase(path);

  const auto page = std::make_shared<PageModel>();
  page->View_Path = path;
  page->uiType = type;
  // Filed before the request goes out: a second OpenUI then finds the page pending, and the
  // callback can tell by the record whether it is still wanted.
  AllPages_Dics_[path] = page;
  loader.GetUIRes(path, [self = Handle(this), page](Handle<Node> node) {
    // Compares the record, not just the path: a page closed and opened again during the load has a
    // new record, and the node for the old one is destroyed.
    const bool isStillWanted = self && self->Cached(page->View_Path) == page;
    if (isStillWanted) return self->TakeLoadedPage(page, node);
    if (node) node->DestroyNow();
  });
}

void UIManager::TakeLoadedPage(const Page& page, Handle<Node> node) {
  if (!node) {
    // Left in the cache, the record would stay pending and OpenUI would refuse the path from then
    // on.
    AllPages_Dics_.erase(page->View_Path);
    return Debugger::LogError("The page \"{0}\" could not be loaded", page->View_Path);
  }
  page->mPage = node->GetOrAdd<PageBehaviour>();
  node->SetActive(false);
  ShowPage(page, page->uiType);
}

void UIManager::ShowPage(const Page& page, const UIType& type) {
  page->Open(type);
  if (type.UIForms_Type == UIFormType::Fixed) {
    if (!CurFixedPages_Dics_.insert(page->View_Path).second) return;
  } else if (type.UIForms_Type == UIFormType::Loading) {
    loading_PageModel_ = page;
  } else {
    // The page must be current before OnPreShow, since HideOtherPage spares the current page, and
    // on the open list before PushUIForm, which looks for its neighbour one place below the top.
    cur_PageModel_ = page;
    Add_Open_UI_Name_List(page->View_Path);
    ModeOf(page) == UIFormShowMode::ReverseChange ? PushUIForm(page) : CurShowPages_Dics_.push_back(page);
  }
  page->mPage->OnPreShow(page);
}

void UIManager::PushUIForm(const Page& page) {
  // Runs before the push, while the stack still ends with the page below. The new page already
  // holds place 0 of the open list, hence place 1.
  TakeFocus(CurShowReverse_List_.empty() ? FiledPageBelowTop(1) : CurShowReverse_List_.back());
  CurShowReverse_List_.push_back(page);
}

void UIManager::HideOtherPage() {
  const Page current = cur_PageModel_;
  const bool closes = current && ModeOf(current) == UIFormShowMode::DestoryOther;
  Page newest;
  for (const Page& page : Shown()) {
    if (page == current || !page->mPage) continue;
    page->mPage->OnHide(closes, false, {});
    if (!newest || page->mCreateTime > newest->mCreateTime) newest = page;
  }
  // Closing counts as one removal towards the sweep, however many pages went. Hiding keeps them
  // filed, and only the newest loses focus.
  if (closes) {
    Clear_ALLPages_Cache(false);
    CheckPageGC();
  } else if (newest && newest->mPage) {
    newest->mPage->PageOnLoseFocus();
  }
}

// Closing.

void UIManager::CloseUI() {
  const Page top = openPaths_.empty() ? nullptr : Cached(openPaths_.back());
  if (!top) return;
  if (ModeOf(top) == UIFormShowMode::ReverseChange) return PopUIFroms();
  if (ModeOf(top) == UIFormShowMode::HideOther) return ExitUIFormsAndDisplayOther(top);
  ExitPage(top, true, true);
}

void UIManager::CloseUIByName(const std::string& path) {
  const Page page = Cached(path);
  if (!page || page->IsCanDestory()) return;
  if (page->IsPending()) {
    // The load itself goes on; its callback no longer finds the record and destroys the node.
    AllPages_Dics_.erase(page->View_Path);
    return;
  }
  // Worked out before ExitPage takes the path off the list. Closing a page further down leaves the
  // mask and the depth counter to the top page.
  const bool isTop = !openPaths_.empty() && openPaths_.back() == path;
  ExitPage(page, isTop, isTop);
}

void UIManager::ClosePreUI() {
  if (openPaths_.size() >= 2) CloseUIByName(std::string(openPaths_[openPaths_.size() - 2]));
}

void UIManager::BackHideOtherUI() {
  if (const Page page = NewestHideOtherPage()) ExitUIFormsAndDisplayOther(page);
}

void UIManager::QuickBackToPageUI(const std::string& path) {
  const auto found = std::ranges::find(openPaths_, path);
  if (found == openPaths_.end()) return Debugger::LogError("当前快速回退的页面没在显示队列==" + path);
  cur_PageModel_ = Cached(path);
  // The number is fixed before the first CloseUI, which invalidates `found`. With A, B, C and D
  // open, going back to B gives 4 - 1 - 1 = 2 closings, D and then C.
  for (auto later = openPaths_.end() - found - 1; later > 0; --later) CloseUI();
}

void UIManager::CloseLoadingPageView() {
  // One that arrived after this call would never be closed.
  std::erase_if(AllPages_Dics_, [](const auto& entry) {
    return entry.second->IsPending() && entry.second->uiType.UIForms_Type == UIFormType::Loading;
  });
  if (const Page page = loading_PageModel_) {
    Leave(page);
    page->SetIsCanDestory(true);
  }
}

void UIManager::ExitPage(const Page& page, bool setMask, bool setDepth) {
  Leave(page);
  RemovePageModel(page, setMask, setDepth);
}

void UIManager::PopUIFroms() {
  if (CurShowReverse_List_.empty()) return;
  const Page top = CurShowReverse_List_.back();
  // Comes first, so that the stack's last entry, or else place 0 of the open list, is the page to
  // get the focus. The mask waits for the leave animation.
  RemovePageModel(top, false, true);
  GiveFocus(CurShowReverse_List_.empty() ? FiledPageBelowTop(0) : Page(CurShowReverse_List_.back()));
  Leave(top, [self = Handle(this)] {
    if (self) self->SetMaskWindow(nullptr);
  });
}

void UIManager::ExitUIFormsAndDisplayOther(const Page& page) {
  ExitPage(page, false, true);
  // What is older than the next HideOther page is that page's to show.
  Page newest = NewestHideOtherPage();
  if (newest) ShowAgain(newest);
  for (const Page& shown : Shown()) {
    if (newest && shown->mCreateTime <= newest->mCreateTime) continue;
    ShowAgain(shown);
    newest = shown;
  }
  // Comes after the pages are shown again, because the search for a mask and GiveFocus both pass
  // over pages that are not alive.
  SetMaskWindow(nullptr);
  GiveFocus(newest);
}

void UIManager::RemovePageModel(const Page& page, bool setMask, bool setDepth) {
  page->SetIsCanDestory(true);
  // A page closed before its show step holds no depth, and the counter is not its to set.
  if (setDepth && page->mPage && page->mPage->TookDepth()) CurMaxDepth = page->mPage->StartDepth;
  Unfile(page);
  // Only after Unfile, or the search could pick the page that is leaving.
  if (setMask) SetMaskWindow(nullptr);
  CheckPageGC();
}

// `page` must not refer to an entry of the two lists, because erasing moves entries. The record
// stays in the cache.
void UIManager::Unfile(const Page& page) {
  std::erase(CurShowPages_Dics_, page);
  std::erase(CurShowReverse_List_, page);
  Remove_Open_UI_Name_List(page->View_Path);
}

void UIManager::Clear_ALLPages_Cache(bool isMoveCur) {
  Clear_CurShowPages_Dics(isMoveCur);
  Clear_CurShowReverse_List(isMoveCur);
}

void UIManager::ClearShown(Pages& pages, bool isMoveCur) {
  for (const Page& page : std::exchange(pages, {})) {
    if (page == cur_PageModel_ && !isMoveCur) {
      pages.push_back(page);
      CurMaxDepth = 0;
    } else {
      page->SetIsCanDestory(true);
      Remove_Open_UI_Name_List(page->View_Path);
    }
  }
}

void UIManager::CheckPageGC() {
  if (++check_index_ < Check_Max_Count) return;
  check_index_ = 0;
  const auto isStale = [](const Page& page) {
    return !page->IsAlive && page->IsCanDestory() && page->IsOutOfTime();
  };
  Pages stale;
  for (const auto& [path, page] : AllPages_Dics_) {
    if (isStale(page)) stale.push_back(page);
  }
  std::ranges::stable_sort(stale, {}, &PageModel::mDestoryTime);
  for (const Page& page : stale) {
    // The pages closed longest go first. With 8 cached and 4 of them stale, 3 go and the fourth
    // stays; open and loading pages count towards the limit too.
    if (AllPages_Dics_.size() <= MAX_Cache_Count) return;
    // The script of the page before may have opened this one again.
    if (!isStale(page)) continue;
    // Out of the cache before Destroy, so that a script that runs on the way no longer finds the
    // page there.
    AllPages_Dics_.erase(page->View_Path);
    if (page->mPage) page->mPage->Destroy();
  }
}

}  // namespace Corvane
