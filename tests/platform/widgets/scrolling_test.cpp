/*
 * Drives scroll views, snapping and wrapped lists, a constrained panel target and a carousel,
 * mostly with simulated finger, wheel and bar input, and checks where things come to rest. The
 * fixture builds a view from JSON and keeps handles to it and its list; a test typically runs
 * frames, makes a gesture and reads the view's position two seconds later. Scrolling moves the
 * view's own node, so its local position is the scroll offset. Ten rows of 100 in a clip of 300
 * give a range from 0 to 700, the figure behind many expectations.
 */
#include "platform/device/input.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/events/event_listener.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scrolling/carousel.h"
#include "platform/widgets/scrolling/child_snap.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "platform/widgets/scrolling/wrap_content.h"
#include "platform/widgets/tweens/spring.h"
#include "platform/widgets/widget_hooks.h"
#include "support/platform/widget_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Scrolling : public WidgetTest {
 protected:
  /// A view of 300 x 300 in the middle of the screen, showing the start of a line of 100 x 100 items.
  void MakeList(int count, const std::string& viewFields = "", const std::string& listComponents = kColumn) {
    std::string items;
    for (int i = 0; i < count; ++i) {
      items += std::string(i > 0 ? "," : "") +
               R"({"components": [{"type": "Widget"}, {"type": "BoxCollider"}, {"type": "ScrollGrip"}]})";
    }
    // The clip reaches from -150 to 150, and the list sits at y 100 so that the first item spans
    // 50 to 150 and touches its upper edge. viewFields is pasted right after the type's value, so
    // a non-empty one has to begin with a comma.
    Node& node = Show(R"({"components": [{"type": "Panel", "clip": [300, 300]}, {"type": "ScrollView")" +
                      viewFields + R"(}], "children": [{"position": [0, 100, 0], "components": [)" +
                      listComponents + R"(], "children": [)" + items + "]}]}");
    view = node.Get<ScrollView>();
    list = node.Child(0);
  }
  /// Where the view comes to rest.
  Vec2 Rest() {
    // Two seconds give momentum and springs time to end, and the rounding lets tests compare with
    // whole numbers.
    RunSeconds(2);
    return glm::round(Vec2(view->GetNode().LocalPosition()));
  }

  static constexpr const char* kColumn = R"({"type": "Grid", "flow": "Vertical"})";
  Handle<ScrollView> view;
  Handle<Node> list;
};

TEST_F(Scrolling, TheContentFollowsTheFingerAndTheClipStays) {
  MakeList(10);
  int clicks = 0, finished = 0;
  EventListener::Get(list->Child(1)).onClick.Add([&](auto) { ++clicks; });
  view->onDragFinished.Add([&] { ++finished; });
  RunFrames();
  finger.Drag(At(0, 0), {30, 80});
  EXPECT_EQ(Rest(), Vec2(0, 80));
  // The node has moved by 80, yet the clip's centre is still at the origin: the panel makes up for
  // the movement of the node it sits on.
  EXPECT_LT(glm::length(view->GetPanel().WorldCenter()), 1e-5f);
  EXPECT_EQ(clicks, 0);
  // The drag began on this same item without counting as a click. The tap must count as one, and
  // must not report a second finished drag.
  Tap(list->Child(1));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(Scrolling, TheEffectDecidesWhatFollowsADrag) {
  const struct {
    std::string effect;
    bool glides, stretches;
  } cases[] = {{"None", false, false}, {"Momentum", true, false}, {"MomentumAndSpring", true, true}};
  for (const auto& [effect, glides, stretches] : cases) {
    SCOPED_TRACE(effect);
    MakeList(10, R"(, "dragEffect": ")" + effect + "\"");
    RunFrames();
    // The content already rests at its upper edge, so pulling down by 100 can move it only if the
    // effect stretches. Whatever the effect, letting go has to end at 0.
    finger.Press(At(0, 0));
    finger.MoveBy({0, -100}, 5);
    EXPECT_EQ(view->GetNode().LocalPosition().y < -10, stretches);
    finger.Release();
    EXPECT_EQ(Rest().y, 0);

    finger.Flick(At(0, 0), {0, 100});
    EXPECT_EQ(Rest().y > 150, glides);
    // The flick is longer than the whole range, so every effect ends at the far edge: 10 rows of
    // 100 less the 300 in view make 700.
    finger.Flick(At(0, -100), {0, 900});
    EXPECT_EQ(Rest().y, 700);
    view->GetNode().DestroyNow();
  }
}

TEST_F(Scrolling, LetsGoWhenThePressedItemDisappears) {
  MakeList(10);
  RunFrames();
  finger.Press(At(0, 0));
  finger.MoveBy({0, -100}, 5);
  // The press landed on item 1, whose middle is at y 0, and that item is gone before the finger
  // lifts. The view still has to end its drag and return to the edge.
  list->Child(1).SetActive(false);
  finger.Release();
  EXPECT_EQ(Rest().y, 0);
  EXPECT_FALSE(view->IsDragging());
}

TEST_F(Scrolling, TheWheelAndTheBarMoveTheViewAndTheBarFollows) {
  MakeList(10);
  Node& bar = Show(R"({"position": [200, 0, 0], "components": [
    {"type": "Widget", "size": [20, 300]}, {"type": "BoxCollider"}, {"type": "ScrollBar", "foreground": "."}]})");
  view->verticalScrollBar = bar.Get<ScrollBar>();
  RunFrames();
  InputFeed::PointerMove(At(0, 0));
  InputFeed::TurnWheel(-2);
  // Two notches move the content by 120, so one is worth 60. The bar then shows 120 of the 700
  // that can be scrolled, and its size is the visible share, 300 of 1000.
  EXPECT_EQ(Rest().y, 120);
  EXPECT_NEAR(view->verticalScrollBar->Value(), 120.f / 700, 0.001f);
  EXPECT_FLOAT_EQ(view->verticalScrollBar->BarSize(), 0.3f);

  view->ResetPosition();
  // The handle takes 0.3 of the 300 high bar, that is 90, and starts between 150 and 60, so a
  // press at 140 hits it. This leaves 210 of travel; pulling down by 105 is half of it and lands
  // at half of 700.
  finger.Drag(At(200, 140), {0, -105});
  EXPECT_EQ(Rest().y, 350);
}

TEST_F(Scrolling, JumpsToPlacesWithinTheContent) {
  MakeList(10);
  RunFrames();
  EXPECT_FALSE(view->IsContainsBounds());
  view->ResetLastPosition();
  EXPECT_EQ(Rest().y, 700);
  view->SetMyDragAmount(0, 0.5f);
  EXPECT_EQ(Rest().y, 350);
  // The distance counts from the start of the content and not from the present 350, or this would
  // end at 550. The next call asks for 900 and is held at 700.
  view->MoveTrueRelativeAndResetPosition({0, 200, 0});
  EXPECT_EQ(Rest().y, 200);
  view->MoveTrueRelativeAndResetPosition({0, 900, 0});
  EXPECT_EQ(Rest().y, 700);

  int steps = 0;
  view->OnSpringMove({0, 50, 0});
  // The spring component is there once OnSpringMove has been called, so the handler is attached
  // afterwards. More than ten steps show that the view glides there instead of jumping.
  view->GetNode().Get<PanelSpring>()->onDraged = [&] { ++steps; };
  EXPECT_EQ(Rest().y, 50);
  EXPECT_GT(steps, 10);
}

TEST_F(Scrolling, ContentThatFitsStaysWhereItIsPutUnlessToldOtherwise) {
  // Two items fill 200 of 300. Pulled down by 60 they span 90 to -110, still inside the clip, so
  // nothing draws them back unless one of the two settings is on.
  const std::pair<std::string, float> cases[] = {
      {"", -60}, {R"(, "IsComeTop": true)", 0}, {R"(, "disableDragIfFits": true)", 0}};
  for (const auto& [setting, y] : cases) {
    MakeList(2, setting);
    RunFrames();
    EXPECT_TRUE(view->IsContainsBounds());
    finger.Drag(At(0, 0), {0, -60});
    EXPECT_EQ(Rest().y, y) << setting;
    view->GetNode().DestroyNow();
  }
}

TEST_F(Scrolling, SnapsToTheNearestChildOrTurnsAPage) {
  MakeList(6, R"(, "movement": "Horizontal")", R"({"type": "Grid"}, {"type": "CenterOnChild"})");
  ChildSnap& snap = *list->Get<ChildSnap>();
  EXPECT_EQ(Rest().x, 0);
  const struct {
    float threshold, drag, rest;
  } steps[] = {{0, -40, 0}, {30, 40, 0}, {30, -40, -100}, {0, -170, -300}};
  for (const auto& [threshold, drag, rest] : steps) {
    snap.nextPageThreshold = threshold;
    finger.Drag(At(0, 100), {drag, 0});
    EXPECT_EQ(Rest().x, rest) << drag;
  }
  // At a standstill these 45 units would spring back.
  finger.Flick(At(0, 100), {-45, 0});
  EXPECT_EQ(Rest().x, -400);
  EXPECT_EQ(snap.CenteredObject().Get(), &list->Child(4));

  // There is no scroll view above this node, so the component reports that once and switches
  // itself off.
  Node& stray = Show(R"({"components": [{"type": "CenterOnChild"}]})");
  RunFrames();
  EXPECT_EQ(Logged("CenterOnChild requires ScrollView"), 1);
  EXPECT_FALSE(stray.Get<ChildSnap>()->IsEnabled());
}

TEST_F(Scrolling, MyPressEndsADragInASnappingViewWithoutAWord) {
  MakeList(6, "", R"({"type": "Grid", "flow": "Vertical"}, {"type": "CenterOnChild"})");
  Node& item = list->Child(1);
  // Without its grip the item no longer drives the view, so the two listeners pass press and drag
  // on by hand.
  item.Get<ScrollGrip>()->DestroyNow();
  EventListener::Get(item).onPress.Add([&](auto, bool pressed) { view->MyPress(pressed); });
  EventListener::Get(item).onDrag.Add([&](auto, auto) { view->Drag(); });
  view->onDragFinished.Add([] { ADD_FAILURE(); });
  const float start = Rest().y;
  Drag(item, {0, 30});
  RunFrames();
  EXPECT_FALSE(view->IsDragging());
  // Snapping would have undone the 30 units. Ending the drag through MyPress leaves the content
  // where it was dropped and does not call onDragFinished.
  EXPECT_EQ(Rest().y, start + 30);
}

TEST_F(Scrolling, APanelPullsATargetBackOverItsRectangle) {
  Node& window = Show(R"({"components": [{"type": "Panel", "clip": [300, 300]}], "children": [
    {"components": [{"type": "Widget", "size": [500, 100]}]}]})");
  Node& target = window.Child(0);
  for (const bool immediately : {true, false}) {
    target.SetLocalPosition({160, 130, 0});
    Bounds bounds = target.Get<Widget>()->BoundsIn(window);
    EXPECT_TRUE(window.Get<Panel>()->ConstrainTargetToBounds(target, bounds, immediately));
    // At x 160 the 500 wide target spans -90 to 410 and leaves a gap at the clip's left edge of
    // -150, so it must move by -60; its top at 180 must come down by 30. The immediate form also
    // updates the bounds passed in, while the gradual one leaves them at -90 and lets the target
    // travel afterwards.
    EXPECT_EQ(bounds.min.x, immediately ? -150 : -90);
    if (!immediately) RunSeconds(1);
    EXPECT_EQ(target.LocalPosition(), Vec3(100, 100, 0));
    bounds = target.Get<Widget>()->BoundsIn(window);
    EXPECT_FALSE(window.Get<Panel>()->ConstrainTargetToBounds(target, bounds, immediately));
  }
}

TEST_F(Scrolling, WrappedItemsCoverTheViewAfterAnyJump) {
  MakeList(5, "", R"({"type": "WrapContent", "maxIndex": 49})");
  std::map<uint64_t, int32_t> shown;
  list->Get<WrapContent>()->onInitializeItem = [&](Handle<Node> item, int32_t index) {
    // Keyed by item, so a reused item overwrites its earlier index and the map holds what each one
    // shows now.
    shown[item->Serial()] = index;
  };
  const auto indices = [&] {
    std::vector<int32_t> all;
    for (const auto& entry : shown) all.push_back(entry.second);
    return all;
  };
  RunFrames();
  EXPECT_THAT(indices(), ElementsAre(0, 1, 2, 3, 4));
  view->MoveRelative({0, 2000, 0});
  // No frame runs in between, so the items are refilled within MoveRelative itself. At offset 2000
  // index 21 lies at 100 + 2000 - 2100 = 0, the middle, with two items on either side. The next
  // jump would reach index 111 and is held at the last five, up to maxIndex 49.
  EXPECT_THAT(indices(), UnorderedElementsAre(19, 20, 21, 22, 23));
  view->MoveRelative({0, 9000, 0});
  EXPECT_THAT(indices(), UnorderedElementsAre(45, 46, 47, 48, 49));
}

TEST_F(Scrolling, ACarouselTurnsTheShortWayAndKeepsTheCentreInFront) {
  BuildTemplate("card",
                R"({"components": [{"type": "Widget"}, {"type": "BoxCollider"}, {"type": "CarouselItem"}]})");
  Node& node = Show(R"({"components": [{"type": "Carousel", "cellWidth": 100, "NowViewRuleType": "Artifact"}],
    "children": [{"template": "card"}, {"template": "card"}, {"template": "card"}, {"template": "card"}, {"template": "card"}]})");
  Carousel& carousel = *node.Get<Carousel>();
  std::vector<float> xs;
  WidgetHooks::Get().carouselPlacing = [&](CarouselItem&, const CarouselPlacement& at) {
    xs.push_back(std::round(at.x));
  };
  RunFrames();
  // The five cards form a ring: the last two stand at the left, at -200 and -100, instead of at
  // 300 and 400.
  EXPECT_THAT(xs, ElementsAre(0, 100, 200, -200, -100));

  Tap(node.Child(4));
  RunFrames(3);
  // Card 4 is one step to the left, so the ring turns right and card 0 moves to positive x. The
  // long way round would have taken it to the left.
  EXPECT_GT(node.Child(0).LocalPosition().x, 0);
  RunSeconds(1);
  EXPECT_NEAR(node.Child(4).LocalPosition().x, 0, 0.01f);
  EXPECT_NEAR(node.Child(0).LocalScale().x, 0.8f, 0.001f);
  EXPECT_GT(node.Child(4).Get<Widget>()->Depth(), node.Child(0).Get<Widget>()->Depth());

  // The drag covers 1.8 cells and settles on two, so the centre passes from card 4 over card 0 to
  // card 1.
  finger.Drag(At(0, 0), {-180, 0});
  EXPECT_EQ(carousel.CenteredItem(), node.Child(1).Get<CarouselItem>());
}

}  // namespace
}  // namespace platform
