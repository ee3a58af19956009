#pragma once

#include <functional>

#include "platform/widgets/events/authored_calls.h"
#include "platform/widgets/events/pointer.h"

namespace platform {

class Widget;

/// A check box, or with a group number one of several options.
class Toggle : public Component, public PointerHandler {
 public:
  using ClickHook = std::function<void(Handle<Node>)>;

  /// Of the live toggles that share a number other than 0, at most one is on.
  int32_t group = 0;
  /// The value that the toggle takes when it starts.
  bool startsActive = false;
  /// Lets the one that is on in a group be switched off.
  bool optionCanBeNone = false;
  /// The same, and the active sprite changes without fading.
  bool canValueReset = false;
  /// Shown while on, and while off.
  Handle<Widget> activeSprite, backSprite;
  /// A highlight that the group shares, and its place while this toggle is on.
  Handle<Node> light_obj, light_parent_obj;
  /// Also once when the toggle starts.
  Event<bool> onChange;
  /// After every click, whether or not the value changed.
  ClickHook ToggleOnClick;

  bool Value() const { return wasApplied_ ? isOn_ : startsActive; }
  /// Before the start it only sets the start value. Ignored where it would leave a group with none on
  /// and that is not allowed.
  void SetValue(bool on);
  /// Writes the value as if `canValueReset` were set.
  void SetValueReset(bool on);
  /// The same, after joining the live toggles.
  void SetValueRightNow(bool on);
  /// Applies the value even before the start, then runs CheckStartsActive.
  void SetValueDisposStartsActive(bool on);
  /// Clears the start value of every live toggle with this group number.
  void CheckStartsActive();
  void SetToggleOnClick(ClickHook hook) { ToggleOnClick = std::move(hook); }

  void OnClick() override;
  void DeclareFields(Fields& fields) override;
  void OnEnabled() override { JoinLiveToggles(); }
  void OnStarted() override;
  void OnDisabled() override;

 private:
  bool Accepts(bool on) const { return group == 0 || on || optionCanBeNone || canValueReset; }
  void Apply(bool on, bool atOnce);
  void ShowValue(bool atOnce);
  void JoinLiveToggles();

  AuthoredCalls changeCalls_;
  bool isOn_ = false;
  bool wasApplied_ = false;
};

}  // namespace platform
