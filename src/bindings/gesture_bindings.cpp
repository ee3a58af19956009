/*
 * Makes touch, key and drag input available to Lua. The input manager raises events, and for each
 * of them a template generates the same five script functions, with names built from the name of
 * the event. The press and drag components are bound by hand; scripts attach to them by setting
 * callback fields such as onClick.
 */
#include "bindings/bindings.h"
#include "platform/lua/binder.h"
#include "platform/widgets/panel.h"
#include "ui/drag/my_ui_drag_item.h"
#include "ui/drag/ui_long_press_drag.h"
#include "ui/drag/ui_muti_drag_object.h"
#include "ui/input/guide_event_listener.h"
#include "ui/input/input_manager.h"
#include "ui/input/spin_with_mouse.h"
#include "ui/input/ui_long_press.h"

namespace {

/// For TouchBegin: AddTouchBeginListener, RemoveTouchBeginListener, the same two with "Handle", and
/// OnTouchBegin.
template <InputEvent event>
void BindInputEvent(lua::ClassBinder<InputManager>& binder) {
  // The enumerator's name becomes part of the script interface: KeyUp gives AddKeyUpListener,
  // RemoveKeyUpListener, AddKeyUpHandle, RemoveKeyUpHandle and OnKeyUp. Renaming an enumerator
  // therefore renames five functions that scripts call.
  const std::string add = "Add" + platform::EnumName(event), remove = "Remove" + platform::EnumName(event);
  // The Listener pair is called without an object and goes to InputManager::Instance(); the Handle
  // pair works on the manager it is called on. Both end in the same AddHandle and RemoveHandle.
  // The event is a template argument, so the lambdas capture nothing. The texts behind c_str() are
  // temporaries that last until the end of this one chained statement.
  binder
      .Function((add + "Listener").c_str(),
                [](LuaFunction f) { InputManager::Instance().AddHandle(event, f); })
      .Function((remove + "Listener").c_str(),
                [](LuaFunction f) { InputManager::Instance().RemoveHandle(event, f); })
      .Method((add + "Handle").c_str(), [](InputManager& input, LuaFunction f) { input.AddHandle(event, f); })
      .Method((remove + "Handle").c_str(),
              [](InputManager& input, LuaFunction f) { input.RemoveHandle(event, f); })
      .Method(("On" + platform::EnumName(event)).c_str(), [](InputManager& input) { input.Raise(event); });
}

// Expands to one BindInputEvent call for each listed event, from left to right.
template <InputEvent... events>
void BindInputEvents(lua::ClassBinder<InputManager>& binder) {
  (BindInputEvent<events>(binder), ...);
}

void BindInputManager(lua::State& lua) {
  // The record of one touch: its id and its position.
  lua.Class<MulTouchData>("MulTouchData")
      .Field("id", &MulTouchData::id)
      .Field("x", &MulTouchData::x)
      .Field("y", &MulTouchData::y);

  // Kept in a variable because the templates below go on adding to the same class.
  auto binder = lua.Class<InputManager>("InputManager");
  // Instance gives scripts the same manager that the generated Listener functions use, so a
  // function added with AddClickListener can be removed through Instance with RemoveClickHandle.
  binder.StaticProperty("Instance", &InputManager::Instance)
      .Field("MouseX", &InputManager::MouseX)
      .Field("MouseY", &InputManager::MouseY)
      .Field("MulTouchLen", &InputManager::MulTouchLen)
      .Field("curKey", &InputManager::curKey)
      .Field("curKeys", &InputManager::curKeys)
      .Field("touchDebugStr", &InputManager::touchDebugStr);
  using enum InputEvent;
  // Fourteen events with five functions each make 70 entries. A new InputEvent must be added to
  // this list to get its functions.
  BindInputEvents<TouchBegin, TouchMove, TouchHold, TouchEnd, Click, MulTouchBegin, MulTouchHold,
                  MulTouchMove, MulTouchEnd, Scale, TouchDebug, KeyDown, KeyUp, KeyHold>(binder);
}

// Binds the components that react to a press on one object. UILongPress and GuideEventListener
// have a Get function that is called without an instance, so a script starts there and then fills
// in the callbacks; SpinWithMouse has none.
void BindPresses(lua::State& lua) {
  // IsHaveRunLongPress is a property with only a getter, so scripts can ask for it but not set it,
  // unlike the timing fields around it.
  lua.Class<UILongPress>("UILongPress")
      .Function("Get", &UILongPress::Get)
      .Function("SetOnClickAndLongClick", &UILongPress::SetOnClickAndLongClick)
      .Field("onClick", &UILongPress::onClick)
      .Field("onLongPress", &UILongPress::onLongPress)
      .Field("longPressLoop", &UILongPress::longPressLoop)
      .Field("LongClickDuration", &UILongPress::LongClickDuration)
      .Field("PreTimeRun", &UILongPress::PreTimeRun)
      .Property("IsHaveRunLongPress", &UILongPress::IsHaveRunLongPress)
      .Method("Lock", &UILongPress::Lock)
      .Method("SetAuto", &UILongPress::SetAuto);

  lua.Class<GuideEventListener>("GuideEventListener")
      .Function("Get", &GuideEventListener::Get)
      .Field("onClick", &GuideEventListener::onClick)
      .Field("onDown", &GuideEventListener::onDown)
      .Field("onUp", &GuideEventListener::onUp)
      .Field("onDragEnd", &GuideEventListener::onDragEnd)
      .Field("down_count", &GuideEventListener::down_count);

  // The state names keep their C++ spelling, `defalt_state` included, and scripts must write them
  // that way.
  lua.Class<SpinWithMouse>("SpinWithMouse")
      .Field("target", &SpinWithMouse::target)
      .Field("speed", &SpinWithMouse::speed)
      .Field("isClick", &SpinWithMouse::isClick)
      .Field("defalt_state", &SpinWithMouse::defalt_state)
      .Field("click_state", &SpinWithMouse::click_state)
      .Method("DefaultAnim", &SpinWithMouse::DefaultAnim)
      .Method("SetDefaultValue", &SpinWithMouse::SetDefaultValue)
      .Method("PlayShowAnim", &SpinWithMouse::PlayShowAnim);
}

// Binds the drag components, from a single callback on MyUIDragItem to the full settings of
// UIMutiDragObject.
void BindDrags(lua::State& lua) {
  lua.Class<UILongPressDrag>("UILongPressDrag")
      .Function("Get", &UILongPressDrag::Get)
      .Field("onClick", &UILongPressDrag::onClick)
      .Field("dragEnd", &UILongPressDrag::dragEnd);

  lua.Class<MyUIDragItem>("MyUIDragItem").Field("dragFinishDelegate", &MyUIDragItem::dragFinishDelegate);

  // Registered so that scripts can name the values of `dragEffect` and `movement` or
  // `dragMovement` instead of writing numbers.
  lua.Enum<DragEffect>("DragEffect");
  lua.Enum<DragMovement>("DragMovement");
  // Besides its settings, the class exposes OnPress, OnDrag and OnScroll, so a script can feed it
  // input directly. CancelMovement and CancelSpring are separate calls; a script that wants both
  // effects stopped makes both.
  lua.Class<UIMutiDragObject>("UIMutiDragObject")
      .Field("target", &UIMutiDragObject::target)
      .Field("panelRegion", &UIMutiDragObject::panelRegion)
      .Field("scrollMomentum", &UIMutiDragObject::scrollMomentum)
      .Field("restrictWithinPanel", &UIMutiDragObject::restrictWithinPanel)
      .Field("contentRect", &UIMutiDragObject::contentRect)
      .Field("contentRectSpring", &UIMutiDragObject::contentRectSpring)
      .Field("dragEffect", &UIMutiDragObject::dragEffect)
      .Field("movement", &UIMutiDragObject::movement)
      .Field("momentumAmount", &UIMutiDragObject::momentumAmount)
      .Field("dragMovement", &UIMutiDragObject::dragMovement)
      .Field("addTarget", &UIMutiDragObject::addTarget)
      .Field("addScale", &UIMutiDragObject::addScale)
      .Method("SetPostion", &UIMutiDragObject::SetPostion)
      .Method("CancelMovement", &UIMutiDragObject::CancelMovement)
      .Method("CancelSpring", &UIMutiDragObject::CancelSpring)
      .Method("OnPress", &UIMutiDragObject::OnPress)
      .Method("OnDrag", &UIMutiDragObject::OnDrag)
      .Method("OnScroll", &UIMutiDragObject::OnScroll);

  // Has a single field, DragObject, which links this component to another object; the settings of
  // the drag itself are on UIMutiDragObject.
  lua.Class<UIDragMutiObject>("UIDragMutiObject").Field("DragObject", &UIDragMutiObject::DragObject);
}

}  // namespace

// The three parts register separate classes and share no state but the Lua state passed to them.
void BindGestures(lua::State& lua) {
  BindInputManager(lua);
  BindPresses(lua);
  BindDrags(lua);
}
