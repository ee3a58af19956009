/*
 * Holds, taps and drags a single button and compares what its listeners report with short strings
 * of letters. Note makes a listener that adds its letter to heard, and Take returns the letters
 * and empties it, so that each check sees only what came since the last. Hold counts in frames, of
 * which 60 make a second, because the limits tested lie a frame apart.
 */
#include "platform/animation/animator.h"
#include "platform/widgets/events/event_listener.h"
#include "support/ui/control_test.h"
#include "ui/drag/ui_long_press_drag.h"
#include "ui/input/guide_event_listener.h"
#include "ui/input/spin_with_mouse.h"
#include "ui/input/ui_long_press.h"

using namespace platform;

namespace {

class Presses : public ControlTest {
 protected:
  auto Note(char letter) {
    return [this, letter](Handle<Node>) { heard += letter; };
  }
  /// "c" for a click, "L" for a long press, "l" for its end.
  UILongPress& Listen(bool loops) {
    UILongPress::SetOnClickAndLongClick(
        button, Note('c'), [this](Handle<Node>, bool held) { heard += held ? 'L' : 'l'; }, loops);
    return UILongPress::Get(button);
  }
  std::string Take() { return std::exchange(heard, {}); }
  /// The release comes that many frames after the press.
  std::string Hold(int frames) {
    finger.Press(At(0, 0));
    // One frame fewer than asked for, since the press and release account for the other.
    RunFrames(frames - 1);
    finger.Release();
    return Take();
  }

  Node& button = Show(R"({"components": [{"type": "Widget"}, {"type": "BoxCollider"}]})");
  std::string heard;
};

TEST_F(Presses, AHoldOfHalfASecondIsLong) {
  // No "x" turns up below: setting up the long press silences the click listener that was there
  // before.
  EventListener::Get(button).onClick.Add(Note('x'));
  UILongPress& press = Listen(true);
  // 30 frames are the half second: one frame less is a click, and from there on it is a long
  // press.
  EXPECT_EQ(Hold(29), "c");
  EXPECT_EQ(Hold(30), "l");
  // 0.04 seconds are 2.4 frames, so a repeat comes every third frame. The 9 frames after the first
  // 30 give three "L", and the release adds the "l".
  press.PreTimeRun = 0.04f;
  EXPECT_EQ(Hold(39), "LLLl");
}

TEST_F(Presses, WithoutTheLoopALongPressRepeatsUntilItIsLocked) {
  UILongPress& press = Listen(false);
  // Auto mode reports a long press per frame without a finger, here for two frames.
  press.SetAuto(true);
  RunFrames(2);
  press.SetAuto(false);
  RunFrames();
  EXPECT_EQ(Take(), "LL");

  // The lock swallows one whole hold, its click included. The next hold repeats once per frame
  // past the limit, and without the loop its end is not reported.
  press.Lock(true);
  EXPECT_EQ(Hold(40), "");
  EXPECT_EQ(Hold(33), "LLL");
}

TEST_F(Presses, AHoldLiftsACopyThatReportsWhereItIsDropped) {
  UILongPressDrag& drag = UILongPressDrag::Get(button);
  Vec3 dropped;
  drag.onClick = Note('c');
  drag.dragEnd = [&](Handle<Node>, Vec3 at) { dropped = root->InverseTransformPoint(at); };
  EXPECT_EQ(Hold(10), "c");

  finger.Press(At(0, 0));
  RunSeconds(0.5f);
  ASSERT_EQ(button.ChildCount(), 1);
  EXPECT_EQ(button.Child(0).LocalScale(), Vec3(0.35f));
  finger.MoveBy({120, -60}, 3);
  finger.Release();
  // The drop is reported in world space and turned back into the root's units, where it equals the
  // finger's move.
  EXPECT_THAT(dropped, IsNear({120, -60, 0}));
  // Once the hold has lifted the copy, the release is no click, and the copy is gone.
  EXPECT_EQ(Take(), "");
  EXPECT_EQ(button.ChildCount(), 0);
}

TEST_F(Presses, TheGuideHearsAReleaseOnlyAfterItsPress) {
  GuideEventListener& guide = GuideEventListener::Get(button);
  guide.onClick = Note('c');
  guide.onUp = Note('u');
  guide.onDragEnd = Note('e');
  // onUp is set already, but as long as onDown is not, the release goes unreported.
  EXPECT_EQ(Hold(1), "c");
  guide.onDown = Note('d');
  Drag(button, {200, 0});
  EXPECT_EQ(Take(), "deu");
}

TEST_F(Presses, AModelTurnsWithTheFingerAndPlaysItsClickStateOnce) {
  Node& model = Build(R"({"components": [{"type": "Animator", "controller": {"name": "hero", "states": {
    "idle02": {"length": 2}, "idle03": {"name": "patk011", "length": 0.5}}}}]})");
  const Animator& animator = *model.Get<Animator>();
  SpinWithMouse& spin = button.Add<SpinWithMouse>();
  spin.target = model;
  spin.isClick = true;

  Drag(button, {-40, 0});
  // Half a degree per unit, against the direction of the finger: -40 gives 20.
  EXPECT_NEAR(model.LocalEulerAngles().y, 20, 0.01f);
  EXPECT_EQ(animator.StateName(), "idle02");

  Tap(button);
  EXPECT_EQ(animator.StateName(), "idle03");
  // idle03 lasts 0.5 seconds. After 0.3 it is at 0.6 and a tap does not restart it; after 0.6 it
  // is over, and the next tap plays it from the start.
  RunSeconds(0.3f);
  Tap(button);
  EXPECT_GT(animator.NormalizedTime(), 0.6f);
  RunSeconds(0.3f);
  Tap(button);
  EXPECT_LT(animator.NormalizedTime(), 0.1f);
  spin.DefaultAnim();
  EXPECT_EQ(animator.StateName(), "idle02");
}

}  // namespace
