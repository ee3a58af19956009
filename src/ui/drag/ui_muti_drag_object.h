#pragma once

#include <optional>
#include <vector>

#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"
#include "platform/widgets/events/pointer.h"

namespace platform {
class Element;
class Panel;
}  // namespace platform

NAMED_ENUM(DragEffect, None, Momentum, MomentumAndSpring);
NAMED_ENUM(DragMovement, Horizontal, Vertical, Unrestricted);

/// Moves a target with the finger inside a clipping panel, lets it glide on and spring back, and moves
/// further layers along with it, each at its own pace. It runs in real time.
class UIMutiDragObject : public Component, public platform::PointerHandler {
 public:
  Handle<Node> target;
  /// The panel that holds the target's parent when none is given.
  Handle<platform::Panel> panelRegion;
  /// The push for each unit of wheel movement.
  Vec3 scrollMomentum;
  bool restrictWithinPanel = false;
  /// What must cover the panel when the target rests; the target's widgets when none is given.
  Handle<platform::Element> contentRect;
  /// With the spring effect: what must cover the panel even during a drag.
  Handle<platform::Element> contentRectSpring;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  DragMovement movement = DragMovement::Horizontal;
  float momentumAmount = 35;
  /// A factor on drags and on the wheel, for each of the target's axes.
  Vec3 dragMovement{1, 1, 0};
  /// The parallax layers. Each stands at the target's local position times its factor; one without a
  /// factor stays where it is.
  std::vector<Handle<Node>> addTarget;
  std::vector<float> addScale;

  /// Springs the target to the local position (offset, 0, 0).
  void SetPostion(int32_t offset);
  /// Ends a glide, on whole units.
  void CancelMovement();
  void CancelSpring();

  /// The steps of a gesture, for the current pointer.
  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;
  void OnScroll(float delta) override;
  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnLateStep() override;
  void OnDisabled() override { lastPoint_.reset(); }

 private:
  void Grab(const platform::Pointer& pointer);
  void Release();
  void Move(Vec3 worldDelta);
  void Glide(float seconds);
  /// True when the target was out of bounds.
  bool PullBack();
  void FindPanel();
  void UpdateBounds();
  bool IsRestricted() const { return restrictWithinPanel && panelRegion; }
  bool HasMomentum() const;
  /// The part of a move in the target's axes that `movement` allows, in the world's axes.
  Vec3 AllowedInWorld(Vec3 move) const;

  /// The way in which older templates give `scrollMomentum`.
  float scrollWheelFactor_ = 0;
  std::optional<int32_t> pointerId_;
  Vec3 planePoint_, planeNormal_;
  /// Where the last drag met the plane; none before the first one.
  std::optional<Vec3> lastPoint_;
  /// The target's world position before rounding.
  Vec3 exactPosition_;
  /// World units per frame.
  Vec3 momentum_;
  Vec3 wheelMomentum_;
  /// In the panel's space.
  platform::Bounds bounds_, springBounds_;
};

/// Hands the presses, drags and wheel turns on its collider to a UIMutiDragObject, so that a drag may start
/// on a button that lies on the content.
class UIDragMutiObject : public Component, public platform::PointerHandler {
 public:
  Handle<UIMutiDragObject> DragObject;

  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;
  void OnScroll(float delta) override;
  void DeclareFields(Fields& fields) override;
};
