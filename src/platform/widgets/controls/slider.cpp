/*
 * Turns a number from 0 to 1 into a drawn stretch of a widget and a thumb position, and a pointer
 * position back into the number. Pointer and animation both end in SetValue, which redraws and
 * tells the listeners only when the value has changed. An animation is a queue of steps in which
 * the end of one tween starts the next, and a running flag keeps a second request from starting a
 * chain of its own. The scroll bar shares all this but draws the value, and reads the pointer, in
 * its own way.
 */
#include "platform/widgets/controls/slider.h"

#include <stdexcept>
#include <string>

#include "platform/animation/tweens.h"
#include "platform/scene/fields.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_hooks.h"

namespace platform {
namespace {

/// More times than any bar is seen running full; a larger count is a script's mistake, and its steps
/// would take gigabytes.
constexpr int32_t kMostLevels = 1 << 16;

}  // namespace

void Slider::SetValue(float value) {
  // NaN has to go, because it never equals itself and would count as a change at every call.
  value = std::isnan(value) ? 0 : Clamp01(value);
  // With 5 steps, 0.3 becomes 1.2, rounds to 1 and gives 0.25. A single step is left out, as it
  // would divide by 0.
  if (steps > 1) value = std::round(value * static_cast<float>(steps - 1)) / static_cast<float>(steps - 1);
  // The comparison follows the rounding, so a drag within one step stays silent. It also ends the
  // recursion when a listener sets the same value again.
  if (std::exchange(value_, value) == value) return;
  Show();
  onChange(value);
  if (!IsDestroyed()) MakeCalls(changeCalls_, GetNode(), double{value_});
}

void Slider::ValueTo(const std::string& view, float from, float to, float time, float delay,
                     int32_t changeLevel) {
  if (changeLevel > kMostLevels) {
    throw std::invalid_argument("a bar runs full at most " + std::to_string(kMostLevels) + " times");
  }
  if (changeLevel <= 0) {
    percent_list.push_back({from, to, time});
  } else {
    // From 0.5 to 0.25 with a changeLevel of 2, the steps are 0.5 to 1, 0 to 1, and 0 to 0.25.
    percent_list.push_back({from, 1, 0});
    percent_list.insert(percent_list.end(), changeLevel - 1, {0, 1, 0});
    percent_list.push_back({0, to, 0});
    // The time is shared out by distance, for an even speed: the steps above cover 1.75, so a time
    // of 3.5 gives them 1, 2 and 0.5 seconds. The total is 0 when going from 1 to 0 with a
    // changeLevel of 1, hence the test before the division.
    const float total = 1 - from + static_cast<float>(changeLevel - 1) + to;
    for (MoveModel& step : percent_list) step.time = total > 0 ? (step.to - step.from) * time / total : 0;
  }
  // While a chain is running the new steps only wait in the list, where ValueToEnd finds them.
  if (!std::exchange(isRunning_, true)) StartNextStep(view, delay);
}

void Slider::ValueToAction(const std::string& view, MoveModel step, float delay) {
  // The hook called by ReportStep may destroy the slider, and so may a listener during the tween,
  // so each later use goes through this handle.
  const Handle<Slider> self = this;
  ReportStep(view, step.to);
  if (!self) return;
  const auto update = [self](float value) {
    if (self) self->SetValue(value);
  };
  const auto end = [self, view] {
    if (self) self->ValueToEnd(view);
  };
  Tweens::Value(GetNode(), step.from, step.to, update,
                {.time = step.time, .delay = delay, .onComplete = end});
}

void Slider::ValueToEnd(const std::string& view) {
  if (!percent_list.empty()) return StartNextStep(view, 0);
  // The flag is still set during this report, so a ValueTo made by the hook queues its steps and
  // starts no second chain.
  ReportStep(view, std::nullopt);
  // An animation that the report has just queued would otherwise wait for ever.
  if (!percent_list.empty() && !IsDestroyed()) return StartNextStep(view, 0);
  isRunning_ = false;
}

void Slider::StartNextStep(const std::string& view, float delay) {
  // The step is copied and removed before it runs, because the hook may add steps and so move the
  // vector's storage.
  const MoveModel step = percent_list.front();
  percent_list.erase(percent_list.begin());
  ValueToAction(view, step, delay);
}

void Slider::ReportStep(const std::string& view, std::optional<float> to) {
  try {
    if (const auto& hook = WidgetHooks::Get().sliderStep) hook(view, to);
  } catch (...) {
    // No step follows a failed report, so every later animation would wait for ever.
    percent_list.clear();
    isRunning_ = false;
    throw;
  }
}

void Slider::OnPress(bool pressed) {
  if (pressed) return TrackPointer(true);
  // A release counts as the end of a drag even if the pointer never moved.
  if (IsEnabled()) onDragFinished();
}

void Slider::OnDrag(Vec2) { TrackPointer(false); }

void Slider::DeclareFields(Fields& fields) {
  fields("value", value_)("foreground", foreground)("thumb", thumb)("direction", direction)("steps", steps);
  fields("onChange", changeCalls_);
}

void Slider::Show() {
  const Handle<Sprite> sprite = foreground.As<Sprite>();
  if (!sprite || sprite->type != SpriteType::Filled) return ShowSpan(0, value_, value_);
  // A radial sprite keeps its own fill settings; the others take theirs from `direction`.
  if (sprite->fillDirection != FillDirection::Radial) {
    sprite->fillDirection = IsVertical() ? FillDirection::Vertical : FillDirection::Horizontal;
    sprite->invertFill = IsReversed();
  }
  sprite->SetFillAmount(value_);
  // The fill amount already shortens the picture, so the region stays whole and only the thumb
  // follows the value.
  ShowSpan(0, 1, value_);
}

void Slider::FollowPointer(float fraction, bool) { SetValue(fraction); }

void Slider::ShowSpan(float begin, float end, float thumbAt) {
  if (!foreground) return;
  // Reversed, the span is mirrored: 0.2 to 0.5 is drawn from 0.5 to 0.8.
  const float low = IsReversed() ? 1 - end : begin;
  foreground->SetDrawRegion(IsVertical() ? Rect{0, low, 1, end - begin} : Rect{low, 0, end - begin, 1});
  if (!thumb || !thumb->Parent()) return;
  Vec3 place(0.5f, 0.5f, 0);
  // The bool serves as the index, 0 for x and 1 for y. The other axis stays at 0.5, in the middle
  // of the track.
  place[IsVertical()] = IsReversed() ? 1 - thumbAt : thumbAt;
  // Measured in the space of the thumb's parent, which is the one its local position refers to.
  const Bounds track = foreground->BoundsIn(*thumb->Parent());
  thumb->SetLocalPosition(track.min + track.Size() * place);
}

bool Slider::IsVertical() const {
  return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool Slider::IsReversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::TrackPointer(bool grabs) {
  const Pointer* pointer = EventCamera::CurrentPointer();
  if (!IsEnabled() || !foreground || !pointer || pointer->IsSideButton()) return;
  const Node& track = foreground->GetNode();
  const std::optional<Vec3> point = pointer->OnPlaneOf(track, pointer->position);
  if (!point) return;
  const Bounds bounds = foreground->LocalBounds();
  const int axis = IsVertical() ? 1 : 0;
  // On a track from -100 to 100, a pointer at 50 gives 0.75, or 0.25 when reversed. Beyond the
  // ends the fraction leaves 0..1, and SetValue clamps the result.
  const float fraction = (track.InverseTransformPoint(*point) - bounds.min)[axis] / bounds.Size()[axis];
  FollowPointer(IsReversed() ? 1 - fraction : fraction, grabs);
}

void ScrollBar::SetBarSize(float size) {
  size = Clamp01(size);
  if (std::exchange(barSize_, size) != size) Show();
}

void ScrollBar::Show() {
  // The bar's start travels only over the length that the bar leaves free. With a size of 0.2 and
  // a value of 0.5, it covers 0.4 to 0.6 and the thumb is at 0.5.
  const float begin = Value() * (1 - barSize_);
  ShowSpan(begin, begin + barSize_, begin + barSize_ / 2);
}

void ScrollBar::FollowPointer(float fraction, bool grabs) {
  // A bar of full length has no room to travel, and the division below would be by 0.
  if (barSize_ >= 1) return;
  if (grabs) {
    // The bar is held where it was pressed; a press beside it brings its middle there.
    grabOffset_ = fraction - Value() * (1 - barSize_);
    if (grabOffset_ < 0 || grabOffset_ > barSize_) grabOffset_ = barSize_ / 2;
  }
  // Undoes the formula in Show. A bar of 0.2 that starts at 0.4 and is pressed at 0.45 has an
  // offset of 0.05; dragged to 0.65 it starts at 0.6, which is a value of 0.75.
  SetValue((fraction - grabOffset_) / (1 - barSize_));
}

}  // namespace platform
