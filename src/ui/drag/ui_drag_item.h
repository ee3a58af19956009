#pragma once

#include <cstdint>
#include <optional>

#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"
#include "platform/widgets/events/pointer.h"

/// What starts a drag: any movement, one that is mostly along an axis, or holding the press.
NAMED_ENUM(DragRestriction, None, Horizontal, Vertical, PressAndHold);

/// A widget that follows the finger that pressed it. Derived classes add to the three steps of a drag.
class UIDragItem : public Component, public platform::PointerHandler {
 public:
  void StartDragging();
  /// Ends a drag as if the item had been let go over `surface`.
  void StopDragging(Handle<Node> surface);

  void DeclareFields(Fields& fields) override;
  void OnFrameStep() override;
  void OnDisabled() override;
  void OnPress(bool pressed) override;
  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override;

  DragRestriction restriction = DragRestriction::None;
  float pressAndHoldDelay = 1;  ///< Real seconds.
  bool interactable = true;
  Vec3 oldPosition;  ///< In the world, when the drag started.
  Vec2 total_delta;  ///< Since then, in interface units.

 protected:
  virtual void OnDragDropStart();
  /// In interface units.
  virtual void OnDragDropMove(Vec2 delta);
  virtual void OnDragDropRelease(Handle<Node> /*surface*/) {}

  /// Forgets the press and the drag, without the release step. True when there was a drag.
  bool Abandon();

 private:
  /// The pointer of the present event, if it is the one that pressed the item and the item listens.
  const platform::Pointer* OwnPointer() const;
  bool Allows(Vec2 movement) const;

  std::optional<int32_t> touch_;  ///< The pointer that holds the item.
  double dragStartTime_ = 0;
  bool dragging_ = false;
};
