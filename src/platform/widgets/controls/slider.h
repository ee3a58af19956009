#pragma once

#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/widgets/events/authored_calls.h"
#include "platform/widgets/events/pointer.h"

namespace platform {

class Widget;

NAMED_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// Shows a value of 0..1 as the drawn part of a widget. With a collider on its node the pointer sets
/// the value; without one it is a progress bar.
class Slider : public Component, public PointerHandler {
 public:
  struct MoveModel {
    float from, to, time;
  };

  /// At its full length. A filled sprite is filled; any other widget is shortened.
  Handle<Widget> foreground;
  /// Kept at the value's place.
  Handle<Node> thumb;
  SliderDirection direction = SliderDirection::LeftToRight;
  /// With two or more, the value is rounded to that many evenly spaced ones.
  int32_t steps = 0;
  Event<float> onChange;
  Event<> onDragFinished;
  /// The steps of ValueTo that have not started.
  std::vector<MoveModel> percent_list;

  float Value() const { return value_; }
  void SetValue(float value);
  /// Replaces all listeners of onChange.
  void SetOnChangeCallBack(std::function<void(float)> callback) { onChange.Set(std::move(callback)); }

  /// Animates the value over `time` seconds, running full and starting again at 0 `changeLevel` times.
  /// It waits behind an earlier animation. `view` is handed to WidgetHooks::sliderStep. Throws
  /// std::invalid_argument for a changeLevel above 65536.
  void ValueTo(const std::string& view, float from, float to, float time, float delay, int32_t changeLevel);
  /// Runs one step, and then ValueToEnd.
  void ValueToAction(const std::string& view, MoveModel step, float delay);
  /// Starts the next step, or reports the end.
  void ValueToEnd(const std::string& view);
  /// From the first step of an animation to the end of its last.
  bool IsRun() const { return isRunning_; }

  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;
  void DeclareFields(Fields& fields) override;
  void OnFieldsChanged() override { Show(); }
  void OnEnabled() override { Show(); }

 protected:
  virtual void Show();
  /// The pointer is at a fraction of the foreground's length; `grabs` at the press.
  virtual void FollowPointer(float fraction, bool grabs);
  /// Draws the foreground between two fractions of its length, and puts the thumb at a third.
  void ShowSpan(float begin, float end, float thumbAt);

 private:
  bool IsVertical() const;
  bool IsReversed() const;
  void TrackPointer(bool grabs);
  void StartNextStep(const std::string& view, float delay);
  void ReportStep(const std::string& view, std::optional<float> to);

  AuthoredCalls changeCalls_;
  float value_ = 1;
  bool isRunning_ = false;
};

/// A slider whose foreground is a bar that travels along the foreground's full length.
class ScrollBar : public Slider {
 public:
  /// The bar's share of the length.
  float BarSize() const { return barSize_; }
  void SetBarSize(float size);

 protected:
  void Show() override;
  void FollowPointer(float fraction, bool grabs) override;

 private:
  float barSize_ = 1;
  float grabOffset_ = 0;
};

}  // namespace platform
