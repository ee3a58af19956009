/*
 * Publishes the toolkit's event, button, slider, text input, popup list and drag-and-drop classes
 * to Lua. BindWidgetControls is the way in: it passes one Lua state through four local helpers and
 * then registers the drag item itself. Each helper chains calls on a class binder, pairing a name
 * for scripts with a C++ member or a small lambda. Nothing is kept here between calls, as the
 * results go into the Lua state. Scripts depend on the quoted names, so a C++ member can be
 * renamed without touching them, but a changed string breaks its users.
 */
#include "bindings/bindings.h"
#include "platform/lua/binder.h"
#include "platform/render/camera.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/drag_drop.h"
#include "platform/widgets/controls/popup_list.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/controls/toggle.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/events/event_listener.h"
#include "platform/widgets/label.h"

using namespace platform;

namespace {

void BindEvents(lua::State& lua) {
  // These properties have a getter and no setter, so scripts cannot assign to them. The lambdas
  // return by value, so what a script receives is a copy of the member.
  lua.Class<Pointer>("Pointer")
      .Property("id", [](Pointer& pointer) { return pointer.id; })
      .Property("position", [](Pointer& pointer) { return pointer.position; })
      .Property("delta", [](Pointer& pointer) { return pointer.delta; })
      .Property("totalDelta", [](Pointer& pointer) { return pointer.totalDelta; })
      .Property("pressed", [](Pointer& pointer) { return pointer.pressed; })
      .Property("hovered", [](Pointer& pointer) { return pointer.hovered; });

  // `selected` is the one static property here with a setter, so assigning to it runs
  // EventCamera::Select. The other static ones can only be read.
  lua.Class<EventCamera>("EventCamera")
      .Field("eventMask", &EventCamera::eventMask)
      .Property("camera", &EventCamera::GetCamera)
      .Function("All", &EventCamera::All)
      .StaticProperty("currentPointer",
                      [] {
                        // A null pointer becomes an empty optional instead of being dereferenced.
                        // Otherwise the Pointer is copied, so a script that stores
                        // `currentPointer` keeps the values of that moment and must read the
                        // property again to see later ones.
                        const Pointer* pointer = EventCamera::CurrentPointer();
                        return pointer ? std::optional(*pointer) : std::nullopt;
                      })
      .StaticProperty("currentCamera", &EventCamera::CurrentCamera)
      .StaticProperty("hoveredNode", &EventCamera::HoveredNode)
      .StaticProperty("lastScreenPosition", &EventCamera::LastScreenPosition)
      .StaticProperty("lastWorldPosition", &EventCamera::LastWorldPosition)
      .StaticProperty("selected", &EventCamera::Selected, &EventCamera::Select)
      .Function("Pick", &EventCamera::Pick)
      .Function("IsOverInterface", &EventCamera::IsOverInterface);

  lua.Class<EventListener>("EventListener")
      .Function("Get", &EventListener::Get)
      .Event("onClick", &EventListener::onClick)
      .Event("onPress", &EventListener::onPress)
      .Event("onSelect", &EventListener::onSelect)
      .Event("onDragStart", &EventListener::onDragStart)
      .Event("onDrag", &EventListener::onDrag)
      .Event("onDragEnd", &EventListener::onDragEnd)
      .Event("onScroll", &EventListener::onScroll);
}

void BindButtons(lua::State& lua) {
  // Assigning `usable` runs SetUsable, while the target and the two tints are bound as plain
  // fields with no setter in between. Work that must follow a change of tint would need a Property
  // instead.
  lua.Class<Button>("Button")
      .Property("usable", &Button::IsUsable, &Button::SetUsable)
      .Field("target", &Button::target)
      .Field("pressedTint", &Button::pressedTint)
      .Field("disabledTint", &Button::disabledTint)
      .Event("onClick", &Button::onClick);

  // Four names share the getter Toggle::Value and differ only in their setter. Reading `value` or
  // `valueRightNow` gives the same result, but the name on the left of an assignment picks the C++
  // call: `toggle.setValueReset = true` runs SetValueReset, not SetValue.
  lua.Class<Toggle>("Toggle")
      .Property("value", &Toggle::Value, &Toggle::SetValue)
      .Property("setValueReset", &Toggle::Value, &Toggle::SetValueReset)
      .Property("valueRightNow", &Toggle::Value, &Toggle::SetValueRightNow)
      .Property("valueDisposStartsActive", &Toggle::Value, &Toggle::SetValueDisposStartsActive)
      .Method("CheckStartsActive", &Toggle::CheckStartsActive)
      .Field("group", &Toggle::group)
      .Field("startsActive", &Toggle::startsActive)
      .Field("optionCanBeNone", &Toggle::optionCanBeNone)
      .Field("canValueReset", &Toggle::canValueReset)
      .Field("activeSprite", &Toggle::activeSprite)
      .Field("backSprite", &Toggle::backSprite)
      .Field("light_obj", &Toggle::light_obj)
      .Field("light_parent_obj", &Toggle::light_parent_obj)
      .Field("ToggleOnClick", &Toggle::ToggleOnClick)
      .Method("SetToggleOnClick", &Toggle::SetToggleOnClick)
      .Event("onChange", &Toggle::onChange);
}

void BindSliders(lua::State& lua) {
  using Step = Slider::MoveModel;
  // The C++ type is nested in Slider, yet scripts see it under the unqualified name "MoveModel".
  lua.Class<Step>("MoveModel")
      .Function("New",
                [](float from, float to, float time) {
                  // The values are passed by position, so New(0, 1, 0.5) means from 0 to 1 with a
                  // time of 0.5. As the three are floats, the compiler would not notice two of
                  // them being swapped.
                  return Step{from, to, time};
                })
      .Field("from", &Step::from)
      .Field("to", &Step::to)
      .Field("time", &Step::time);

  lua.Enum<SliderDirection>("SliderDirection");
  // `value` and ValueToUpdata both end in Slider::SetValue, one as an assignment and the other as
  // a method call, so a change to that setter reaches both. IsRun has only a getter.
  lua.Class<Slider>("Slider")
      .Property("value", &Slider::Value, &Slider::SetValue)
      .Field("foreground", &Slider::foreground)
      .Field("thumb", &Slider::thumb)
      .Field("direction", &Slider::direction)
      .Field("steps", &Slider::steps)
      .Event("onChange", &Slider::onChange)
      .Event("onDragFinished", &Slider::onDragFinished)
      .Method("SetOnChangeCallBack", &Slider::SetOnChangeCallBack)
      .Field("percent_list", &Slider::percent_list)
      .Property("IsRun", &Slider::IsRun)
      .Method("ValueTo", &Slider::ValueTo)
      .Method("ValueToAction", &Slider::ValueToAction)
      .Method("ValueToUpdata", &Slider::SetValue)
      .Method("ValueToEnd", &Slider::ValueToEnd);

  // The second template argument names Slider as the base, so only the added `barSize` is listed.
  // Slider itself is registered in the statement before.
  lua.Class<ScrollBar, Slider>("ScrollBar").Property("barSize", &ScrollBar::BarSize, &ScrollBar::SetBarSize);
}

void BindEntries(lua::State& lua) {
  lua.Class<TextInput>("TextInput")
      .Property("value", &TextInput::Value, &TextInput::SetValue)
      .Property("selected", &TextInput::IsSelected, &TextInput::SetSelected)
      .Field("label", &TextInput::label)
      .Field("placeholder", &TextInput::placeholder)
      .Field("characterLimit", &TextInput::characterLimit)
      .Field("isPassword", &TextInput::isPassword)
      .Event("onChange", &TextInput::onChange)
      .Event("onSubmit", &TextInput::onSubmit);

  // `isOpen` can only be read; a script changes that state through Open and Close.
  // DisposeLuaFunction is bound as a field, unlike `onChange`, which is an Event.
  lua.Class<PopupList>("PopupList")
      .Property("value", &PopupList::Value, &PopupList::SetValue)
      .Field("items", &PopupList::items)
      .Field("label", &PopupList::label)
      .Property("isOpen", &PopupList::IsOpen)
      .Method("Open", &PopupList::Open)
      .Method("Close", &PopupList::Close)
      .Event("onChange", &PopupList::onChange)
      .Field("DisposeLuaFunction", &PopupList::DisposeLuaFunction);
}

}  // namespace

// The helpers have internal linkage, so this is their only caller. A new helper registers nothing
// until it is called from here.
void BindWidgetControls(lua::State& lua) {
  BindEvents(lua);
  BindButtons(lua);
  BindSliders(lua);
  BindEntries(lua);

  lua.Class<DragDropItem>("DragDropItem")
      .Field("interactable", &DragDropItem::interactable)
      .Field("cloneOnDrag", &DragDropItem::cloneOnDrag)
      .Field("pressAndHoldDelay", &DragDropItem::pressAndHoldDelay)
      .Property("isDragging", &DragDropItem::IsDragging);
}
