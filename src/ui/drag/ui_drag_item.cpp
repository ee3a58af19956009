/*
 * Turns pointer events into a drag owned by a single pointer. A press stores the pointer's id,
 * then a movement or the hold timer starts the drag, and events from other pointers are ignored
 * until the owner lets go. Every start and stop goes through one flag, so the steps that derived
 * classes override come in pairs unless the drag is abandoned.
 */
#include "ui/drag/ui_drag_item.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/root.h"

using platform::EventCamera;
using platform::Pointer;

void UIDragItem::DeclareFields(Fields& fields) {
  fields("restriction", restriction)("pressAndHoldDelay", pressAndHoldDelay)("interactable", interactable);
}

void UIDragItem::OnPress(bool pressed) {
  const Pointer* pointer = EventCamera::CurrentPointer();
  if (!pointer || pointer->IsSideButton()) return;
  if (!pressed) {
    if (touch_ != pointer->id) return;
    // Once this is cleared, a drag end from the same pointer no longer matches, so it has to
    // arrive before the release.
    touch_.reset();
    // A finger that only held the item brings no drag end.
    if (restriction == DragRestriction::PressAndHold && !pointer->isDragging) StopDragging(GetNode());
  } else if (interactable && !touch_) {
    touch_ = pointer->id;
    // With a delay of 1, a press at 10.0 starts the drag in the first frame after 11.0.
    dragStartTime_ = platform::Clock::RealTime() + pressAndHoldDelay;
  }
}

void UIDragItem::OnFrameStep() {
  if (restriction == DragRestriction::PressAndHold && touch_ &&
      platform::Clock::RealTime() > dragStartTime_) {
    StartDragging();
  }
}

const Pointer* UIDragItem::OwnPointer() const {
  const Pointer* pointer = EventCamera::CurrentPointer();
  // An empty `touch_` equals no id, so an item that is not pressed has no pointer of its own.
  return interactable && IsEnabled() && pointer && touch_ == pointer->id ? pointer : nullptr;
}

bool UIDragItem::Allows(Vec2 movement) const {
  switch (restriction) {
    // An exact diagonal such as (3, -3) passes both axis rules, while (2, 5) passes only the
    // vertical one.
    case DragRestriction::Horizontal: return std::abs(movement.x) >= std::abs(movement.y);
    case DragRestriction::Vertical: return std::abs(movement.x) <= std::abs(movement.y);
    // Movement is refused here because the timer in the frame step starts these drags.
    case DragRestriction::PressAndHold: return false;
    default: return true;
  }
}

void UIDragItem::OnDragStart() {
  const Pointer* pointer = OwnPointer();
  if (pointer && Allows(pointer->totalDelta)) StartDragging();
}

void UIDragItem::OnDrag(Vec2 delta) {
  if (dragging_ && OwnPointer()) OnDragDropMove(delta * platform::Root::PixelSizeAdjustmentAt(GetNode()));
}

void UIDragItem::OnDragEnd() {
  if (OwnPointer()) StopDragging(GetNode());
}

void UIDragItem::OnDisabled() {
  // An inactive node never hears of the release, and the press would count for ever.
  if (!GetNode().IsActiveInHierarchy()) touch_.reset();
  StopDragging(EventCamera::HoveredNode());
}

void UIDragItem::StartDragging() {
  if (!interactable || dragging_) return;
  dragging_ = true;
  OnDragDropStart();
}

void UIDragItem::StopDragging(Handle<Node> surface) {
  // The flag falls before the step runs, so a handler that disables the item does not cause a
  // second release.
  if (std::exchange(dragging_, false)) OnDragDropRelease(surface);
}

bool UIDragItem::Abandon() {
  touch_.reset();
  return std::exchange(dragging_, false);
}

void UIDragItem::OnDragDropStart() {
  total_delta = {};
  oldPosition = GetNode().Position();
}

void UIDragItem::OnDragDropMove(Vec2 delta) {
  total_delta += delta;
  GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(delta, 0));
}
