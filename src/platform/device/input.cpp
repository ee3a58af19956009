/*
 * Turns the host's input events into a state that changes once a frame. InputFeed wraps each event
 * in a closure and queues it; in the Input phase BeginFrame clears the marks of the last frame and
 * applies the queue in order. An event that answers false stays in front and is tried again next
 * frame, so a quick press and release are seen in separate frames. The left mouse button goes
 * through the same touch functions as a finger.
 */
#include "platform/device/input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>

#include "platform/core/frame_phase.h"
#include "platform/core/per_run.h"

namespace platform {
namespace {

constexpr float kAxisPerPixel = 0.1f, kAxisPerNotch = 0.1f;
constexpr int kMouseFinger = 0;

/// Buttons or keys. Press and Release answer false when the change has to wait for the next frame.
template <class Code>
struct Switches {
  std::set<Code> held, pressed, released;

  bool ChangedThisFrame(Code code) const { return pressed.contains(code) || released.contains(code); }
  bool Press(Code code) {
    // Press, release and press again, queued together, take three frames: the release waits for
    // the first press, the second press for the release.
    if (ChangedThisFrame(code)) return false;
    held.insert(code);
    // Pressing a code that has been held since an earlier frame marks it as pressed again.
    pressed.insert(code);
    return true;
  }
  bool Release(Code code) {
    if (pressed.contains(code)) return false;
    // A release of something not held leaves no mark and does not hold up the queue.
    if (held.erase(code)) released.insert(code);
    return true;
  }
  void BeginFrame() {
    pressed.clear();
    released.clear();
  }
};

// A lifted touch stays listed for the rest of its frame; BeginFrame then removes it.
bool HasLifted(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

class InputState {
 public:
  /// Applies one event, or answers false to hold it and all later ones back until the next frame.
  using Change = std::function<bool(InputState&)>;

  InputState() {
    // The callback keeps this pointer, so the object must not move; PerRun holds it at one heap
    // address.
    EveryFrame(FramePhase::Input, [this] { BeginFrame(); });
  }

  bool PutDown(int fingerId, Vec2 position) {
    // A finger already down moves instead. One that lifted in this frame makes the event wait
    // until its old entry is gone, so an id is listed once at most.
    if (const Touch* touch = Find(fingerId)) return !HasLifted(*touch) && Move(fingerId, position);
    // Also true for an empty list. Further fingers that join one still down leave the pointer and
    // the button alone.
    if (std::ranges::all_of(touches, HasLifted)) {
      // Tested before anything changes, because a refused event runs again from its start.
      if (!buttons.Press(MouseButton::Left)) return false;
      pointerFinger_ = fingerId;
      // Set without MovePointer, so the jump to a new finger does not count as movement.
      pointer = position;
    }
    touches.push_back({fingerId, position});
    return true;
  }

  bool Move(int fingerId, Vec2 position) {
    Touch* touch = Find(fingerId);
    // Events for an unknown or lifted finger count as done; answering false would block the queue
    // behind them.
    if (!touch || HasLifted(*touch) || touch->position == position) return true;
    if (touch->phase == TouchPhase::Began) return false;
    touch->phase = TouchPhase::Moved;
    // Moves within a frame add up: from 10 to 14 to 20 gives a delta of 10.
    touch->delta += position - touch->position;
    touch->position = position;
    if (pointerFinger_ == fingerId) MovePointer(position);
    return true;
  }

  bool Lift(int fingerId, TouchPhase phase) {
    Touch* touch = Find(fingerId);
    if (!touch || HasLifted(*touch)) return true;
    // A touch that began or moved in this frame shows that phase until the next one, and lifts
    // then.
    if (touch->phase != TouchPhase::Stationary) return false;
    touch->phase = phase;
    if (pointerFinger_ == fingerId) {
      // Not refused here: a stationary finger went down, and pressed the button, in an earlier
      // frame.
      buttons.Release(MouseButton::Left);
      pointerFinger_.reset();
    }
    return true;
  }

  bool MoveMouse(Vec2 position) {
    if (mouseIsFinger) return Move(kMouseFinger, position);
    // Hovering waits out the frame of a click, so the pointer still shows where it happened.
    if (buttons.ChangedThisFrame(MouseButton::Left)) return false;
    MovePointer(position);
    return true;
  }

  std::deque<Change> waiting;
  std::vector<Touch> touches;
  Vec2 pointer, pointerDelta, wheel;
  bool mouseIsFinger = false;
  Switches<MouseButton> buttons;
  Switches<Key> keys;
  std::string typed;

 private:
  Touch* Find(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found != touches.end() ? &*found : nullptr;
  }

  void MovePointer(Vec2 position) {
    pointerDelta += position - pointer;
    pointer = position;
  }

  void BeginFrame() {
    // Must come before the loop, which overwrites the phases that HasLifted tests.
    std::erase_if(touches, HasLifted);
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.delta = {};
    }
    // These marks go before the queue runs, as its events look at them to decide whether to wait.
    pointerDelta = wheel = {};
    buttons.BeginFrame();
    keys.BeginFrame();
    typed.clear();
    while (!waiting.empty() && waiting.front()(*this)) waiting.pop_front();
  }

  std::optional<int> pointerFinger_;
};

InputState& State() { return PerRun<InputState>(); }

void Feed(InputState::Change change) { State().waiting.push_back(std::move(change)); }

}  // namespace

const std::vector<Touch>& Input::Touches() { return State().touches; }
Vec2 Input::PointerPosition() { return State().pointer; }
// A movement of 20 pixels in the frame reads as 2.
Vec2 Input::PointerAxes() { return State().pointerDelta * kAxisPerPixel; }
float Input::Wheel() { return State().wheel.y * kAxisPerNotch; }
float Input::SidewaysWheel() { return State().wheel.x * kAxisPerNotch; }
bool Input::IsHeld(MouseButton button) { return State().buttons.held.contains(button); }
bool Input::WasPressed(MouseButton button) { return State().buttons.pressed.contains(button); }
bool Input::WasReleased(MouseButton button) { return State().buttons.released.contains(button); }
bool Input::IsHeld(Key key) { return State().keys.held.contains(key); }
bool Input::WasPressed(Key key) { return State().keys.pressed.contains(key); }
bool Input::WasReleased(Key key) { return State().keys.released.contains(key); }
const std::string& Input::TypedText() { return State().typed; }

void InputFeed::FingerDown(int fingerId, Vec2 position) {
  Feed([=](InputState& state) { return state.PutDown(fingerId, position); });
}

void InputFeed::FingerMove(int fingerId, Vec2 position) {
  Feed([=](InputState& state) { return state.Move(fingerId, position); });
}

void InputFeed::FingerUp(int fingerId) {
  Feed([=](InputState& state) { return state.Lift(fingerId, TouchPhase::Ended); });
}

void InputFeed::FingerCancel(int fingerId) {
  Feed([=](InputState& state) { return state.Lift(fingerId, TouchPhase::Canceled); });
}

void InputFeed::PointerMove(Vec2 position) {
  Feed([=](InputState& state) { return state.MoveMouse(position); });
}

void InputFeed::ButtonDown(MouseButton button) {
  Feed([=](InputState& state) {
    if (button != MouseButton::Left) return state.buttons.Press(button);
    if (!state.PutDown(kMouseFinger, state.pointer)) return false;
    // The way to the spot that is pressed is no part of a drag.
    state.pointerDelta = {};
    // Reached once the press is accepted; from here on mouse moves drag the finger, until ButtonUp
    // ends it.
    state.mouseIsFinger = true;
    return true;
  });
}

void InputFeed::ButtonUp(MouseButton button) {
  Feed([=](InputState& state) {
    if (button != MouseButton::Left) return state.buttons.Release(button);
    if (!state.Lift(kMouseFinger, TouchPhase::Ended)) return false;
    state.mouseIsFinger = false;
    return true;
  });
}

void InputFeed::TurnWheel(float notches, float sideways) {
  Feed([=](InputState& state) {
    state.wheel += Vec2(sideways, notches);
    return true;
  });
}

// A frame has either typed text or one key press, so a text field sees them in the order they happened.
void InputFeed::KeyDown(Key key) {
  Feed([=](InputState& state) {
    // Press stands last because it changes the state, which must happen only when the other two
    // tests pass.
    return state.typed.empty() && state.keys.pressed.empty() && state.keys.Press(key);
  });
}

void InputFeed::KeyUp(Key key) {
  Feed([=](InputState& state) { return state.keys.Release(key); });
}

void InputFeed::Type(std::string_view text) {
  // Owns a copy, since the caller's text may be gone when the event is applied.
  Feed([text = std::string(text)](InputState& state) {
    if (!state.keys.pressed.empty()) return false;
    state.typed += text;
    return true;
  });
}

}  // namespace platform
