/*
 * Drives a recycling grid through a real scroll view and checks which data index each reused item
 * shows. Make builds the view and the grid from JSON, Init hands the grid its item template, data
 * count and fill callback, and the callback records the node names in the order of filling. Tests
 * then drag, jump to an index or refill, and compare the record with what a pick at a screen point
 * finds. Make has to come before Init, except where a test sets the grid itself.
 */
#include "ui/lists/ui_better_grid.h"

#include <fmt/core.h>

#include "platform/widgets/panel.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "support/ui/control_test.h"
#include "ui/lists/ui_tween_move.h"

using namespace platform;
using testing::ElementsAre;

namespace {

/// A view of 300 x 300 in the middle of the screen, and cells of 100 x 100.
class RecyclingGrid : public ControlTest {
 protected:
  void Make(std::string_view movement, std::string_view keys = R"("IsShowbar": true, "IsHalfSize": true)") {
    // The collider gives each item something for NameAt to pick, and the drag component lets a
    // drag that starts on an item scroll the view.
    item = BuildTemplate("item", R"({"components": [{"type": "Widget"}, {"type": "BoxCollider"},
                                                    {"type": "MyDragScrollView"}]})");
    // Doubled braces are fmt's escape for literal ones; the two single pairs take the movement and
    // the grid's extra keys.
    Node& node = Show(fmt::format(R"({{"components": [{{"type": "Panel", "clip": [300, 300]}},
      {{"type": "ScrollView", "movement": "{}"}}], "children": [{{"components": [
        {{"type": "UIBetterGrid", {}}},
        {{"type": "PositionTween", "enabled": false, "duration": 0.2, "delay": 0.1}}]}}]}})",
                                  movement, keys));
    view = node.Get<ScrollView>();
    grid = node.GetInChildren<UIBetterGrid>();
    RunFrames();
  }

  void Init(int32_t count, bool fromStart = true, bool slideIn = false) {
    // Cleared before each fill, so that the record holds the names of this call alone.
    filled.clear();
    grid->InitGridView(
        item, [this](Handle<Node> node) { filled.push_back(node->Name()); }, count, fromStart, slideIn);
    RunFrames();
  }

  std::string NameAt(float x, float y) const {
    // Points count from the middle of the screen, so the view spans -150 to 150 and its three
    // whole rows lie around y = 100, 0 and -100.
    const Handle<Node> node = EventCamera::Pick(At(x, y));
    return node ? node->Name() : "nothing";
  }

  Handle<Node> item;
  Handle<ScrollView> view;
  Handle<UIBetterGrid> grid;
  std::vector<std::string> filled;
};

TEST_F(RecyclingGrid, MakesNoMoreItemsThanItNeedsAndHidesTheSurplus) {
  Make("Vertical");
  Init(3);
  EXPECT_THAT(filled, ElementsAre("0001", "0002", "0003"));
  Init(8);
  // Three rows of 100 fill the view; five items serve all eight rows.
  EXPECT_EQ(grid->GetNode().ChildCount(), 5);
  Init(0);
  EXPECT_THAT(filled, testing::IsEmpty());
  // The tree holds the grid's own node alone while the child count stays 5: the items are hidden
  // for reuse, not destroyed.
  EXPECT_EQ(grid->GetNode().Tree().size(), 1u);
  EXPECT_EQ(grid->GetNode().ChildCount(), 5);
}

TEST_F(RecyclingGrid, DragsRecycleTheItemsUpToTheEndOfTheData) {
  Make("Vertical");
  Init(12);
  filled.clear();
  finger.Drag(At(0, -100), {0, 200});
  // The item of row 0 leaves at the top and wraps by five rows to index 5, whose name counts from
  // one, and lands at y = -5 * 100.
  EXPECT_THAT(filled, ElementsAre("0006"));
  EXPECT_EQ(grid->GetNode().Find("0006")->LocalPosition(), Vec3(0, -500, 0));
  EXPECT_FALSE(grid->IsRestrict);

  // Twelve rows leave 1200 - 300 = 900 to scroll, so five drags of 200 reach past the end, and the
  // two seconds let the view settle there.
  for (int i = 0; i < 4; ++i) finger.Drag(At(0, -100), {0, 200});
  RunSeconds(2);
  EXPECT_EQ(NameAt(0, -140), "0012");
  EXPECT_THAT(filled, ElementsAre("0006", "0007", "0008", "0009", "0010", "0011", "0012"));
  EXPECT_TRUE(grid->IsRestrict);
  EXPECT_EQ(grid->GetNode().ChildCount(), 5);
}

TEST_F(RecyclingGrid, WarnsOnceOfACacheThatIsNoWholeNumberOfRowsAndWrapsAsEver) {
  Make("Vertical", R"("perCellCount": 2, "cacheCount": 9)");
  grid->GetNode().SetName("Heroes");
  Init(40);
  // The second call repeats the same settings and must add no second warning.
  Init(40);
  const auto isWarning = [](const LogMessage& message) {
    return message.kind == LogKind::Warning && message.text.find("Heroes") != std::string::npos &&
           message.text.find("perCellCount 2") != std::string::npos &&
           message.text.find("cacheCount 9") != std::string::npos &&
           message.text.find("hide data rows") != std::string::npos;
  };
  EXPECT_EQ(std::ranges::count_if(log, isWarning), 1);

  // Nine items cover five rows, so each wraps by five rows and keeps its column: index 9 has no item.
  filled.clear();
  finger.Drag(At(0, -100), {0, 200});
  // Items 0 and 1 wrap by 5 * 2 indices to 10 and 11, named one higher; index 11 is the second of
  // its row, hence x = 100.
  EXPECT_THAT(filled, ElementsAre("0011", "0012"));
  EXPECT_EQ(grid->GetNode().Find("0012")->LocalPosition(), Vec3(100, -500, 0));
  EXPECT_FALSE(grid->GetNode().Find("0010"));

  // The old view goes first, since the new one takes the same place on the screen.
  view->GetNode().DestroyNow();
  Make("Vertical", R"("perCellCount": 2, "cacheCount": 10)");
  Init(40);
  // The one line is still the warning from the first grid, as the log was not cleared.
  EXPECT_EQ(Logged("cacheCount"), 1) << "whole rows are no mistake";
}

TEST_F(RecyclingGrid, ShowsAnIndexFromAnywhereAndStopsAtTheEnds) {
  Make("Horizontal", R"("perCellCount": 2, "cacheCount": 10, "Islua": false)");
  Init(199);
  // Names count from zero here. Index 101 lies in column 50, which starts at 100; 198 lies in the
  // last column, 99, so the view stops with column 97 and index 194 first.
  for (const auto& [index, first] : {std::pair(101, "0100"), {20, "0020"}, {198, "0194"}, {-4, "0000"}}) {
    grid->showItemIndex(index);
    EXPECT_EQ(NameAt(-140, 0), first) << index;
  }
  grid->showItemIndex(198);
  EXPECT_EQ(NameAt(140, 0), "0198");
  // With 199 data the last column holds index 198 alone, so its second cell is empty.
  EXPECT_EQ(NameAt(140, -100), "nothing");
  EXPECT_EQ(NameAt(40, -100), "0197");
}

TEST_F(RecyclingGrid, ShowingAnIndexFillsOnlyTheItemsItsMovesWrap) {
  for (const char* keys : {R"("IsShowbar": false)", R"("IsShowbar": true, "IsHalfSize": true)"}) {
    SCOPED_TRACE(keys);
    Make("Vertical", keys);
    Init(20);
    filled.clear();
    grid->showItemIndex(0);
    EXPECT_THAT(filled, testing::IsEmpty());
    grid->showItemIndex(2);
    // Moving down two rows wraps just the item of row 0, to index 5; the item of row 1 stays as
    // the spare above the view.
    EXPECT_THAT(filled, ElementsAre("0006"));
    EXPECT_EQ(NameAt(0, 100), "0003");
    filled.clear();
    grid->showItemIndex(1);
    EXPECT_THAT(filled, ElementsAre("0001")) << "on its way back to the start";
    EXPECT_EQ(NameAt(0, 100), "0002");
    view->GetNode().DestroyNow();
  }
}

TEST_F(RecyclingGrid, ARefreshKeepsThePlaceAsFarAsTheDataAllows) {
  Make("Vertical");
  Init(50);
  grid->showItemIndex(10);
  grid->showItemIndex(30);
  // The top row reaches down to y = 50, so 55 tests its lower edge.
  EXPECT_EQ(NameAt(0, 55), "0031");
  Init(60, false);
  EXPECT_EQ(NameAt(0, 140), "0031");
  Init(20, false);
  // Twenty rows cannot start at row 30, so the view falls back until the last row is at the
  // bottom; two rows fit whole and return it to the start.
  EXPECT_EQ(NameAt(0, -140), "0020");
  Init(2, false);
  EXPECT_EQ(NameAt(0, 140), "0001");
}

TEST_F(RecyclingGrid, SurvivesWhatScriptsDoToIt) {
  Make("Vertical");
  grid->cacheCount = 9;
  grid->perCellCount = 0;
  Init(40);
  grid->cacheCount = -1;
  grid->showItemIndex(25);
  EXPECT_EQ(NameAt(0, 140), "0026");

  grid->InitGridView(
      item,
      [this](Handle<Node>) {
        // The callback destroys the view, and the grid with it, in the middle of the fill; the
        // handle turns false, so later calls do nothing.
        if (view) view->GetNode().DestroyNow();
      },
      40, false, true);
  RunFrames();
  EXPECT_FALSE(grid);
}

TEST_F(RecyclingGrid, EverySlideInEndsWithScrollingBackOn) {
  Make("Vertical");
  Init(8, true, true);
  EXPECT_FALSE(view->IsEnabled());
  EXPECT_EQ(grid->mChildren[1]->LocalPosition(), Vec3(0, -500, 0));
  // The item flies past its place at -100 to -80 before it comes back.
  EXPECT_TRUE(RunUntil([&] { return grid->mChildren[1]->LocalPosition().y == -80; }, 1));

  // Each of these but the first also hides items, which cannot fly.
  for (const int32_t count : {8, 2, 0}) {
    Init(count, true, true);
    // With no data nothing flies, so scrolling is on at once.
    EXPECT_EQ(view->IsEnabled(), count == 0);
    ASSERT_TRUE(RunUntil([&] { return view->IsEnabled(); }, 2)) << count;
    EXPECT_FALSE(grid->GetNode().Get<UITweenMove>());
    EXPECT_EQ(grid->mChildren[1]->LocalPosition(), Vec3(0, -100, 0));
  }
}

TEST_F(RecyclingGrid, ASlideInLeavesEveryItemOnTheRowItWasFilledFor) {
  Make("Vertical", R"("IsShowbar": true, "IsHalfSize": true, "IsAwlaysUpdate": true)");
  const auto shown = [this] {
    EXPECT_TRUE(RunUntil([this] { return view->IsEnabled(); }, 2));
    return NameAt(0, 100) + " " + NameAt(0, 0) + " " + NameAt(0, -100);
  };
  Init(50, true, true);
  EXPECT_EQ(shown(), "0001 0002 0003");
  // Five fills for five items: the slide-in must not fill any of them twice.
  EXPECT_EQ(filled.size(), 5u);

  grid->showItemIndex(32);
  Init(50, false, true);
  EXPECT_EQ(shown(), "0033 0034 0035");

  Init(50, true, true);
  // The jump comes while the slide-in is still under way, and its rows must be the ones that
  // remain.
  grid->showItemIndex(20);
  EXPECT_EQ(shown(), "0021 0022 0023");
}

TEST_F(RecyclingGrid, FillsAuthoredItemsOnAPageThatWasNeverShown) {
  Node& page =
      Show(R"({"active": false, "components": [{"type": "Panel", "clip": [300, 300]}, {"type": "ScrollView"}],
    "children": [{"components": [{"type": "UIBetterGrid"}], "children": [{}, {}]}]})");
  // Make is not called, so the item template is an empty handle and the two authored children have
  // to serve.
  grid = page.Child(0).Get<UIBetterGrid>();
  Init(2);
  EXPECT_THAT(filled, ElementsAre("0001", "0002"));
}

TEST(RecyclingGridNames, EndAtTheIndexAfterTheWantedOne) {
  EXPECT_THAT(UIBetterGrid::GetNameArrs(5, 20, 2), ElementsAre(0, 1, 2, 3, 4));
  // Five names end at 10 + 1 = 11 and so start at 7; near either end the window shifts to stay
  // within 0 to 19.
  EXPECT_THAT(UIBetterGrid::GetNameArrs(5, 20, 10), ElementsAre(7, 8, 9, 10, 11));
  EXPECT_THAT(UIBetterGrid::GetNameArrs(5, 20, 19), ElementsAre(15, 16, 17, 18, 19));
  EXPECT_THROW(UIBetterGrid::GetNameArrs(INT32_MAX, 20, 19), std::invalid_argument);
}

}  // namespace
