/*
 * Drags items with a simulated finger and checks when a drag starts, where the item ends up and
 * what the page's script hears. The first test covers the start conditions of UIDragItem, the
 * second the exchange between drop containers, and the third the slots of MyUIDragItem. Each
 * builds its nodes from JSON centred on the root, so that finger moves and node positions can be
 * compared directly.
 */
#include <fmt/core.h>

#include "platform/widgets/panel.h"
#include "support/bridge/script_test.h"
#include "support/ui/control_test.h"
#include "ui/drag/my_ui_drag_item.h"
#include "ui/drag/ui_drag_drop_item_exchange.h"
#include "ui/drag/ui_drag_item.h"
#include "ui/pages/page_behaviour.h"

using namespace platform;
using testing::ElementsAre;

namespace {

using DraggedItems = ControlTest;

/// Writes "(" when a drag starts and ")" when it ends.
class TracedItem : public UIDragItem {
 public:
  std::string trace;

 private:
  void OnDragDropStart() override { trace += '('; }
  void OnDragDropRelease(Handle<Node>) override { trace += ')'; }
};

TEST_F(DraggedItems, StartAsTheirRestrictionAllowsAndEndWithTheFinger) {
  using enum DragRestriction;
  // A direction allows the drag when its share of the move is at least as large as the other: {30,
  // 30} starts a horizontal one, {29, 30} does not. PressAndHold goes by time instead, with its
  // limit between 0.9 and 1.1 seconds, and then starts even without a move.
  const struct {
    DragRestriction restriction;
    float holdSeconds;
    Vec2 move;
    const char* trace;
  } kCases[] = {
      {None, 0, {0, 30}, "()"},       {Horizontal, 0, {30, 30}, "()"},     {Horizontal, 0, {29, 30}, ""},
      {Vertical, 0, {30, -30}, "()"}, {Vertical, 0, {-30, 29}, ""},        {PressAndHold, 0.9f, {30, 0}, ""},
      {PressAndHold, 1.1f, {}, "()"}, {PressAndHold, 1.1f, {30, 0}, "()"},
  };
  for (const auto& [restriction, holdSeconds, move, trace] : kCases) {
    SCOPED_TRACE(fmt::format("{} {} {} {}", EnumName(restriction), holdSeconds, move.x, move.y));
    Node& node = Show(R"({"components": [{"type": "Widget"}, {"type": "BoxCollider"}]})");
    TracedItem& item = node.Add<TracedItem>();
    item.restriction = restriction;
    finger.Press(At(0, 0));
    RunSeconds(holdSeconds);
    finger.MoveBy(move);
    finger.Release();
    EXPECT_EQ(item.trace, trace);
    // An item whose drag started has followed the finger by the full move; otherwise it has not
    // left its place.
    EXPECT_THAT(node.LocalPosition(), IsNear(item.trace.empty() ? Vec3() : Vec3(move, 0)));
    // Removed at once, or it would lie under the finger in the next case.
    node.DestroyNow();
  }
}

TEST_F(DraggedItems, ExchangeOnlyAcrossContainers) {
  ScriptHost scripts(*this);
  scripts.Spy("Team");
  // Dragging a clone instead of the item itself must make no difference to the outcome.
  for (const bool clones : {false, true}) {
    SCOPED_TRACE(clones);
    const auto item = [&](const char* name, int y) {
      return fmt::format(R"({{"name": "{}", "position": [0, {}, 0], "components": [{{"type": "Widget"}},
        {{"type": "BoxCollider"}}, {{"type": "UIDragDropItemExchange", "cloneOnDrag": {}}}]}})",
                         name, y, clones);
    };
    Node& page = Show(fmt::format(R"({{"name": "Team", "children": [
      {{"name": "left", "components": [{{"type": "DropContainer"}}], "children": [{}, {}]}},
      {{"name": "right", "position": [200, 0, 0], "components": [{{"type": "DropContainer"}}], "children": [{}]}}]}})",
                                  item("a", 0), item("b", 200), item("c", 0)));
    // The page reports to the script table of its node's name, which is the "Team" spied on above.
    page.Add<PageBehaviour>();
    const Handle<Node> a = page.Find("left/a");
    RunFrames();
    // Drops the calls made while the page started, so that the lists below hold those of the drags
    // alone.
    scripts.TakeCalls();

    // The first miss lands on b, which shares a's container, and the second on nothing. Both count
    // as cancelled and send a back.
    for (const Vec2& miss : {Vec2(0, 200), Vec2(0, -300)}) {
      Drag(a, miss);
      EXPECT_THAT(scripts.TakeCalls(), ElementsAre("Team.OnDragDropStart(a)", "Team.OnDragDropCancel()"));
      EXPECT_THAT(root->InverseTransformPoint(a->Position()), IsNear({}));
    }

    // c lies at 200, 0, so this drop is off by 10 each way and still hits it. The two items then
    // trade containers.
    Drag(a, {210, 10});
    EXPECT_THAT(scripts.TakeCalls(), ElementsAre("Team.OnDragDropStart(a)", "Team.OnDragDropRelease(a, c)"));
    EXPECT_EQ(page.Find("right/a")->LocalPosition(), Vec3());
    EXPECT_EQ(page.Find("left/c")->LocalPosition(), Vec3());
    // Still three: no clone is left behind and no item is lost.
    EXPECT_EQ(page.GetAllInChildren<UIDragDropItemExchange>().size(), 3u);
    page.DestroyNow();
  }
}

TEST_F(DraggedItems, SwapSlotsWithinReachAndOtherwiseGlideHome) {
  constexpr char kParts[] =
      R"([{"type": "Panel", "depth": 3}, {"type": "Widget"}, {"type": "BoxCollider"}, {"type": "MyUIDragItem"}])";
  Node& board = Show(fmt::format(R"({{"children": [
    {{"name": "bg_Grid", "children": [{{"name": "1"}}, {{"name": "2", "position": [200, 0, 0]}}]}},
    {{"name": "items", "children": [{{"name": "1", "components": {0}}},
                                    {{"name": "2", "position": [200, 0, 0], "components": {0}}}]}}]}})",
                                 kParts));
  const Handle<Node> first = board.Find("items/1"), second = board.Find("items/2");
  std::string moves;
  first->Get<MyUIDragItem>()->dragFinishDelegate = [&](const auto& to, const auto& from) {
    // The delegate gets the target's name first; the note is written as "from>to".
    moves += from + ">" + to;
  };
  RunFrames();

  // This ends 40 short of slot 2 and is out of reach, while {165, 45} further down counts although
  // it is about 57 away, so the reach is not a plain distance.
  Drag(first, {160, 0});
  // The item's panel is raised from 3 to 4 while it is away and drops back once it is home.
  EXPECT_EQ(first->Get<Panel>()->Depth(), 4);
  // Caught on its way back, it must not take that spot for its home.
  RunFrames(6);
  Tap(first);
  RunSeconds(0.5f);
  EXPECT_EQ(first->LocalPosition(), Vec3());
  EXPECT_EQ(first->Get<Panel>()->Depth(), 3);

  Drag(first, {165, 45});
  RunSeconds(0.5f);
  EXPECT_EQ(moves, "1>2");
  // The nodes trade names along with places, so that an item bears the name of the slot it lies
  // in.
  EXPECT_EQ(first->Name() + second->Name(), "21");
  EXPECT_EQ(first->LocalPosition(), Vec3(200, 0, 0));
  EXPECT_EQ(second->LocalPosition(), Vec3());
}

}  // namespace
