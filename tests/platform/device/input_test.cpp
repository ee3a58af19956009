/*
 * Checks how raw input events are spread over frames. The tests feed a burst of events through
 * InputFeed before running a frame, then step through the frames and read the state that Input
 * reports in each. Events that would hide one another, such as a press and its release, must come
 * out in separate frames and in their original order.
 */
#include "platform/device/input.h"

#include <fmt/core.h>

#include "support/platform/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Inputs : public EngineTest {
 protected:
  /// One line for each of the next frames: its touches, then "down" or "up" for the left button.
  std::vector<std::string> Watch(int frames) {
    std::vector<std::string> seen;
    while (std::ssize(seen) < frames) {
      // The frame has to run first, since that is when queued events become the state read below.
      RunFrames();
      std::string& line = seen.emplace_back();
      for (const Touch& touch : Input::Touches()) {
        line += fmt::format("{} {} {}+{};", touch.fingerId, EnumName(touch.phase), touch.position.x,
                            touch.delta.x);
      }
      if (Input::WasPressed(MouseButton::Left)) line += "down";
      if (Input::WasReleased(MouseButton::Left)) line += "up";
    }
    return seen;
  }
};

TEST_F(Inputs, AHastyMouseLosesNoPhase) {
  InputFeed::PointerMove({10, 0});
  InputFeed::ButtonDown(MouseButton::Left);
  InputFeed::PointerMove({12, 0});
  InputFeed::PointerMove({15, 0});
  InputFeed::ButtonUp(MouseButton::Left);
  InputFeed::PointerMove({40, 0});
  InputFeed::ButtonDown(MouseButton::Left);
  // The press at 10 ends the first frame's share; the moves to 12 and 15 merge into one step of 5;
  // the release gets its own frame, and so does the second press at 40. The fifth frame has no
  // events left.
  EXPECT_THAT(Watch(5), ElementsAre("0 Began 10+0;down", "0 Moved 15+5;", "0 Ended 15+0;up",
                                    "0 Began 40+0;down", "0 Stationary 40+0;"));
}

TEST_F(Inputs, OnlyTheFirstFingerIsThePointer) {
  InputFeed::FingerDown(7, {1, 0});
  InputFeed::FingerDown(3, {2, 0});
  InputFeed::FingerMove(3, {9, 0});
  InputFeed::FingerMove(7, {21, 0});
  // No finger 99 is down, so this must have no effect.
  InputFeed::FingerUp(99);
  EXPECT_THAT(Watch(2), ElementsAre("7 Began 1+0;3 Began 2+0;down", "7 Moved 21+20;3 Moved 9+7;"));
  EXPECT_EQ(Input::PointerPosition(), Vec2(21, 0));
  // The axes report a tenth of the movement in pixels: 20 becomes 2.
  EXPECT_FLOAT_EQ(Input::PointerAxes().x, 2);

  // Cancelling the pointer's finger releases the button, and finger 3, though still down, does not
  // take the pointer over.
  InputFeed::FingerCancel(7);
  EXPECT_THAT(Watch(2), ElementsAre("7 Canceled 21+0;3 Stationary 9+0;up", "3 Stationary 9+0;"));
}

TEST_F(Inputs, TextAndKeysKeepTheirOrderAndTheWheelLastsOneFrame) {
  InputFeed::TurnWheel(2);
  InputFeed::Type("a");
  InputFeed::Type("中");
  InputFeed::KeyDown(Key::Backspace);
  InputFeed::KeyDown(Key::Backspace);
  InputFeed::KeyUp(Key::Backspace);
  InputFeed::Type("b");
  std::string seen;
  float wheel = 0;
  for (int frame = 0; frame < 5; ++frame) {
    RunFrames();
    seen += (Input::WasPressed(Key::Backspace) ? "<" : "") + Input::TypedText() + "|";
    wheel += Input::Wheel();
  }
  // Text typed in a row shares a frame, but a key press starts a new one, and the repeated press
  // needs another. That gives "a中", two presses, "b" and an empty frame.
  EXPECT_EQ(seen, "a中|<|<|b||");
  // Two wheel steps count 0.1 each in a single frame; lasting into a second frame would double the
  // sum.
  EXPECT_FLOAT_EQ(wheel, 0.2f);
  EXPECT_FALSE(Input::IsHeld(Key::Backspace));
}

}  // namespace
}  // namespace platform
