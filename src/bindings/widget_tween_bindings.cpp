/*
 * Publishes the widget tweens and springs to Lua. The members that the concrete classes have in
 * common are bound by two function templates, so BindWidgetTweens mostly lists types and names.
 */
#include "bindings/bindings.h"
#include "platform/lua/binder.h"
#include "platform/widgets/tweens/spring.h"
#include "platform/widgets/tweens/widget_tween.h"

using namespace platform;

namespace {

// T must provide Begin, from, to, Value and SetValue, or the instantiation does not compile. Play,
// `duration` and the like come from the base WidgetTween.
template <class T>
void BindTween(lua::State& lua, std::string_view name) {
  lua.Class<T, WidgetTween>(name)
      .Function("Begin", &T::Begin)
      .Field("from", &T::from)
      .Field("to", &T::to)
      .Property("value", &T::Value, &T::SetValue);
}

// Returns the binder so that the caller can chain what only one spring has, as NodeSpring does
// with `ignoreTimeScale`. No base is named, so nothing is inherited from WidgetTween.
template <class T>
lua::ClassBinder<T> BindSpring(lua::State& lua, std::string_view name) {
  return lua.Class<T>(name)
      .Function("Begin", &T::Begin)
      .Function("Stop", &T::Stop)
      .Field("target", &T::target)
      .Field("strength", &T::strength);
}

}  // namespace

void BindWidgetTweens(lua::State& lua) {
  lua.Enum<PlayStyle>("PlayStyle");
  // Registered before the BindTween calls, which name it as their base.
  lua.Class<WidgetTween>("WidgetTween")
      .Field("style", &WidgetTween::style)
      .Field("duration", &WidgetTween::duration)
      .Field("delay", &WidgetTween::delay)
      .Field("ignoreTimeScale", &WidgetTween::ignoreTimeScale)
      .Property("factor", &WidgetTween::Factor, &WidgetTween::SetFactor)
      .Event("onFinished", &WidgetTween::onFinished)
      .Method("Play", &WidgetTween::Play)
      .Method("PlayForward", &WidgetTween::PlayForward)
      .Method("PlayReverse", &WidgetTween::PlayReverse)
      .Method("ResetToBeginning", &WidgetTween::ResetToBeginning);

  BindTween<PositionTween>(lua, "PositionTween");
  BindTween<RotationTween>(lua, "RotationTween");
  BindTween<ScaleTween>(lua, "ScaleTween");
  BindTween<AlphaTween>(lua, "AlphaTween");
  BindTween<ColorTween>(lua, "ColorTween");

  BindSpring<NodeSpring>(lua, "NodeSpring").Field("ignoreTimeScale", &NodeSpring::ignoreTimeScale);
  BindSpring<PanelSpring>(lua, "PanelSpring")
      .Field("onFinished", &PanelSpring::onFinished)
      .Field("onDraged", &PanelSpring::onDraged);
}
