/*
 * Keeps a renderer's render queue one step from that of a widget. A sorter joins the list of the
 * widget's panel, and UpdateSortUI then reads the widget's queue and writes the shifted one to the
 * sorter's own material. RendererDepth puts such sorters on a whole subtree.
 */
#include "ui/sorting/ui_sort_behavior.h"

#include "platform/core/numbers.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"
#include "platform/widgets/widget.h"

using platform::Renderer;

void UISortBehavior::DeclareFields(Fields& fields) {
  fields("widgetInFrontOfMe", widgetInFrontOfMe)("AddQueue", AddQueue);
}

void UISortBehavior::OnCreated() {
  const Handle<Renderer> renderer = GetNode().Get<Renderer>();
  if (!renderer) return;
  material_ = renderer->OwnMaterial();
  renderer->SetMaterials({material_});
}

void UISortBehavior::UserStart() {
  if (!widgetInFrontOfMe) return;
  const auto panel = widgetInFrontOfMe->GetNode().GetInParents<platform::Panel>();
  if (!panel) return;
  // LeavePanel reads panel_, so the old panel is left before the field changes.
  if (panel != panel_) LeavePanel();
  panel_ = panel;
  panel->addUISort(this);
}

void UISortBehavior::LeavePanel() {
  if (panel_) panel_->removeUISort(this);
}

void UISortBehavior::UpdateSortUI() {
  const auto widgetQueue = material_ && widgetInFrontOfMe ? widgetInFrontOfMe->RenderQueue() : std::nullopt;
  if (!widgetQueue) return;
  // A widget in queue 3000 puts the material in 3001, or in 2999 when AddQueue is false.
  const int32_t queue = platform::WrapAdd(*widgetQueue, AddQueue ? 1 : -1);
  if (std::exchange(last_eq_, queue) != queue) material_->SetRenderQueue(queue);
}

void RendererDepth::DeclareFields(Fields& fields) { fields("target_widget", target_widget)("order", order); }

void RendererDepth::OnEnabled() {
  if (!target_widget) return;
  for (const Handle<Renderer>& renderer : GetNode().GetAllInChildren<Renderer>()) {
    UISortBehavior& sorter = renderer->GetNode().GetOrAdd<UISortBehavior>();
    sorter.widgetInFrontOfMe = target_widget;
    // A sorter that was already enabled gets no OnEnabled for its new widget, so it has to join
    // here.
    sorter.UserStart();
  }
}
