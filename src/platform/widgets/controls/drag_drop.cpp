/*
 * Lets a node be dragged by one pointer and dropped into a container. OnPress claims the pointer
 * in `pointerId_`; OnDragStart, or OnFrameStep after a hold, calls StartDragging, which lifts the
 * node or a clone of it. OnDrag then moves it until a release, a lost pointer or disabling leads
 * to Drop, which calls OnDragDropRelease if a drag was under way.
 */
#include "platform/widgets/controls/drag_drop.h"

#include "platform/core/clock.h"
#include "platform/physics/collider.h"
#include "platform/scene/fields.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/root.h"
#include "platform/widgets/scrolling/arrangers.h"
#include "platform/widgets/scrolling/scroll_view.h"

namespace platform {
namespace {

/// What must keep out of the way while the node is dragged.
void SetPointerParts(const Node& node, bool enabled) {
  if (const Handle<Collider> collider = node.Get<Collider>()) collider->SetEnabled(enabled);
  if (const Handle<ScrollGrip> grip = node.Get<ScrollGrip>()) grip->SetEnabled(enabled);
}

void Rearrange(Handle<Node> parent) {
  if (const Handle<Arranger> arranger = parent ? parent->Get<Arranger>() : nullptr)
    arranger->RepositionLater();
}

}  // namespace

void DropContainer::DeclareFields(Fields& fields) { fields("reparentTarget", reparentTarget); }

void DragDropItem::OnPress(bool pressed) {
  const Pointer* pointer = EventCamera::CurrentPointer();
  if (!pointer || pointer->IsSideButton()) return;
  // While one pointer holds the item, a second cannot take it over.
  if (pressed && !pointerId_ && interactable && IsEnabled()) {
    pointerId_ = pointer->id;
    pressedAt_ = Clock::RealTime();
  } else if (!pressed && IsOwnPointer()) {
    // Also reached when no drag began; Drop then just lets go of the pointer.
    Drop(pointer->hovered);
  }
}

void DragDropItem::OnDragStart() {
  if (!IsOwnPointer() || isDragging_) return;
  const Vec2 moved = glm::abs(EventCamera::CurrentPointer()->totalDelta);
  if (restriction == DragStart::PressAndHold) return;
  // Equal movement passes both tests: (5, 5) starts either kind of drag, (3, 8) does not start a
  // horizontal one.
  if (restriction == DragStart::Horizontal && moved.x < moved.y) return;
  if (restriction == DragStart::Vertical && moved.x > moved.y) return;
  StartDragging();
}

void DragDropItem::OnDrag(Vec2 delta) {
  if (!isDragging_ || !IsOwnPointer()) return;
  Node& node = GetNode();
  node.SetLocalPosition(node.LocalPosition() + Vec3(delta * Root::PixelSizeAdjustmentAt(node), 0));
}

void DragDropItem::DeclareFields(Fields& fields) {
  fields("restriction", restriction)("cloneOnDrag", cloneOnDrag)("interactable", interactable);
  fields("pressAndHoldDelay", pressAndHoldDelay);
}

void DragDropItem::OnFrameStep() {
  if (!pointerId_) return;
  // No release will come from a pointer that is gone, so the drag ends over nothing.
  if (!EventCamera::FindPointer(*pointerId_)) return Drop(nullptr);
  if (restriction == DragStart::PressAndHold && !isDragging_ &&
      Clock::RealTime() - pressedAt_ >= pressAndHoldDelay) {
    StartDragging();
  }
}

void DragDropItem::OnDisabled() { Drop(nullptr); }

void DragDropItem::OnDragDropStart() {
  // Kept for a drop that finds no new parent.
  home_ = GetNode().LocalPosition();
  SetPointerParts(GetNode(), false);
}

void DragDropItem::OnDragDropRelease(Handle<Node> surface) {
  Node& node = GetNode();
  // The original stayed in its place, so the clone goes wherever it was dropped.
  if (cloneOnDrag) return node.Destroy();
  SetPointerParts(node, true);

  const Handle<Node> from = node.Parent();
  Handle<Node> to;
  if (const Handle<DropContainer> container = surface ? surface->GetInParents<DropContainer>() : nullptr) {
    to = container->reparentTarget ? container->reparentTarget : container->GetNode();
  }
  // Returns home when there is no container, when the parent would not change, or when the target
  // lies within the dragged node, which would make the node its own ancestor.
  if (!to || to == from || to->IsWithin(node)) return node.SetLocalPosition(home_);
  node.SetParent(to);
  // The old parent was read before SetParent, so both the list that lost the node and the one that
  // gained it are arranged anew.
  Rearrange(from);
  Rearrange(to);
}

bool DragDropItem::IsOwnPointer() const {
  const Pointer* pointer = EventCamera::CurrentPointer();
  return pointer && pointerId_ == pointer->id;
}

void DragDropItem::StartDragging() {
  // Callers must have made sure that `pointerId_` is set.
  Pointer* pointer = EventCamera::FindPointer(*pointerId_);
  if (!pointer) return;
  pointer->click = ClickRule::Never;
  if (!cloneOnDrag) return Lift(pointer->id);

  // The rest of the gesture is the clone's, so the original never sees the release.
  pointerId_.reset();
  Node& node = GetNode();
  // Releases the original's button by hand, or it would keep its pressed tint.
  if (const Handle<Button> button = node.Get<Button>()) button->OnPress(false);
  const Handle<DragDropItem> clone = node.Clone(node.Parent()).Get<DragDropItem>();
  // Makes the clone the pressed node before it is lifted, and OnClone runs before the clone's
  // OnDragDropStart.
  pointer->pressed = clone->GetNode();
  clone->OnClone(node);
  clone->Lift(pointer->id);
}

void DragDropItem::Lift(int32_t pointerId) {
  // Set directly, as a clone has had no OnPress of its own.
  pointerId_ = pointerId;
  isDragging_ = true;
  OnDragDropStart();
}

void DragDropItem::Drop(Handle<Node> surface) {
  pointerId_.reset();
  // Both fields are cleared before the release runs, so if that disables the node and OnDisabled
  // calls Drop again, the release is not repeated.
  if (std::exchange(isDragging_, false)) OnDragDropRelease(surface);
}

}  // namespace platform
