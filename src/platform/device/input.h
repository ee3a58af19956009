#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/math.h"

namespace platform {

NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);
NAMED_ENUM(MouseButton, Left, Right, Middle);
/// Escape is the phone's back key.
NAMED_ENUM(Key, Backspace = 8, Return = 13, Escape = 27, Delete = 127, Right = 275, Left, Home = 278, End);

/// Positions are screen pixels from the bottom left.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 delta;  ///< Since the frame before.
  TouchPhase phase = TouchPhase::Began;
};

/// What the player does, fixed for the length of a frame. The first finger down is also the pointer and
/// its left button.
namespace Input {

/// In the order they came down. A finger is listed for the last time in the frame it ends.
const std::vector<Touch>& Touches();

Vec2 PointerPosition();
/// The pointer's movement in this frame, in tenths of its pixels.
Vec2 PointerAxes();
/// 0.1 for each notch away from the player.
float Wheel();
/// 0.1 for each notch to the right.
float SidewaysWheel();

bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);

bool IsHeld(Key key);
/// Also when a held editing key repeats.
bool WasPressed(Key key);
bool WasReleased(Key key);
/// What was typed for this frame, in UTF-8.
const std::string& TypedText();

}  // namespace Input

/// The door for the window and for tests. Events show from the next frame on and keep their order. None
/// is lost: what would hide an earlier one, such as the lift of a finger that has just come down, waits
/// a frame.
namespace InputFeed {

void FingerDown(int fingerId, Vec2 position);
void FingerMove(int fingerId, Vec2 position);
void FingerUp(int fingerId);
void FingerCancel(int fingerId);

/// The mouse. While its left button is down it is finger 0.
void PointerMove(Vec2 position);
void ButtonDown(MouseButton button);
void ButtonUp(MouseButton button);
void TurnWheel(float notches, float sideways = 0);

void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string_view text);

}  // namespace InputFeed
}  // namespace platform
