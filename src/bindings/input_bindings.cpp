/*
 * Exposes touch, pointer, wheel, mouse button, keyboard and typed-text state to Lua. The enums and
 * the Touch class are registered first, then an Input namespace whose getters and functions use
 * those types. No state is kept here: the values come from the platform's Input functions.
 */
#include "bindings/bindings.h"
#include "platform/device/input.h"
#include "platform/lua/binder.h"

using namespace platform;

void BindInput(lua::State& lua) {
  lua.Enum<TouchPhase>("TouchPhase");
  lua.Enum<MouseButton>("MouseButton");
  lua.Enum<Key>("Key");
  lua.Class<Touch>("Touch")
      .Field("fingerId", &Touch::fingerId)
      .Field("position", &Touch::position)
      .Field("delta", &Touch::delta)
      .Field("phase", &Touch::phase);
  // touchCount narrows the size of Touches() to int32_t, so two touches read as 2. pointerPosition
  // appends z = 0, turning (10, 20) into (10, 20, 0). IsHeld, WasPressed and WasReleased have
  // MouseButton and Key overloads; Overload picks one so that each can have its own Lua name.
  lua.Namespace("Input")
      .StaticProperty("touches", &Input::Touches)
      .StaticProperty("touchCount", [] { return static_cast<int32_t>(Input::Touches().size()); })
      .StaticProperty("pointerPosition", [] { return Vec3(Input::PointerPosition(), 0); })
      .StaticProperty("pointerAxes", &Input::PointerAxes)
      .StaticProperty("wheel", &Input::Wheel)
      .StaticProperty("typedText", &Input::TypedText)
      .Function("IsButtonHeld", lua::Overload<MouseButton>(&Input::IsHeld))
      .Function("WasButtonPressed", lua::Overload<MouseButton>(&Input::WasPressed))
      .Function("WasButtonReleased", lua::Overload<MouseButton>(&Input::WasReleased))
      .Function("IsKeyHeld", lua::Overload<Key>(&Input::IsHeld))
      .Function("WasKeyPressed", lua::Overload<Key>(&Input::WasPressed))
      .Function("WasKeyReleased", lua::Overload<Key>(&Input::WasReleased));
}
