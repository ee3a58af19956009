#pragma once

#include "platform/animation/curve.h"
#include "platform/scene/fields.h"
#include "platform/widgets/events/authored_calls.h"

namespace platform {

NAMED_ENUM(PlayStyle, Once, Loop, PingPong);

/// Moves a factor between 0 and 1 in its frame steps. It plays while it is enabled, so a new one plays
/// on its own, and it disables itself when a single run ends.
class WidgetTween : public Component {
 public:
  PlayStyle style = PlayStyle::Once;
  /// In seconds. The delay runs again whenever the tween is enabled.
  float duration = 1;
  float delay = 0;
  /// Shapes the factor; one without keys leaves it linear.
  Curve curve;
  bool ignoreTimeScale = true;
  /// After a single run, once the tween is disabled; a listener may start it again.
  Event<> onFinished;

  float Factor() const { return factor_; }
  /// Shows nothing until the next step.
  void SetFactor(float factor) { factor_ = Clamp01(factor); }

  /// Each goes on from the present factor.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  /// Goes back to where the present direction starts, and shows that.
  void ResetToBeginning();

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override { waited_ = 0; }
  void OnFrameStep() override;

 protected:
  /// Shows the value at a shaped factor, which may lie outside 0..1.
  virtual void Apply(float shaped) = 0;
  /// Starts a single linear run without delay.
  void Restart(float seconds);

 private:
  /// True when a single run has ended.
  bool Advance(float seconds);
  void Show();

  AuthoredCalls finishCalls_;
  float factor_ = 0;
  float waited_ = 0;
  bool isForward_ = true;
};

/// A tween of one value of its node. `Self` has `Value()` and `SetValue()`.
template <class Self, class T>
class TweenOf : public WidgetTween {
 public:
  T from, to;

  /// Runs the node's tween of this kind, added when missing, from the present value to `end`: once,
  /// linear and without delay. Its finish listeners stay.
  static Self& Begin(Node& node, float seconds, T end) {
    Self& tween = node.GetOrAdd<Self>();
    tween.from = tween.Value();
    tween.to = end;
    tween.Restart(seconds);
    return tween;
  }

  void DeclareFields(Fields& fields) override {
    WidgetTween::DeclareFields(fields);
    fields("from", from)("to", to);
  }

 protected:
  explicit TweenOf(T rest) : from(rest), to(rest) {}

  void Apply(float shaped) override {
    if constexpr (std::same_as<T, Color>) {
      static_cast<Self*>(this)->SetValue(Lerp(from, to, shaped));
    } else {
      static_cast<Self*>(this)->SetValue(from * (1 - shaped) + to * shaped);
    }
  }
};

class PositionTween : public TweenOf<PositionTween, Vec3> {
 public:
  PositionTween() : TweenOf({}) {}
  Vec3 Value() const { return GetNode().LocalPosition(); }
  void SetValue(Vec3 position) { GetNode().SetLocalPosition(position); }
};

/// Runs through the angles themselves, so it can turn more than half way round.
class RotationTween : public TweenOf<RotationTween, Vec3> {
 public:
  RotationTween() : TweenOf({}) {}
  Vec3 Value() const { return GetNode().LocalEulerAngles(); }
  void SetValue(Vec3 degrees) { GetNode().SetLocalEulerAngles(degrees); }
};

class ScaleTween : public TweenOf<ScaleTween, Vec3> {
 public:
  ScaleTween() : TweenOf(kOne) {}
  Vec3 Value() const { return GetNode().LocalScale(); }
  void SetValue(Vec3 scale) { GetNode().SetLocalScale(scale); }
};

/// Of the node's panel or widget.
class AlphaTween : public TweenOf<AlphaTween, float> {
 public:
  AlphaTween() : TweenOf(1) {}
  float Value() const;
  void SetValue(float alpha);
};

/// Of the node's widget.
class ColorTween : public TweenOf<ColorTween, Color> {
 public:
  ColorTween() : TweenOf({}) {}
  Color Value() const;
  void SetValue(const Color& color);
};

}  // namespace platform
