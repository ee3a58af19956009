/*
 * Builds scrolling lists from JSON, moves them by finger or by script and checks where their
 * children come to rest. MakeList wraps the copies of a child in a holder inside a scroll view,
 * keeps the view in the fixture and returns the holder, so the tests address rows and cards by
 * index. Shown gives their positions in the root's units, whatever the scrolling and nesting. The
 * tests cover centring carousels, rows that fold out, views that reset themselves and a running
 * ticker.
 */
#include <fmt/core.h>

#include "platform/widgets/panel.h"
#include "platform/widgets/root.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "support/bridge/script_test.h"
#include "support/ui/control_test.h"
#include "ui/lists/my_drag_scroll_view.h"
#include "ui/lists/sub_item_on_click.h"
#include "ui/lists/sub_item_on_select.h"
#include "ui/lists/ui_right_on_child.h"
#include "ui/pages/ui_manager.h"

using namespace platform;

namespace {

class GameLists : public ControlTest {
 protected:
  /// A view of 500 x 300 with a holder of `count` copies of a child, named "0", "1", ...
  Node& MakeList(std::string_view movement, std::string_view holderParts, std::string_view child, int count) {
    std::string children;
    // The child text goes inside braces that already hold the name, so it must be a list of
    // members without braces of its own. The comma is left out before the first copy.
    for (int i = 0; i < count; ++i)
      children += fmt::format(R"({}{{"name": "{}", {}}})", i ? "," : "", i, child);
    Node& node = Show(fmt::format(R"({{"components": [{{"type": "Panel", "clip": [500, 300]}},
      {{"type": "ScrollView", "movement": "{}"}}], "children": [{{"components": [{}], "children": [{}]}}]}})",
                                  movement, holderParts, children));
    view = node.Get<ScrollView>();
    // Gives the layout time to settle before a test measures positions.
    RunSeconds(1);
    return node.Child(0);
  }

  Vec3 Shown(const Node& node) const { return root->InverseTransformPoint(node.Position()); }

  static constexpr std::string_view kCard = R"("components": [{"type": "Widget", "size": [140, 100]},
    {"type": "BoxCollider"}, {"type": "MyDragScrollView"}, {"type": "UIRightOnClick"}])";
  static constexpr std::string_view kCardRow = R"({"type": "Grid", "cellSize": [144, 100]})";
  Handle<ScrollView> view;
};

TEST_F(GameLists, TheCarouselCentresByDragAndByClickAndShrinksTheOthers) {
  Node& cards = MakeList("Horizontal", std::string(kCardRow) + R"(, {"type": "UIRightOnChild"})", kCard, 4);
  const Handle<UIRightOnChild> carousel = cards.Get<UIRightOnChild>();
  // Nothing here assigns it: the carousel has to register itself with the view.
  EXPECT_EQ(view->rightOnChild, Handle<ChildSnap>(carousel));

  // Two cells are 288 wide, so after 270 card 2 is the nearest to the middle.
  Drag(cards.Child(0), {-270, 0});
  RunSeconds(2);
  EXPECT_EQ(carousel->CenteredObject()->Name(), "2");
  EXPECT_THAT(Shown(cards.Child(2)), IsNear({}, 0.01f));
  EXPECT_THAT(cards.Child(2).LocalScale(), IsNear(kOne));
  // One cell away from the middle a card is down to three quarters of its size.
  EXPECT_THAT(cards.Child(1).LocalScale(), IsNear(Vec3(0.75f)));

  Tap(cards.Child(1));
  RunSeconds(2);
  EXPECT_THAT(Shown(cards.Child(1)), IsNear({}, 0.01f));

  // The game's grip hands the view drags only: it lets go at the end of the frame in which the touch ended,
  // when there is no touch left to measure against the page threshold.
  carousel->nextPageThreshold = 30;
  finger.Press(ScreenPointOf(cards.Child(1)));
  // A press alone does not drag the view; the move has to come first.
  EXPECT_FALSE(view->IsDragging());
  finger.MoveBy({40, 0}, 4);
  EXPECT_TRUE(view->IsDragging());
  finger.Release();
  EXPECT_FALSE(view->IsDragging());
  EXPECT_EQ(carousel->CenteredObject()->Name(), "1");
  RunSeconds(2);
  cards.Child(1).Get<MyDragScrollView>()->DestroyNow();
  // With the platform's own grip the same 40 units do pass the threshold of 30 and turn to the
  // next card.
  cards.Child(1).Add<ScrollGrip>();
  Drag(cards.Child(1), {40, 0});
  EXPECT_EQ(carousel->CenteredObject()->Name(), "0");

  RunSeconds(2);
  cards.Child(1).Get<ScrollGrip>()->DestroyNow();
  cards.Child(1).Add<MyDragScrollView>();
  // A disabled carousel must not react to the click, so card 0 stays in the middle.
  carousel->SetEnabled(false);
  Tap(cards.Child(1));
  RunSeconds(1);
  EXPECT_THAT(Shown(cards.Child(0)), IsNear({}, 0.01f));
}

TEST_F(GameLists, WithoutACarouselAClickCentresInThePanel) {
  // Eight cells of 144 make 1152 units in a view of 500, which leaves room to bring card 2 to the
  // middle.
  Node& cards = MakeList("Horizontal", kCardRow, kCard, 8);
  const float y = Shown(cards.Child(2)).y;
  Tap(cards.Child(2));
  RunSeconds(2);
  // The list moves horizontally only, so the card keeps its height.
  EXPECT_THAT(Shown(cards.Child(2)), IsNear({0, y, 0}, 0.01f));
}

TEST_F(GameLists, ArtifactCarouselsShowEachPlacementToTheScripts) {
  ScriptHost scripts(*this, [](lua::State&) {});
  // select('#', ...) counts nil arguments as well, so seen is the full number of values passed for
  // a placement.
  scripts.Run("ArtifactCtrl = {UpdateEnhanceScrollView = function(...) seen = select('#', ...) end}");
  Show(R"({"components": [{"type": "Carousel", "NowViewRuleType": "Artifact"}],
           "children": [{"components": [{"type": "CarouselItem"}]}]})");
  RunFrames();
  EXPECT_EQ(scripts.Eval("seen"), "5");
}

TEST_F(GameLists, TogglingRowsOpenOneAtATimeAndLeaveNoGap) {
  Node& rows = MakeList("Vertical", R"({"type": "Table", "columns": 1})", R"(
    "components": [{"type": "SubItemOnClick", "click_go": "button", "sub_trans": "sub", "lighton_obj": "light",
                    "btnBg_obj": "back", "offset_y": -25}],
    "children": [{"name": "button", "components": [{"type": "Widget", "size": [200, 50]}, {"type": "BoxCollider"}]},
      {"name": "sub", "scale": [1, 0, 0], "components": [{"type": "Widget", "size": [200, 400], "pivot": "Top"}]},
      {"name": "light", "active": false}, {"name": "back"}])",
                        3);
  view->ResetPosition();
  const auto click = [&](int row) { Tap(rows.Child(row).Find("button")); };
  // Returns the names of the open rows in order and checks on the way that each row shows its
  // light when open and its back when closed.
  const auto openRows = [&] {
    std::string open;
    for (const Handle<SubItemOnClick>& row : rows.GetAllInChildren<SubItemOnClick>()) {
      EXPECT_EQ(row->lighton_obj->IsActiveSelf(), row->IsToggle);
      EXPECT_NE(row->btnBg_obj->IsActiveSelf(), row->IsToggle);
      if (row->IsToggle) open += row->Name();
    }
    return open;
  };

  click(1);
  EXPECT_EQ(openRows(), "1");
  // The row's own 50 plus the 400 of the unfolded sub-list.
  EXPECT_NEAR(Shown(rows.Child(1)).y - Shown(rows.Child(2)).y, 450, 0.01f);
  // Row 1 is not clicked again: opening row 0 has to close it.
  click(0);
  EXPECT_EQ(openRows(), "0");

  view->ResetLastPosition();
  // The second click on the same row closes it again.
  click(2);
  click(2);
  EXPECT_EQ(openRows(), "");
  // The top edge of the view is at 150, so the first row's middle is at 125. Row 2 lies two rows
  // of 50 below that, at 25, which leaves no room for a remnant of a sub-list.
  EXPECT_NEAR(Shown(rows.Child(0)).y, 125, 0.01f);
  EXPECT_NEAR(Shown(rows.Child(2)).y, 25, 0.01f);
}

TEST_F(GameLists, SelectingRowsMarkTheRowWhoseEntryWasChosen) {
  Node& rows = MakeList("Vertical", R"({"type": "Table", "columns": 1})", R"(
    "components": [{"type": "Widget", "size": [200, 50]}, {"type": "BoxCollider"},
      {"type": "SubItemOnSelect", "sub_trans": "sub", "lighton_obj": "light", "offset_y": -50, "mainTitle": "title",
       "subTile": "subtitle", "name_top": "top", "name_center": "center"}],
    "children": [{"name": "sub", "scale": [1, 0, 0], "components": [{"type": "Grid"}], "children": [
        {"name": "entry", "components": [{"type": "Widget", "size": [200, 50], "depth": 1}, {"type": "BoxCollider"},
                                         {"type": "SubItemChildOnSelect"}]}]},
      {"name": "light", "active": false}, {"name": "title"}, {"name": "subtitle", "active": false},
      {"name": "top", "position": [0, 10, 0]}, {"name": "center", "position": [0, 1, 0]}])",
                        2);
  view->ResetPosition();
  const Handle<SubItemOnSelect> full = rows.Child(0).Get<SubItemOnSelect>(),
                                empty = rows.Child(1).Get<SubItemOnSelect>();
  // Leaves row 1 with an empty sub-list, to compare with row 0, which keeps its entry.
  rows.Find("1/sub/entry")->DestroyNow();
  // Puts the state of a row into words. The height of the title tells which place it took: 0 is
  // where it began, 10 is "top" and 1 is "center".
  const auto look = [](Handle<SubItemOnSelect> row) {
    return fmt::format("{}{}{} title at {}", row->IsToggle ? "open" : "closed",
                       row->lighton_obj->IsActiveSelf() ? " lit" : "",
                       row->subTile->IsActiveSelf() ? " subtitle" : "", row->mainTitle->LocalPosition().y);
  };

  // The row opens but is not lit yet, because it has an entry still to be chosen.
  Tap(rows.Child(0));
  EXPECT_EQ(look(full), "open title at 0");
  EXPECT_NEAR(Shown(rows.Child(0)).y - Shown(rows.Child(1)).y, 100, 0.01f);
  // Choosing the entry closes the row, lights it and moves the title up to make way for the
  // subtitle.
  Tap(rows.Find("0/sub/entry"));
  EXPECT_EQ(look(full), "closed lit subtitle title at 10");
  // With no entry to wait for, this row is lit by the tap itself, and the mark leaves the other
  // row.
  Tap(rows.Child(1));
  EXPECT_EQ(look(full), "closed title at 1");
  EXPECT_EQ(look(empty), "open lit title at 1");

  // Entries count from 1, and choosing one this way has the same effect as tapping it.
  full->SelectMe(1);
  EXPECT_EQ(look(full), "closed lit subtitle title at 10");
  EXPECT_EQ(look(empty), "closed title at 1");
  // There is no second entry, so the row is opened instead.
  full->SelectMe(2);
  EXPECT_TRUE(full->IsToggle);
}

TEST_F(GameLists, ASubListIsEmptyByItsOwnChildrenAndEntriesAreCountedInItsGrid) {
  Node& rows = MakeList("Vertical", R"({"type": "Table", "columns": 1})", R"(
    "components": [{"type": "Widget", "size": [200, 50]}, {"type": "BoxCollider"},
      {"type": "SubItemOnSelect", "sub_trans": "sub", "lighton_obj": "light", "mainTitle": "title"}],
    "children": [{"name": "sub", "scale": [1, 0, 0], "children": [
        {"name": "holder", "components": [{"type": "Grid"}], "children": [{"name": "entry"}]}]},
      {"name": "light", "active": false}, {"name": "title"}])",
                        2);
  view->ResetPosition();
  // One row keeps its entry but has no grid to count it in; the other keeps the grid without an
  // entry. Both still have the holder as a child of "sub".
  rows.Find("0/sub/holder")->Get<Grid>()->DestroyNow();
  rows.Find("1/sub/holder/entry")->DestroyNow();
  const Handle<SubItemOnSelect> gridless = rows.Child(0).Get<SubItemOnSelect>(),
                                emptyGrid = rows.Child(1).Get<SubItemOnSelect>();

  Tap(rows.Child(1));
  EXPECT_TRUE(emptyGrid->IsToggle);
  EXPECT_FALSE(emptyGrid->lighton_obj->IsActiveSelf()) << "its sub-list holds the grid's node";
  // The entry is there, but entries are looked up through the grid, so this falls back to clicking
  // the row.
  gridless->SelectMe(1);
  EXPECT_TRUE(gridless->IsToggle) << "without a grid the row is clicked";
  EXPECT_FALSE(gridless->lighton_obj->IsActiveSelf());
  emptyGrid->SelectMe(1);
  EXPECT_TRUE(emptyGrid->IsToggle && !gridless->IsToggle) << "an empty grid has no first entry";
}

TEST_F(GameLists, AResettingViewShowsItsStartEachTimeEvenWhenHiddenInItsFirstFrame) {
  Node& page = Show(R"({"components": [{"type": "Panel", "clip": [100, 100]}, {"type": "ScrollView"},
    {"type": "ScrollViewReSet"}], "children": [{"components": [{"type": "Widget", "size": [100, 500]}]}]})");
  // Cloned before a frame has run, so both copies go through their first frame together.
  Node& twin = page.Clone(root);
  RunFrames();
  // The panel stays invisible until the view has been put at its start, so that the jump is not
  // seen.
  EXPECT_EQ(page.Get<Panel>()->Alpha(), 0);
  // Hidden between its first frame and the reset, the twin must not stay transparent when it comes
  // back.
  twin.SetActive(false);
  RunFrames();
  twin.SetActive(true);
  for (const Node* shown : {&page, &twin}) {
    EXPECT_EQ(shown->Get<Panel>()->Alpha(), 1);
    // The content is 500 high in a panel of 100, so its start lies half the difference, 200, from
    // the centre.
    EXPECT_EQ(shown->LocalPosition().y, -200);
  }

  // Moves the view off first, so that the -200 below has to come from switching the page off and
  // on.
  page.Get<ScrollView>()->ResetLastPosition();
  page.SetActive(false);
  page.SetActive(true);
  EXPECT_EQ(page.LocalPosition().y, -200);
}

TEST_F(GameLists, TheTickerStartsOverWhenItsMarkReachesTheLeftEdge) {
  root->Add<Corvane::UIManager>().uiRoot = root->Get<Root>();
  // The mark is the child at index 1, which begins one widget width of 100 along.
  Node& ticker = Show(
      R"({"components": [{"type": "TableAutoScroll", "speed": 60, "recoveryIndex": 1}, {"type": "Table"}],
    "children": [{"components": [{"type": "Widget", "pivot": "Left"}]}, {"components": [{"type": "Widget", "pivot": "Left"}]}]})");
  // A ticker without a table only logs its complaint, which is counted at the end.
  Show(R"({"components": [{"type": "TableAutoScroll"}]})");
  // Speed 60 is one unit per frame, so 99 frames leave the mark one unit short of the edge. The
  // next moves put the ticker back to exactly -288.
  RunFrames(99);
  EXPECT_NEAR(ticker.LocalPosition().x, -288 - 99, 0.01f);
  EXPECT_TRUE(RunUntil([&] { return ticker.LocalPosition().x == -288; }, 0.1f));
  EXPECT_EQ(Logged("cannot find a Table"), 1);
}

}  // namespace
