/*
 * Drives a node's position, scale and alpha from curves, measured against a start moment in real
 * time, then switches itself off and reports the end.
 */
#include "ui/widgets/brenvo_tween_anim.h"

#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/widgets/widget.h"

void BrenvoTweenAnim::DeclareFields(Fields& fields) {
  fields("offsetCurve", offsetCurve)("alphaCurve", alphaCurve)("scaleCurve", scaleCurve);
  fields("delay", delay)("duration", duration);
}

// The delay moves the start into the future: with 0.5, the curves are first read at about -0.5.
void BrenvoTweenAnim::OnStarted() { movementStart_ = platform::Clock::RealTime() + delay; }

void BrenvoTweenAnim::OnFrameStep() {
  const auto time = static_cast<float>(platform::Clock::RealTime() - movementStart_);
  if (!offsetCurve.IsEmpty()) GetNode().SetLocalPosition({0, offsetCurve.Evaluate(time), 0});
  if (!scaleCurve.IsEmpty()) GetNode().SetLocalScale(Vec3(scaleCurve.Evaluate(time)));
  const auto widget = GetNode().Get<platform::Widget>();
  if (widget && !alphaCurve.IsEmpty()) widget->SetAlpha(alphaCurve.Evaluate(time));
  if (time <= duration) return;
  SetEnabled(false);
  // The handler runs from a copy and after the switch-off, so it may replace AnimEnd or enable the
  // component again.
  if (const Action onEnd = AnimEnd) onEnd();
}
