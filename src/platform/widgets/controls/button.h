#pragma once

#include "platform/widgets/events/authored_calls.h"
#include "platform/widgets/events/pointer.h"

namespace platform {

class Widget;

/// Tints a widget while it is pressed or out of use, and reports clicks.
class Button : public Component, public PointerHandler {
 public:
  /// The node's own widget when none is given.
  Handle<Widget> target;
  /// Multiplied into the widget's colour.
  Color pressedTint{0.75f, 0.75f, 0.75f};
  Color disabledTint{0.5f, 0.5f, 0.5f};
  Event<> onClick;

  /// The button's enabled state, which is that of its collider.
  bool IsUsable() const;
  void SetUsable(bool usable);

  void OnPress(bool pressed) override;
  void OnClick() override;
  void DeclareFields(Fields& fields) override;
  void OnEnabled() override { ShowState(false); }
  void OnDisabled() override { ShowState(false); }

 private:
  void ShowState(bool pressed);

  AuthoredCalls clickCalls_;
};

}  // namespace platform
