/*
 * Measures how long a press lasts and reports it either as a click at the release or as long-press
 * calls from the frame step. Both sides use the same real-time threshold, so one release never
 * gives both a click and the closing loop call.
 */
#include "ui/input/ui_long_press.h"

#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/widgets/events/event_listener.h"
#include "ui/sound/audio_manager.h"

using namespace platform;

void UILongPress::SetOnClickAndLongClick(Node& node, VoidDelegate onClick, BoolDelegate onLongPress,
                                         bool longPressLoop) {
  UILongPress& press = Get(node);
  press.onClick = std::move(onClick);
  press.onLongPress = std::move(onLongPress);
  press.longPressLoop = longPressLoop;
  if (const Handle<EventListener> listener = node.Get<EventListener>()) listener->Destroy();
}

bool UILongPress::IsHaveRunLongPress() const { return Clock::RealTime() - pressedAt_ >= LongClickDuration; }

void UILongPress::OnPress(bool pressed) {
  isPressed_ = pressed;
  if (pressed) {
    pressedAt_ = Clock::RealTime();
    // Starts the interval as already full, so the first loop call comes as soon as the press is
    // long.
    sinceRepeat_ = PreTimeRun;
    return;
  }
  // Before the handler, which may fail, and after it, since it may have set them again.
  isLock_ = false;
  ReportRelease();
  isPressed_ = isLock_ = false;
}

void UILongPress::ReportRelease() {
  if (IsHaveRunLongPress()) {
    // The handler runs from a local copy, since it may set new handlers while it is running.
    if (const BoolDelegate report = onLongPress; report && longPressLoop) report(GetNode(), false);
  } else if (const VoidDelegate click = onClick) {
    click(GetNode());
    Common::audio()->PlayOneShotMusic("UI/dianji", "ui");
  }
}

void UILongPress::DeclareFields(Fields& fields) {
  fields("LongClickDuration", LongClickDuration)("PreTimeRun", PreTimeRun)("longPressLoop", longPressLoop);
}

void UILongPress::OnFrameStep() {
  if (!(isPressed_ || isAuto_) || isLock_ || !IsHaveRunLongPress()) return;
  // With an interval of 0.01 and frames of 0.016 seconds, one frame fills the interval and the
  // next reports, so calls come every second frame.
  if (longPressLoop && sinceRepeat_ < PreTimeRun) {
    sinceRepeat_ += Clock::Delta();
    return;
  }
  if (longPressLoop) sinceRepeat_ = 0;
  if (const BoolDelegate report = onLongPress) report(GetNode(), isPressed_);
}
