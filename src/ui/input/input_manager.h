#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bridge/script/lua_types.h"
#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

namespace platform {
struct Touch;
}

/// What the scripts can listen to. Polling never raises MulTouchBegin, TouchDebug and the key events.
NAMED_ENUM(InputEvent, TouchBegin, TouchMove, TouchHold, TouchEnd, Click, MulTouchBegin, MulTouchHold,
           MulTouchMove, MulTouchEnd, Scale, TouchDebug, KeyDown, KeyUp, KeyHold);

/// One of several touches.
struct MulTouchData {
  /// Its index among the frame's touches, not a finger's number.
  int32_t id = 0;
  float x = 0, y = 0;
};

/// Turns raw input into events for the scripts, every frame: touches on a phone, the mouse elsewhere. The
/// widgets see the same input, whatever happens here. Positions are screen pixels from the bottom left.
class InputManager : public Component {
 public:
  /// The single touch, or the pressed mouse.
  float MouseX = 0, MouseY = 0;
  /// The touches that were down in the last frame.
  int32_t MulTouchLen = 0;
  /// What the key and debug events carry when a script raises them.
  int32_t curKey = 0;
  std::vector<int32_t> curKeys;
  std::string touchDebugStr;

  /// On the node "InputManager"; both are made when missing.
  static InputManager& Instance();

  /// Listeners are called in this order. A change made during an event holds from the next one on.
  void AddHandle(InputEvent event, LuaFunction listener);
  /// Takes back the function's latest registration, if there is one.
  void RemoveHandle(InputEvent event, const LuaFunction& listener);
  /// Calls the listeners with the stored values; nothing when the event has none to carry yet.
  void Raise(InputEvent event);

  void OnFrameStep() override;

 private:
  using Listeners = std::vector<LuaFunction>;

  void PollTouches();
  void FollowTouch(const platform::Touch& touch);
  void FollowTouches(const std::vector<platform::Touch>& touches);
  void PollMouse();
  void MoveTo(Vec2 position);
  bool IsAtBegin() const;
  void Scale(float value);
  void Call(InputEvent event, lua::Arguments arguments);
  std::shared_ptr<const Listeners>& ListenersOf(InputEvent event) {
    return listeners_[static_cast<size_t>(event)];
  }

  /// A list is replaced, never changed, so that an event can walk it without making a copy.
  std::array<std::shared_ptr<const Listeners>, static_cast<size_t>(InputEvent::KeyHold) + 1> listeners_;
  Vec2 beginPosition_;
  float scaleValue_ = 0;
  /// Of the last frame that had more than one touch.
  std::vector<MulTouchData> touches_;
  bool hasSeenSeveral_ = false;
};
