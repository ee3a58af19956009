/*
 * Polls the platform's input once a frame and turns it into events for script listeners. The frame
 * step follows either the touches or the mouse. Both paths first store the position, touch list or
 * scale in members and then call Raise, which builds the listeners' arguments from those members,
 * so storing must come before raising. Scripts can call Raise directly and then get whatever was
 * stored last.
 */
#include "ui/input/input_manager.h"

#include <algorithm>

#include "platform/core/per_run.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

constexpr char kNodeName[] = "InputManager";
/// Pixels that two fingers spread for a scale value of 1.
constexpr float kPinchUnit = 50;

Handle<InputManager> instance;
const ResetEachRun reset(instance);

// Reads the first two touches only, so callers must pass at least two; a third finger does not
// affect the scale.
float Spread(const std::vector<MulTouchData>& touches) {
  return glm::distance(Vec2(touches[0].x, touches[0].y), Vec2(touches[1].x, touches[1].y));
}

}  // namespace

InputManager& InputManager::Instance() {
  if (!instance) {
    const Handle<Node> found = Scenes::FindNode(kNodeName);
    instance = (found ? *found : Node::Create(kNodeName)).GetOrAdd<InputManager>();
  }
  return *instance;
}

void InputManager::AddHandle(InputEvent event, LuaFunction listener) {
  // Empty functions are dropped here, so Call can run every entry without a check.
  if (!listener) return;
  auto& listeners = ListenersOf(event);
  // The copy leaves the old list untouched for an event that is still walking it.
  Listeners changed = listeners ? *listeners : Listeners();
  changed.push_back(std::move(listener));
  listeners = std::make_shared<Listeners>(std::move(changed));
}

void InputManager::RemoveHandle(InputEvent event, const LuaFunction& listener) {
  auto& listeners = ListenersOf(event);
  Listeners changed = listeners ? *listeners : Listeners();
  // Searches from the back: of the registrations A, B, A it is the last A that goes.
  const auto latest = std::find(changed.rbegin(), changed.rend(), listener);
  if (latest == changed.rend()) return;
  // A reverse iterator's base lies one past its element: for the match at index 2 it is 3, and
  // prev leads back to 2.
  changed.erase(std::prev(latest.base()));
  listeners = std::make_shared<Listeners>(std::move(changed));
}

void InputManager::OnFrameStep() { Device::IsMobile() ? PollTouches() : PollMouse(); }

void InputManager::PollTouches() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() == 1) return FollowTouch(touches.front());
  if (touches.size() > 1) return FollowTouches(touches);
  // The exchange lets this fire once, not in every idle frame. A single touch also sets the count
  // to 1, so a plain tap is followed by MulTouchEnd too.
  if (std::exchange(MulTouchLen, 0) > 0) Raise(InputEvent::MulTouchEnd);
}

void InputManager::FollowTouch(const Touch& touch) {
  MulTouchLen = 1;
  MoveTo(touch.position);
  switch (touch.phase) {
    case TouchPhase::Began: beginPosition_ = touch.position; return Raise(InputEvent::TouchBegin);
    case TouchPhase::Moved: return Raise(InputEvent::TouchMove);
    case TouchPhase::Stationary: return Raise(InputEvent::TouchHold);
    case TouchPhase::Ended:
      // On this path TouchEnd comes before Click, while PollMouse raises Click first.
      Raise(InputEvent::TouchEnd);
      if (IsAtBegin()) Raise(InputEvent::Click);
      return;
    case TouchPhase::Canceled: return;
  }
}

void InputManager::FollowTouches(const std::vector<Touch>& touches) {
  // Moving the old list out empties the member for the new touches and keeps the old places for
  // the spread comparison below.
  const std::vector<MulTouchData> before = std::exchange(touches_, {});
  hasSeenSeveral_ = true;
  bool hasMoved = false;
  for (int32_t i = 0; i < std::ssize(touches); ++i) {
    const Touch& touch = touches[i];
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
    // Lifted touches are skipped but still counted by the index, so ids can have gaps: if touch 0
    // has ended, the list starts with id 1.
    touches_.push_back({i, touch.position.x, touch.position.y});
    hasMoved |= touch.phase == TouchPhase::Moved;
  }
  MulTouchLen = static_cast<int32_t>(touches_.size());
  if (MulTouchLen < 2) return;

  Raise(hasMoved ? InputEvent::MulTouchMove : InputEvent::MulTouchHold);
  // Fingers going from 100 to 150 pixels apart give (150 - 100) / 50 = 1, and closing gives a
  // negative value. An unchanged distance gives 0, which Raise drops.
  if (hasMoved && before.size() >= 2) Scale((Spread(touches_) - Spread(before)) / kPinchUnit);
}

void InputManager::PollMouse() {
  const Vec2 position = Input::PointerPosition();
  if (Input::WasPressed(MouseButton::Left)) {
    MoveTo(beginPosition_ = position);
    Raise(InputEvent::TouchBegin);
  } else if (Input::WasReleased(MouseButton::Left)) {
    MoveTo(position);
    if (IsAtBegin()) Raise(InputEvent::Click);
    Raise(InputEvent::TouchEnd);
  } else if (Input::IsHeld(MouseButton::Left)) {
    // Must be compared before MoveTo overwrites the stored position, or every held frame would
    // count as a hold.
    const bool hasMoved = position != Vec2(MouseX, MouseY);
    MoveTo(position);
    Raise(hasMoved ? InputEvent::TouchMove : InputEvent::TouchHold);
  }
  if (Input::Wheel() != 0) Scale(Input::Wheel());
}

void InputManager::Scale(float value) {
  scaleValue_ = value;
  Raise(InputEvent::Scale);
}

void InputManager::MoveTo(Vec2 position) {
  MouseX = position.x;
  MouseY = position.y;
}

// Compares the end points only, so a press that wanders off and comes back still clicks. Ending at
// (0.5, 0.5) from the start is about 0.71 pixels and counts; a whole pixel does not.
bool InputManager::IsAtBegin() const { return glm::distance(Vec2(MouseX, MouseY), beginPosition_) < 1; }

void InputManager::Raise(InputEvent event) {
  switch (event) {
    case InputEvent::TouchBegin:
    case InputEvent::TouchMove:
    case InputEvent::TouchHold:
    case InputEvent::TouchEnd:
    case InputEvent::Click: return Call(event, {MouseX, MouseY});
    case InputEvent::MulTouchBegin:
    case InputEvent::MulTouchHold:
    case InputEvent::MulTouchMove:
      if (hasSeenSeveral_) Call(event, {MulTouchLen, touches_});
      return;
    case InputEvent::MulTouchEnd: return Call(event, {});
    case InputEvent::Scale:
      if (scaleValue_ != 0) Call(event, {scaleValue_});
      return;
    case InputEvent::TouchDebug: return Call(event, {touchDebugStr});
    case InputEvent::KeyDown:
    case InputEvent::KeyUp: return Call(event, {curKey});
    case InputEvent::KeyHold:
      if (!curKeys.empty()) Call(event, {curKeys});
      return;
  }
}

void InputManager::Call(InputEvent event, lua::Arguments arguments) {
  // This pointer keeps the list alive while a listener adds or removes handlers, which replaces
  // the member's list in the middle of the loop.
  const std::shared_ptr<const Listeners> listeners = ListenersOf(event);
  if (!listeners) return;
  for (const LuaFunction& listener : *listeners) listener.CallWith(arguments);
}
