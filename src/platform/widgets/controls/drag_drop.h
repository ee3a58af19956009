#pragma once

#include <optional>

#include "platform/core/enum_names.h"
#include "platform/widgets/events/pointer.h"

namespace platform {

/// What starts a drag: any movement, one mainly along an axis, or holding still.
NAMED_ENUM(DragStart, None, Horizontal, Vertical, PressAndHold);

/// Takes the items that are dropped on a collider on or below its node.
class DropContainer : public Component {
 public:
  /// The items' new parent; the container's own node when none is given.
  Handle<Node> reparentTarget;

  void DeclareFields(Fields& fields) override;
};

/// Follows the pointer, and goes into the container it is dropped on or else back to its place.
class DragDropItem : public Component, public PointerHandler {
 public:
  DragStart restriction = DragStart::None;
  /// A clone is dragged instead, and destroyed when it is dropped.
  bool cloneOnDrag = false;
  bool interactable = true;
  /// Real seconds.
  float pressAndHoldDelay = 1;

  bool IsDragging() const { return isDragging_; }

  void OnPress(bool pressed) override;
  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;
  void DeclareFields(Fields& fields) override;
  void OnFrameStep() override;
  void OnDisabled() override;

 protected:
  /// On a clone, before its OnDragDropStart.
  virtual void OnClone(Node& /*original*/) {}
  /// Switches the collider off, so that the pointer sees what lies under the item.
  virtual void OnDragDropStart();
  /// `surface` is the node under the pointer.
  virtual void OnDragDropRelease(Handle<Node> surface);

 private:
  bool IsOwnPointer() const;
  void StartDragging();
  void Lift(int32_t pointerId);
  void Drop(Handle<Node> surface);

  std::optional<int32_t> pointerId_;
  double pressedAt_ = 0;
  bool isDragging_ = false;
  Vec3 home_;
};

}  // namespace platform
