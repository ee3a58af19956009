/*
 * Pulls a wide map inside a clipped view and checks the offsets of the map and of a second layer
 * that follows at half its speed. The tests cover dragging, gliding, springing back, the hard edge
 * without a spring, and the mouse wheel. X is the map's offset from its centred start and the
 * value most checks use.
 */
#include "ui/drag/ui_muti_drag_object.h"

#include "platform/core/clock.h"
#include "platform/device/input.h"
#include "support/ui/control_test.h"

using namespace platform;

namespace {

/// A map that has 300 units to spare on either side of its view, and 360 while it is pulled.
class ParallaxDrag : public ControlTest {
 protected:
  // Members are initialised before this body runs, so the frames already see the whole view.
  ParallaxDrag() { RunFrames(); }

  float X() const { return map->LocalPosition().x; }

  // The spare room is half the difference in width: (1000 - 400) / 2 = 300 for the map and (1120 -
  // 400) / 2 = 360 for the slack.
  Node& view = Show(R"({"components": [{"type": "Panel", "clip": [400, 400]}], "children": [
    {"name": "far"},
    {"name": "map", "components": [{"type": "Widget", "size": [1000, 400]}, {"type": "BoxCollider"},
       {"type": "UIMutiDragObject", "target": ".", "restrictWithinPanel": true, "contentRectSpring": "slack",
        "addTarget": ["../far", ".."], "addScale": [0.5], "scrollWheelFactor": 20}],
     "children": [{"name": "slack", "components": [{"type": "Widget", "size": [1120, 400]}]},
       {"name": "city", "position": [0, 150, 0], "components": [{"type": "Widget", "depth": 1}, {"type": "BoxCollider"},
          {"type": "UIDragMutiObject", "DragObject": ".."}]}]}]})");
  // Must stay below view, from which these handles are found.
  Handle<Node> map = view.Find("map"), far = view.Find("far");
  Handle<UIMutiDragObject> drag = map->Get<UIMutiDragObject>();
};

TEST_F(ParallaxDrag, LayersKeepStepThroughDragGlideAndSpring) {
  // The finger lands on the city, which hands its drag on to the map. The first 20 units only
  // start the drag, and the 160 after them count in full. The map is as high as the view, so it
  // does not move vertically.
  finger.Press(At(0, 150));
  finger.MoveBy({20, 20});
  EXPECT_EQ(X(), 0);
  finger.MoveBy({160, 40}, 4);
  EXPECT_EQ(map->LocalPosition(), Vec3(160, 0, 0));
  finger.Release();

  float farthest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames();
    ASSERT_EQ(far->LocalPosition(), map->LocalPosition() * 0.5f) << frame;
    farthest = std::max(farthest, X());
  }
  // The glide has to overshoot the edge at 300 before the spring brings it back.
  EXPECT_GT(farthest, 300);
  EXPECT_NEAR(X(), 300, 0.01f);
}

TEST_F(ParallaxDrag, APullEndsAtTheSlackAndSpringsBackEvenFromRest) {
  finger.Press(At(190, 0));
  finger.MoveBy({-450, 0}, 45);
  // While the finger holds on, the map rests at the slack's limit; it springs back to 300 only
  // after the release.
  RunSeconds(3);
  EXPECT_NEAR(X(), -360, 0.01f);
  finger.Release();
  RunSeconds(2);
  EXPECT_NEAR(X(), -300, 0.01f);
}

TEST_F(ParallaxDrag, WithoutTheSpringTheEdgeIsHardAndAFrozenGameTakesNoPress) {
  drag->dragEffect = DragEffect::None;
  // So slow a clock already counts as frozen and the press is ignored, whereas a scale of exactly
  // 0 below lets the flick through. It then stops at 300, short of the slack's 360.
  Clock::SetScale(0.005f);
  finger.Flick(At(190, 0), {-450, 0});
  EXPECT_EQ(X(), 0);
  Clock::SetScale(0);
  finger.Flick(At(190, 0), {-450, 0});
  EXPECT_EQ(X(), -300);
}

TEST_F(ParallaxDrag, TheWheelPushesOnFromWhereAScriptHasSentTheTarget) {
  drag->SetPostion(-200);
  RunSeconds(2);
  EXPECT_EQ(X(), -200);
  EXPECT_EQ(Logged("-200偏移"), 1);

  InputFeed::PointerMove(At(0, 0));
  InputFeed::TurnWheel(1);
  RunFrames(2);
  // One notch moves the map by less than 20 in two frames, counted from the -200 set by the
  // script.
  EXPECT_GT(X(), -200);
  EXPECT_LT(X(), -180);
}

}  // namespace
