/*
 * Starts, configures and stops the position, alpha and scale tweens of a node. Most starters go
 * through Begin, which sets up the tween, and then through CallAtFinish, which attaches the script
 * callback. AddTweenScale fills in a fresh tween by hand instead.
 */
#include "ui/util/tweens.h"

#include "platform/widgets/tweens/widget_tween.h"

using platform::AlphaTween;
using platform::PlayStyle;
using platform::PositionTween;
using platform::ScaleTween;
using platform::WidgetTween;

namespace Corvane::Util {
namespace {

template <class Tween, class T>
Tween& Begin(Node& node, T from, T to, float seconds, float delay = 0, PlayStyle style = PlayStyle::Once) {
  // The tween may be a reused one, so delay and style are written even at their defaults.
  // Otherwise the PingPong of StartTweenPositionAnim would carry over into a later
  // AddTweenPosition on the same node.
  Tween& tween = Tween::Begin(node, seconds, to);
  tween.from = from;
  tween.delay = delay;
  tween.style = style;
  return tween;
}

void CallAtFinish(WidgetTween& tween, LuaFunction func, LuaValue param) {
  if (!func) return;
  // The function and its parameter move into the handler, which keeps both until the finish.
  // AddOnce stops a looping or reused tween from calling it again at later finishes.
  tween.onFinished.AddOnce([func = std::move(func), param = std::move(param)] { func.CallLittleGC(param); });
}

}  // namespace

void AddTweenPosition(Node& go, Vec3 from, Vec3 to, float time, LuaFunction func, LuaValue param) {
  CallAtFinish(Begin<PositionTween>(go, from, to, time), std::move(func), std::move(param));
}

void AddTweenAlpha(Node& go, float from, float to, float time, float delay, LuaFunction func,
                   LuaValue param) {
  CallAtFinish(Begin<AlphaTween>(go, from, to, time, delay), std::move(func), std::move(param));
}

void AddTweenAlpha(Node& go, float from, float to, float time, LuaFunction func, LuaValue param,
                   int32_t style) {
  CallAtFinish(Begin<AlphaTween>(go, from, to, time, 0, PlayStyle{style}), std::move(func), std::move(param));
}

void AddTweenScale(Node& go, Vec3 from, Vec3 to, float time, LuaFunction func, LuaValue param) {
  // Delay and style are not set here, so they keep the values of a newly added tween.
  ScaleTween& tween = go.Add<ScaleTween>();
  tween.from = from;
  tween.to = to;
  tween.duration = time;
  CallAtFinish(tween, std::move(func), std::move(param));
}

void StartTweenScaleAnim(Node& obj, float duration, Vec3 from, Vec3 to, float delay_time, LuaFunction func) {
  CallAtFinish(Begin<ScaleTween>(obj, from, to, duration, delay_time), std::move(func),
               Handle<platform::Object>(obj));
}

void StartTweenPositionAnim(Node& obj, float duration, Vec3 from, Vec3 to, float delay_time) {
  Begin<PositionTween>(obj, from, to, duration, delay_time, PlayStyle::PingPong);
}

void EndTweenPositionAnim(Node& obj) {
  // The node stays where the tween had brought it; DisableTweenAlpha, by contrast, puts the start
  // value back.
  if (const auto tween = obj.Get<PositionTween>()) tween->SetEnabled(false);
}

void DisableTweenAlpha(Node& go) {
  const auto tween = go.Get<AlphaTween>();
  if (!tween) return;
  // The start value is applied directly, since a disabled tween will no longer update the alpha.
  tween->SetValue(tween->from);
  tween->SetEnabled(false);
}

}  // namespace Corvane::Util
