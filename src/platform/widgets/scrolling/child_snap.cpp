#include "platform/widgets/scrolling/child_snap.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scrolling/arrangers.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "platform/widgets/scrolling/wrap_content.h"
#include "platform/widgets/tweens/spring.h"

namespace platform {

void ChildSnap::Recenter() {
  if (!FindView()) return;
  const std::vector<Handle<Node>> children = Candidates();
  if (children.empty()) return;

  const Vec3 center = view_->GetPanel().WorldCenter();
  Vec3 momentum = view_->CurrentMomentum() * view_->momentumAmount;
  const Vec3 aim = center - SpringDampen(momentum, ScrollView::kFriction, 2) * 0.01f;
  const auto nearest = std::ranges::min_element(
      children, {}, [aim](const Handle<Node>& child) { return glm::distance(child->Position(), aim); });
  size_t index = nearest - children.begin();
  if (*nearest == centered_) index = TurnPage(index, children.size());
  CenterOn(children[index], center);
}

size_t ChildSnap::TurnPage(size_t index, size_t count) const {
  const Pointer* pointer = EventCamera::CurrentPointer();
  if (nextPageThreshold <= 0 || !pointer) return index;
  const Vec3 moved = GetNode().Rotation() * Vec3(pointer->totalDelta, 0);
  const float along = view_->movement == ScrollMovement::Horizontal ? moved.x
                      : view_->movement == ScrollMovement::Vertical ? moved.y
                                                                    : glm::length(moved);
  if (std::abs(along) <= nextPageThreshold) return index;
  if (GetNode().Get<WrapContent>()) return (index + (along > 0 ? count - 1 : 1)) % count;
  return along > 0 ? std::max<size_t>(index, 1) - 1 : std::min(index + 1, count - 1);
}

void ChildSnap::CenterOn(Handle<Node> target) {
  if (FindView()) CenterOn(target, view_->GetPanel().WorldCenter());
}

void ChildSnap::CenterOn(Handle<Node> target, Vec3 center) {
  centered_ = target && view_ ? target : nullptr;
  if (centered_) {
    Node& panel = view_->GetNode();
    const Vec3 offset = panel.InverseTransformPoint(target->Position()) - panel.InverseTransformPoint(center);
    view_->SetCurrentMomentum({});
    PanelSpring& spring =
        PanelSpring::Begin(panel, panel.LocalPosition() - view_->AlongMovement(offset), springStrength);
    spring.onFinished = onFinished;
    OnCentering(*target, spring);
  }
  if (const auto notify = onCenter) notify(centered_);
}

void ChildSnap::DeclareFields(Fields& fields) {
  fields("springStrength", springStrength)("nextPageThreshold", nextPageThreshold);
}

void ChildSnap::OnEnabled() {
  if (!view_) return;
  SlotIn(*view_) = this;
  Recenter();
}

void ChildSnap::OnDisabled() {
  if (view_) SlotIn(*view_) = nullptr;
}

std::vector<Handle<Node>> ChildSnap::Candidates() const {
  const Handle<Grid> grid = GetNode().Get<Grid>();
  std::vector<Handle<Node>> children = grid ? grid->ChildList() : GetNode().Children();
  std::erase_if(children, [](const Handle<Node>& child) { return !child->IsActiveInHierarchy(); });
  return children;
}

bool ChildSnap::FindView() {
  if (view_) return true;
  view_ = GetNode().GetInParents<ScrollView>();
  if (!view_) {
    Log::Warning(Type().name + " requires ScrollView on a parent object in order to work");
    SetEnabled(false);
    return false;
  }
  if (IsLive()) SlotIn(*view_) = this;
  const Action recenter = [self = Handle<ChildSnap>(this)] {
    if (self && self->IsLive()) self->Recenter();
  };
  view_->onDragFinished.Add(recenter);
  for (const Handle<ScrollBar>& bar : {view_->horizontalScrollBar, view_->verticalScrollBar}) {
    if (bar) bar->onDragFinished.Add(recenter);
  }
  return true;
}

Handle<ChildSnap>& CenterOnChild::SlotIn(ScrollView& view) const { return view.centerOnChild; }

}  // namespace platform
