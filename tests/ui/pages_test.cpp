/*
 * Opens, covers, hides and closes pages through the UI manager, then checks their order, depths,
 * script calls and response to input. The fixture starts the UI, a test opens pages and lets time
 * pass with RunSeconds or RunFrames, and the outcome is read from the manager, the page nodes or
 * the script log. A module has to be spied on before the step under test, and taking the calls
 * empties the log. The pages share one depth counter, one input lock and one mask panel, so many
 * tests check that closing a page returns these to their former state.
 */
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "support/ui/page_test.h"
#include "ui/widgets/rotation.h"

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Mode = UIFormShowMode;
using Mask = UIFormLucenyType;
using ShowType = UIFormShowType;

class Pages : public PageTest {
 public:
  // Googletest builds a new fixture for each test, so each one begins with a freshly started UI
  // and no page left from another.
  Pages() { Start(); }

  // Calls to modules that were not named here stay out of TakeCalls, which is why a page can take
  // part in a test without appearing in the expected list.
  void Spy(std::initializer_list<const char*> modules) {
    for (const char* module : modules) scripts.Spy(module);
  }
  // Reads the node's own active switch and nothing else: a page that is shrunk or moved to a
  // hidden layer still counts as shown. The page must exist, since the result of Page is
  // dereferenced unchecked.
  bool IsShown(const std::string& name) const { return Page(name)->GetNode().IsActiveSelf(); }
  Panel& MaskPanel() const { return *ui->PopUp_Trans->Find("grayDialog")->Get<Panel>(); }
};

// Pins the whole call order of one opening and one closing. The node is enabled, disabled and
// enabled again before OnPreShow, so a script's OnEnable runs twice in a first opening.
TEST_F(Pages, ScriptHearsEachStepOfAPagesLife) {
  Spy({"Animated", "MainPageCtrl", "PageCloseCtrl"});
  PageBehaviour& page = Open("Animated");
  const auto calls = scripts.TakeCalls();
  EXPECT_THAT(calls, ElementsAre(testing::StartsWith("Animated.Awake(Animated"), "Animated.OnEnable()",
                                 "Animated.OnDisable()", "Animated.OnEnable()", "Animated.OnPreShow()",
                                 "MainPageCtrl.OnBusiShowFixedUI(Animated)", "Animated.OnShow()",
                                 "PageCloseCtrl.PageOnShowDoAction()"));
  EXPECT_EQ(page.GetNode().Parent(), ui->Normal_Trans);
  EXPECT_FALSE(Answers("Animated")) << "input is locked while the page enters";
  RunSeconds(0.6f);
  EXPECT_TRUE(Answers("Animated"));

  // Closing is split in two: Close reaches the script at once, while OnDisable waits until the
  // leave animation is over. The leave lock is held in between and must be back to 0 afterwards.
  ui->CloseUI();
  EXPECT_EQ(ui->UILockCount, Corvane::UIManager::kLeaveLock);
  EXPECT_THAT(scripts.TakeCalls(), ElementsAre("Animated.Close()"));
  RunSeconds(0.6f);
  EXPECT_THAT(scripts.TakeCalls(), ElementsAre("Animated.OnDisable()"));
  EXPECT_EQ(ui->UILockCount, 0);
  // The same object comes back, so closing had kept the page loaded instead of destroying it.
  EXPECT_EQ(&Open("Animated"), &page);
}

// Each page here adds 103 to the depth: A ends at 103, B at 206, C at 309. The mask sits one below
// the page that asked for it, so it is at 308 under C and moves down to 205 when B is on top
// again.
TEST_F(Pages, StackByDepthAndMaskWhatLiesBelow) {
  Open("A");
  EXPECT_EQ(Open("B", Mode::Normal, Mask::ImPenetrable).MaxDepth(), 206);
  Open("C", Mode::Normal, Mask::Lucency);
  EXPECT_EQ(MaskPanel().Depth(), 308);
  EXPECT_FLOAT_EQ(MaskPanel().Alpha(), 0.01f);
  EXPECT_TRUE(Answers("C"));
  EXPECT_FALSE(Answers("A"));

  ui->CloseUI();
  EXPECT_EQ(ui->CurMaxDepth, 206);
  EXPECT_EQ(MaskPanel().Depth(), 205);
  EXPECT_EQ(MaskPanel().Alpha(), 1);
  EXPECT_TRUE(Answers("B"));
  ui->CloseUI();
  EXPECT_TRUE(Answers("A"));
  // C had 309 before. Adding to that old value instead of replacing it would put the page above
  // 206.
  EXPECT_EQ(Open("C").MaxDepth(), 206) << "a second depth pass starts from the authored depth";
}

// A and B bring the counter to 206. Each case then opens a page that is closed before its show
// step, so it has added nothing and its closing must subtract nothing.
TEST_F(Pages, PageClosedBeforeItTookADepthLeavesTheCounter) {
  // F keeps the start depth 0 of this first showing.
  Open("F");
  ui->CloseUI();
  Open("A");
  Open("B");
  const std::pair<const char*, Action> cases[] = {
      {"waiting for its script, with a start depth left from before",
       [&] {
         // F still carries the start depth 0 from its first showing. Restoring the counter from
         // that stale value would drop it from 206 to 0.
         Open("F", Mode::Normal, Mask::Pentrate, ShowType::LuaNotiShow);
         ui->CloseUI();
       }},
      {"delayed, closed in the same frame",
       [&] {
         Open("E", Mode::Normal, Mask::Pentrate, ShowType::WaitFrameAutoShow);
         ui->CloseUI();
       }},
      {"hiding the others, closed before its show step",
       [&] {
         Open("D", Mode::HideOther, Mask::Pentrate, ShowType::LuaNotiShow);
         ui->CloseUI();
       }},
  };
  for (const auto& [name, openAndClose] : cases) {
    SCOPED_TRACE(name);
    openAndClose();
    RunFrames(2);
    EXPECT_EQ(ui->CurMaxDepth, 206);
    // G is the probe: 206 + 103 = 309 holds only if the counter was left alone.
    EXPECT_EQ(Open("G").MinDepth(), 309) << "the next page lies above B";
    ui->CloseUI();
    EXPECT_EQ(ui->CurMaxDepth, 206) << "a page that took a depth gives it back";
  }
}

// Opening with ReverseChange takes the focus from the page below. Opening A again while it lies at
// the bottom unwinds the stack down to it instead of adding a second entry.
TEST_F(Pages, ReverseStackPassesTheFocusAndQuickReturnUnwindsIt) {
  Open("A");
  Spy({"A", "B", "PageCloseCtrl"});
  Open("B", Mode::ReverseChange);
  EXPECT_THAT(scripts.TakeCalls(), Contains("A.PageOnLoseFocus()"));
  Open("C", Mode::ReverseChange);
  EXPECT_THAT(scripts.TakeCalls(), ElementsAre("B.PageOnLoseFocus()", "PageCloseCtrl.PageOnShowDoAction()"));
  Open("A");
  // The focus travels down through B to A before B is closed, so B gains the focus briefly on its
  // way out. C leaves too, but is not spied on.
  EXPECT_THAT(scripts.TakeCalls(), ElementsAre("B.PageOnFocus()", "A.PageOnFocus()", "B.Close()",
                                               "B.OnDisable()", "PageCloseCtrl.PageOnShowDoAction()"));
  EXPECT_THAT(ui->Open_UI_Name_List(), ElementsAre("A"));
  ui->QuickBackToPageUI("B");
  EXPECT_EQ(Logged("当前快速回退的页面没在显示队列==B"), 1);
}

// Two hiding pages are nested: C hides A and B, then E hides C and D. Closing E must bring back C
// and D alone, because A and B are still hidden on behalf of C.
TEST_F(Pages, HideOtherGivesBackOnlyWhatItHidEvenWithinOneFrame) {
  for (const char* name : {"A", "B", "C", "D", "E"}) Open(name);
  for (int i = 0; i < 5; ++i) ui->CloseUI();
  scripts.Run("PageViewToFixedUI = {A = true, B = true}");
  ui->PutFixed_UI_List();

  Open("A");
  Open("B");
  Open("C", Mode::HideOther);
  Open("D");
  Open("E", Mode::HideOther);
  EXPECT_FALSE(IsShown("D"));
  ui->CloseUI();
  EXPECT_TRUE(IsShown("C") && IsShown("D") && !IsShown("B"));

  Spy({"A", "B", "MainPageCtrl"});
  ui->BackHideOtherUI();
  // Both A and B are listed as pages with a fixed UI, yet the main page is told about B only, the
  // upper of the two.
  EXPECT_THAT(scripts.TakeCalls(),
              ElementsAre("A.OnEnable()", "B.OnEnable()", "MainPageCtrl.OnBusiShowFixedUI(B)"));
  // B logged no Close in the step before, so it is this call that removes it, the page just below
  // the top one, D.
  ui->ClosePreUI();
  EXPECT_THAT(ui->Open_UI_Name_List(), ElementsAre("A", "D"));
}

// The earlier pages are closed in the order they were opened, each disabled before the next is
// closed, and A gets no focus call although B had taken it. C then gets 103, as the first page
// would.
TEST_F(Pages, DestoryOtherClosesTheRestAndStartsTheDepthsAfresh) {
  Open("A");
  Open("B", Mode::ReverseChange);
  Spy({"A", "B"});
  EXPECT_EQ(Open("C", Mode::DestoryOther).MaxDepth(), 103);
  EXPECT_THAT(scripts.TakeCalls(), ElementsAre("A.Close()", "A.OnDisable()", "B.Close()", "B.OnDisable()"));
  EXPECT_THAT(ui->Open_UI_Name_List(), ElementsAre("C"));
}

// Six pages are loaded and four are closed, which sweeps nothing, even after 5.1 seconds. Closing
// F is the fifth removal and destroys C, the one closed first, leaving five.
TEST_F(Pages, FifthRemovalSweepsTheOldestClosedPagesDownToFive) {
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) Open(name);
  for (const char* name : {"C", "A", "B", "D"}) ui->CloseUIByName(name);
  RunSeconds(5.1f);
  Spy({"C"});
  EXPECT_TRUE(ui->CheckUILoadedByName("C"));
  ui->CloseUI();
  RunFrames();
  EXPECT_THAT(scripts.TakeCalls(), ElementsAre("C.Destroy()"));
  EXPECT_FALSE(Page("C") || ui->CheckUILoadedByName("C"));
  EXPECT_TRUE(Page("A") && Page("B") && Page("D"));
}

TEST_F(Pages, FixedAndLoadingPagesStandOutsideTheOrder) {
  PageBehaviour& below = Open("A");
  ui->OpenUI("B", UIFormType::Fixed);
  ui->ShowLoadingPageView("C");
  RunSeconds(0.5f);
  EXPECT_THAT(ui->Open_UI_Name_List(), ElementsAre("A"));
  EXPECT_EQ(Page("B")->GetNode().Parent(), ui->Fixed_Trans);
  EXPECT_EQ(Page("C")->GetNode().Parent(), ui->Sys_Trans);

  Spy({"B"});
  // Opening a fixed page that is already showing must not run its script again.
  ui->OpenUI("B", UIFormType::Fixed);
  EXPECT_THAT(scripts.TakeCalls(), IsEmpty());
  ui->CloseLoadingPageView();
  EXPECT_FALSE(IsShown("C"));

  below.GetNode().Find("Button")->SetLayer(10);
  Page("B")->SetFixedLayer(below);
  // The repeated call would expose a depth that is added up instead of being set from the page
  // below.
  Page("B")->SetFixedLayer(below);
  EXPECT_EQ(Page("B")->GetNode().Get<Panel>()->Depth(), 116);
  EXPECT_EQ(Page("B")->GetNode().Find("Button")->Layer(), 10);
}

// A waiting page is shrunk to almost nothing rather than deactivated, and the event mask of 0
// keeps input off until OnShow is called.
TEST_F(Pages, LateShowTypesWaitUnseenWithInputLocked) {
  PageBehaviour& waiting = Open("A", Mode::Normal, Mask::Pentrate, ShowType::LuaNotiShow);
  RunSeconds(0.2f);
  EXPECT_LT(waiting.GetNode().LocalScale().x, 0.001f);
  EXPECT_EQ(eventCamera->eventMask, 0);
  waiting.OnShow();
  Spy({"A", "PageCloseCtrl"});
  // The second OnShow still reaches the script, but the follow-up action in PageCloseCtrl belongs
  // to the first one and must not repeat.
  waiting.OnShow();
  EXPECT_THAT(scripts.TakeCalls(), ElementsAre("A.OnShow()"));
  EXPECT_TRUE(Answers("A"));

  Open("B", Mode::Normal, Mask::Pentrate, ShowType::WaitFrameAutoShow);
  EXPECT_GT(ui->UILockCount, 0);
  // A is opened again before the test runs a frame for B. The second opening of B has to complete
  // in spite of the interrupted first wait.
  Open("A");
  Open("B", Mode::Normal, Mask::Pentrate, ShowType::WaitFrameAutoShow);
  RunFrames(3);
  EXPECT_TRUE(Answers("B"));
}

// Hiding moves the page to layer 20 and switches its camera off. With two covering pages the
// hiding may run twice, and the layers given back must be the original 5 and 0, not 20.
TEST_F(Pages, HidingByLayerKeepsThePageActiveAndRemembersTheFirstLayers) {
  Node& page =
      Open("A", Mode::Normal, Mask::Pentrate, ShowType::AutoShow, UI3dCameraShowType::NoSeeLayer).GetNode();
  Camera& camera = Node::Create("Stage", page).Add<Camera>();
  Open("B", Mode::HideOther);
  Open("C", Mode::HideOther);
  EXPECT_TRUE(IsShown("A") && page.Layer() == 20 && !camera.IsEnabled());
  ui->QuickBackToPageUI("A");
  EXPECT_TRUE(page.Layer() == 5 && camera.GetNode().Layer() == 0 && camera.IsEnabled());
}

// Each case cuts a page's life short at a different moment while input may be locked. Afterwards
// the lock must be 0 and A alone must be open and answering.
TEST_F(Pages, NoInterruptionLeavesInputBlocked) {
  const std::pair<const char*, Action> cases[] = {
      {"closed before its show step",
       [&] {
         Open("B", Mode::Normal, Mask::Lucency, ShowType::LuaNotiShow);
         ui->CloseUI();
       }},
      {"closed while it enters",
       [&] {
         Open("Animated", Mode::ReverseChange, Mask::Lucency);
         ui->CloseUI();
       }},
      {"hidden while it enters, then closed while hidden",
       [&] {
         Open("Animated");
         Open("B", Mode::HideOther);
         ui->ClosePreUI();
         ui->CloseUI();
       }},
      {"its script fails",
       [&] {
         // The failing OnShow stays in the Lua table B until the next case replaces it, so the
         // order of these cases matters: those that need B to work come earlier.
         scripts.Run("B = {OnShow = function() error('broken') end}");
         EXPECT_ANY_THROW(Open("B"));
         ui->CloseUI();
       }},
      {"its script closes it on being shown",
       [&] {
         scripts.Lua().GetTable("B").Set("OnShow", Action([&] { ui->CloseUI(); }));
         Open("B", Mode::Normal, Mask::ImPenetrable);
       }},
      {"its node is destroyed",
       [&] {
         // The node goes away without the manager being told. The name must then open again as a
         // new page.
         Open("C", Mode::Normal, Mask::Lucency, ShowType::LuaNotiShow).GetNode().DestroyNow();
         Open("C");
         ui->CloseUI();
       }},
  };
  Open("A");
  for (const auto& [name, interrupt] : cases) {
    SCOPED_TRACE(name);
    interrupt();
    RunSeconds(0.6f);
    EXPECT_EQ(ui->UILockCount, 0);
    EXPECT_THAT(ui->Open_UI_Name_List(), ElementsAre("A"));
    EXPECT_TRUE(Answers("A"));
  }
}

// The reopening falls inside the leave animation. When that animation's time is up, its ending
// must not disable the page.
TEST_F(Pages, PageReopenedWhileItLeavesStaysOpen) {
  Open("Animated");
  RunSeconds(0.6f);
  ui->CloseUI();
  Open("Animated");
  RunSeconds(0.6f);
  EXPECT_TRUE(Answers("Animated"));
}

// The second request for Missing comes while the first is pending and is only logged. After the
// failure a new request loads again, which makes two load errors in all, not three.
TEST_F(Pages, LoadThatFailsOrIsCalledOffIsForgotten) {
  ui->OpenUI("Missing");
  ui->OpenUI("Missing");
  EXPECT_EQ(Logged("是否连续加载同一个界面==Missing"), 1);
  ui->OpenUI("A");
  ui->CloseUIByName("A");
  ui->ShowLoadingPageView("B");
  ui->CloseLoadingPageView();
  RunSeconds(0.5f);
  EXPECT_FALSE(Page("A") || Page("B") || ui->CheckUILoadedByName("Missing"));
  ui->OpenUI("Missing");
  RunSeconds(0.5f);
  EXPECT_EQ(Logged("\"Missing\" could not be loaded"), 2);
}

TEST_F(Pages, InputLockAddsUpAndSparesTheSystemCameras) {
  Open("A");
  Node& guide = Node::Create("Guide");
  guide.Add<Camera>().cullingMask = guide.Add<EventCamera>().eventMask = 0x2000;
  // Six locks less one leave five, so input stays off. closeProcess(true) clears whatever is left
  // in one go, without matching unlocks.
  for (int i = 0; i < 6; ++i) ui->lockEvent(Corvane::UIManager::kShowLock);
  ui->unlockEvent(Corvane::UIManager::kShowLock);
  EXPECT_FALSE(Answers("A"));
  EXPECT_EQ(guide.Get<EventCamera>()->eventMask, 0x2000);
  ui->closeProcess(true);
  EXPECT_TRUE(Answers("A"));
}

TEST_F(Pages, BlankedCamerasComeBackWithTheirInput) {
  Open("A");
  Camera& skillView = Node::Create("Skill").Add<Camera>();
  ui->HideOtherCameras();
  // The second call finds masks that are already 0. Saving those as the originals would leave the
  // cameras blank after recovery.
  ui->HideOtherCameras();
  EXPECT_EQ(eventCamera->GetCamera()->cullingMask, 0);
  EXPECT_EQ(skillView.cullingMask, kAllLayers);
  Open("B");
  ui->RecoverOtherCameras();
  EXPECT_TRUE(Answers("A"));
}

// The dialog blocks input at once but fades in later. The second round shows that closing resets
// it, so that it starts faint again.
TEST_F(Pages, ProgressDialogAndToast) {
  Open("A");
  Node& dialog = *ui->Fixed_Trans->Find("processDialog");
  const Handle<Rotation> spinner = dialog.GetInChildren<Rotation>();
  for (int round = 0; round < 2; ++round) {
    ui->showProcess();
    EXPECT_FALSE(Answers("A"));
    EXPECT_LT(dialog.Get<Panel>()->Alpha(), 0.5f);
    RunSeconds(0.6f);
    EXPECT_TRUE(dialog.Get<Panel>()->Alpha() == 1 && spinner->IsEnabled() && spinner->GetNode().Layer() == 8);
    ui->closeProcess(false);
    EXPECT_TRUE(Answers("A") && !spinner->IsEnabled() && dialog.Layer() == 20);
  }

  ui->showToast("first");
  // A new toast replaces the one on show, so a single child remains, and it is gone about 1.1
  // seconds after the call.
  ui->showToast("second");
  RunSeconds(0.5f);
  ASSERT_EQ(ui->Sys_Trans->ChildCount(), 1);
  const Handle<Label> label = ui->Sys_Trans->GetInChildren<Label>();
  EXPECT_EQ(label->Text(), "second");
  EXPECT_EQ(label->GetNode().LocalScale(), kOne);
  RunSeconds(0.6f);
  EXPECT_EQ(ui->Sys_Trans->ChildCount(), 0);
}

}  // namespace
