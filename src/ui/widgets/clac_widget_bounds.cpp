/*
 * Fits a widget around the content of a target node, at a moment chosen by `exeCute`. The node
 * starts out shrunk, Measure sets size and position, and a delayed call then shows it. Disabling
 * one that measures on enabling hides it again, ready for the next round.
 */
#include "ui/widgets/clac_widget_bounds.h"

#include "foundation/common.h"
#include "foundation/delay_to_invoke.h"
#include "platform/core/numbers.h"
#include "platform/scene/fields.h"
#include "platform/widgets/scrolling/arrangers.h"
#include "platform/widgets/widget_tools.h"

void ClacWidgetBounds::DeclareFields(Fields& fields) {
  fields("exeCute", exeCute)("target", target)("widget", widget)("sprite", sprite);
}

void ClacWidgetBounds::OnCreated() {
  if (!widget) widget = GetNode().Get<platform::Widget>();
  SetShown(false);
}

void ClacWidgetBounds::OnEnabled() {
  // In the first scene the delayed calls may not exist yet; the start step measures then.
  if (exeCute == MeasureMoment::OnEnable && Common::act) Soon([](ClacWidgetBounds& self) { self.Measure(); });
}

void ClacWidgetBounds::OnFrameStep() {
  if (exeCute == MeasureMoment::OnUpdate) Measure();
}

void ClacWidgetBounds::OnDisabled() {
  if (exeCute != MeasureMoment::OnEnable) return;
  // The old size is dropped, so the next enabling does not start from stale bounds.
  if (widget) widget->SetSize(2, 2);
  SetShown(false);
}

void ClacWidgetBounds::Measure() {
  if (!target || !widget) return;
  // The table lays out its children first, because the bounds are taken from their positions.
  if (const auto table = target->Get<platform::Table>()) table->Reposition();
  const platform::Bounds bound = platform::WidgetTools::WidgetBounds(*target);
  widget->SetSize(platform::ToInt32(bound.Size().x), platform::ToInt32(bound.Size().y));
  widget->GetNode().SetLocalPosition(bound.Center());
  Soon([](ClacWidgetBounds& self) { self.SetShown(true); });
}

void ClacWidgetBounds::SetShown(bool shown) {
  constexpr float kUnseenScale = 0.01f;
  // Hiding scales the node and does not deactivate it, so its frame steps can go on; only the
  // sprite's node is switched off.
  GetNode().SetLocalScale(Vec3(shown ? 1 : kUnseenScale));
  if (sprite) sprite->GetNode().SetActive(shown);
}

void ClacWidgetBounds::Soon(void (*step)(ClacWidgetBounds&)) {
  // The call holds a handle and not a bare pointer, since the component may be destroyed before it
  // runs.
  const auto call = [self = Handle(this), step] {
    // One that measures on enabling has been hidden by its disabling, and stays so.
    if (self && (self->IsLive() || self->exeCute != MeasureMoment::OnEnable)) step(*self);
  };
  Common::act->DelayToInvokeNoGcDo(call, 0);
}
