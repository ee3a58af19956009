/*
 * Keeps an on/off state, shows it with two sprites and a shared highlight, and switches off the
 * others in its group. SetValue before the start changes only the start value; afterwards it
 * passes the group's rule and goes to Apply, which stores the state, clears the rest of the group,
 * draws and then tells the listeners. The others are found in a list shared by all toggles, joined
 * on enabling and left on disabling.
 */
#include "platform/widgets/controls/toggle.h"

#include "platform/core/per_run.h"
#include "platform/physics/collider.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/tweens/widget_tween.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_hooks.h"
#include "platform/widgets/widget_tools.h"

namespace platform {
namespace {

constexpr float kFadeSeconds = 0.15f;

std::vector<Handle<Toggle>>& LiveToggles() { return PerRun<std::vector<Handle<Toggle>>>(); }

}  // namespace

void Toggle::SetValue(bool on) {
  if (!HasStarted()) {
    startsActive = on;
    // Makes Value return the new start value and OnStarted apply it, even if a value was applied
    // earlier.
    wasApplied_ = false;
  } else if (Accepts(on)) {
    Apply(on, canValueReset);
  }
}

void Toggle::SetValueReset(bool on) {
  // While set, the flag lets Accepts pass a switch-off within a group and makes Apply draw without
  // a fade.
  canValueReset = true;
  SetValue(on);
  canValueReset = false;
}

void Toggle::SetValueRightNow(bool on) {
  JoinLiveToggles();
  SetValueReset(on);
}

void Toggle::SetValueDisposStartsActive(bool on) {
  // Before the start the group's rule is skipped. Apply marks the value as applied, so OnStarted
  // does not replace it with the start value.
  if (!HasStarted() || Accepts(on)) Apply(on, canValueReset || !HasStarted());
  CheckStartsActive();
}

void Toggle::CheckStartsActive() {
  for (const Handle<Toggle>& toggle : LiveToggles()) {
    if (toggle && toggle->group == group) toggle->startsActive = false;
  }
}

void Toggle::OnClick() {
  const Handle<Node> node = GetNode();
  const Handle<Collider> collider = node->Get<Collider>();
  const Pointer* pointer = EventCamera::CurrentPointer();
  const bool isRightButton = pointer && pointer->id == Pointer::kRightButton;
  if (IsEnabled() && (!collider || collider->IsEnabled()) && !isRightButton) SetValue(!Value());
  // A listener of SetValue may have destroyed the node, which the handle shows. The hook is
  // copied, so it may replace ToggleOnClick while it runs.
  if (const ClickHook hook = ToggleOnClick; hook && node) hook(node);
  if (const Action& clicked = WidgetHooks::Get().toggleClicked) clicked();
}

void Toggle::DeclareFields(Fields& fields) {
  fields("group", group)("startsActive", startsActive)("optionCanBeNone", optionCanBeNone);
  fields("canValueReset", canValueReset)("activeSprite", activeSprite)("backSprite", backSprite);
  fields("light_obj", light_obj)("light_parent_obj", light_parent_obj)("onChange", changeCalls_);
}

void Toggle::OnStarted() {
  if (!wasApplied_) Apply(startsActive, true);
}

void Toggle::OnDisabled() { std::erase(LiveToggles(), Handle<Toggle>(this)); }

void Toggle::Apply(bool on, bool atOnce) {
  // The first call passes even for false, which isOn_ already holds, so that the start value is
  // drawn and reported. Later calls pass only on a change.
  if (std::exchange(wasApplied_, true) && isOn_ == on) return;
  isOn_ = on;
  if (on && group != 0) {
    // Loops over a copy, as the listeners may enable or disable toggles and so change the list.
    // The others report being off before this one reports being on.
    for (const Handle<Toggle>& other : std::vector(LiveToggles())) {
      if (other && other.Get() != this && other->group == group && other->wasApplied_) {
        other->Apply(false, other->canValueReset);
      }
    }
  }
  // The listeners of the others may have changed or destroyed this one.
  if (IsDestroyed() || isOn_ != on) return;
  ShowValue(atOnce);
  onChange(on);
  if (!IsDestroyed()) MakeCalls(changeCalls_, GetNode(), isOn_);
}

void Toggle::ShowValue(bool atOnce) {
  if (backSprite) backSprite->SetAlpha(isOn_ ? 0 : 1);
  if (activeSprite && (atOnce || !activeSprite->IsLive())) {
    // A fade still under way would overwrite the alpha set here.
    if (const Handle<AlphaTween> fade = activeSprite->GetNode().Get<AlphaTween>()) fade->SetEnabled(false);
    activeSprite->SetAlpha(isOn_ ? 1 : 0);
  } else if (activeSprite) {
    AlphaTween::Begin(activeSprite->GetNode(), kFadeSeconds, isOn_ ? 1 : 0);
  }
  if (isOn_) WidgetTools::AddChildNotInstantiate(light_parent_obj, light_obj);
}

void Toggle::JoinLiveToggles() {
  // Both OnEnabled and SetValueRightNow join, so the toggle's own entry is removed first to keep
  // it single. Handles of destroyed toggles go too.
  std::erase_if(LiveToggles(), [this](const Handle<Toggle>& other) { return !other || other.Get() == this; });
  LiveToggles().push_back(this);
}

}  // namespace platform
