/*
 * Keeps no usable flag of its own: the state lives in the collider, and ShowState works the tint
 * out from it after each change.
 */
#include "platform/widgets/controls/button.h"

#include "platform/physics/collider.h"
#include "platform/scene/fields.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/widget.h"

namespace platform {

bool Button::IsUsable() const {
  const Handle<Collider> collider = GetNode().Get<Collider>();
  // Without a collider the button's own enabled state decides, and SetUsable makes the same
  // choice.
  return collider ? collider->IsEnabled() : IsEnabled();
}

void Button::SetUsable(bool usable) {
  const Handle<Component> collider = GetNode().Get<Collider>();
  (collider ? *collider : *this).SetEnabled(usable);
  ShowState(false);
}

void Button::OnPress(bool pressed) {
  if (IsEnabled()) ShowState(pressed);
}

void Button::OnClick() {
  const Pointer* pointer = EventCamera::CurrentPointer();
  // A click with no current pointer counts.
  if (!IsEnabled() || !IsUsable() || (pointer && pointer->IsSideButton())) return;
  onClick();
  // A listener of onClick may destroy the button, after which its node must not be touched.
  if (!IsDestroyed()) MakeCalls(clickCalls_, GetNode());
}

void Button::DeclareFields(Fields& fields) {
  fields("target", target)("pressedTint", pressedTint)("disabledTint", disabledTint)("onClick", clickCalls_);
}

void Button::ShowState(bool pressed) {
  const Handle<Widget> widget = target ? target : GetNode().Get<Widget>();
  // Being out of use wins over being pressed.
  if (widget) widget->SetTint(!IsUsable() ? disabledTint : pressed ? pressedTint : Color());
}

}  // namespace platform
