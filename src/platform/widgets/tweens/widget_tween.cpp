/*
 * Advances a factor by the share of the duration that each frame covers, then hands it, shaped by
 * the curve, to Apply, which the concrete tween turns into a value of its node. OnFrameStep first
 * uses up the delay, then calls Advance and Show, and only then reports the end of a single run.
 */
#include "platform/widgets/tweens/widget_tween.h"

#include "platform/core/clock.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace platform {
namespace {

// A panel goes before a widget on the same node.
Handle<Element> FadedElement(const Node& node) {
  const Handle<Element> panel = node.Get<Panel>();
  return panel ? panel : node.Get<Element>();
}

}  // namespace

void WidgetTween::Play(bool forward) {
  isForward_ = forward;
  SetEnabled(true);
}

void WidgetTween::ResetToBeginning() {
  factor_ = isForward_ ? 0 : 1;
  waited_ = 0;
  Show();
}

void WidgetTween::DeclareFields(Fields& fields) {
  fields("style", style)("duration", duration)("delay", delay)("curve", curve);
  fields("ignoreTimeScale", ignoreTimeScale)("onFinished", finishCalls_);
}

void WidgetTween::OnFrameStep() {
  float seconds = ignoreTimeScale ? Clock::UnscaledDelta() : Clock::Delta();
  if (waited_ < delay) {
    waited_ += seconds;
    if (waited_ < delay) return;
    // Only the time beyond the delay counts: with a delay of 0.5 and 0.52 waited, the run starts
    // with 0.02.
    seconds = waited_ - delay;
  }
  const bool ended = Advance(seconds);
  Show();
  if (!ended) return;
  // Must come before the listeners, or it would stop a run that one of them starts.
  SetEnabled(false);
  onFinished();
  // A listener may have destroyed the tween, and with it the calls and the node to pass.
  if (!IsDestroyed()) MakeCalls(finishCalls_, GetNode());
}

void WidgetTween::Restart(float seconds) {
  style = PlayStyle::Once;
  duration = seconds;
  curve = {};
  delay = waited_ = factor_ = 0;
  PlayForward();
}

bool WidgetTween::Advance(float seconds) {
  const float step = duration > 0 ? seconds / duration : 1;
  // Measured along the playing direction, so that both directions share the tests below.
  float run = (isForward_ ? factor_ : 1 - factor_) + step;
  const bool ended = style == PlayStyle::Once && run >= 1;
  if (style == PlayStyle::Loop) run = Repeat(run, 1);
  if (style == PlayStyle::PingPong) {
    // Each end passed flips the direction. Forward from 0.9 with a step of 0.3, the run is 1.2:
    // the tween turns back and 0.2 of the way back is factor 0.8.
    if (Repeat(run, 2) >= 1) isForward_ = !isForward_;
    run = Repeat(run, 1);
  }
  SetFactor(isForward_ ? run : 1 - run);
  return ended;
}

void WidgetTween::Show() { Apply(curve.IsEmpty() ? factor_ : curve.Evaluate(factor_)); }

float AlphaTween::Value() const {
  const Handle<Element> element = FadedElement(GetNode());
  return element ? element->Alpha() : 1;
}

void AlphaTween::SetValue(float alpha) {
  if (const Handle<Element> element = FadedElement(GetNode())) element->SetAlpha(alpha);
}

Color ColorTween::Value() const {
  const Handle<Widget> widget = GetNode().Get<Widget>();
  return widget ? widget->GetColor() : Color();
}

void ColorTween::SetValue(const Color& color) {
  if (const Handle<Widget> widget = GetNode().Get<Widget>()) widget->SetColor(color);
}

}  // namespace platform
