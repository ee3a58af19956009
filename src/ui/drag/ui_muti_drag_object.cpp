/*
 * Moves a target by drag, wheel and momentum, and keeps its content over the clipping panel. Drag
 * events move the target at once and build up momentum; the late step adds the wheel's push,
 * glides while no finger holds on, and then places the parallax layers. The exact position, the
 * momenta and the bounds are shared by all of these, so code that moves the target otherwise must
 * refresh the exact position. A second small component forwards its own events to such an object.
 */
#include "ui/drag/ui_muti_drag_object.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "platform/widgets/tweens/spring.h"
#include "platform/widgets/widget_tools.h"

using namespace platform;

namespace {

constexpr float kRestingMomentum = 0.0001f;
// Applied twice: to a wheel turn as it arrives, and to the part of the wheel momentum that is
// passed on each frame.
constexpr float kWheelShare = 0.05f;
/// The momenta fade as if only this share of the time passed.
constexpr float kTimeShare = 0.4f;
constexpr float kFriction = 9, kWheelFriction = 20, kSpringStrength = 8;

float Whole(float value) { return static_cast<float>(RoundToInt(value)); }

/// A game that is slowed this much counts as frozen; one that is stopped altogether does not.
bool IsFrozen() { return Clock::Scale() > 0 && Clock::Scale() < 0.01f; }

}  // namespace

void UIMutiDragObject::SetPostion(int32_t offset) {
  Log::Error(std::to_string(offset) + "偏移");
  if (!target) return;
  FindPanel();
  if (!panelRegion) return;
  CancelMovement();
  NodeSpring::Begin(*target, Vec3(offset, 0, 0), kSpringStrength).ignoreTimeScale = true;
}

void UIMutiDragObject::CancelMovement() {
  momentum_ = wheelMomentum_ = {};
  if (!target) return;
  const Vec3 position = target->LocalPosition();
  target->SetLocalPosition({Whole(position.x), Whole(position.y), Whole(position.z)});
  // Read back after the rounding, so that the next move starts from where the target really
  // stands.
  exactPosition_ = target->Position();
}

void UIMutiDragObject::CancelSpring() {
  if (target) NodeSpring::Stop(*target);
}

void UIMutiDragObject::OnPress(bool pressed) {
  const Pointer* pointer = EventCamera::CurrentPointer();
  if (!pointer || pointer->IsSideButton() || IsFrozen() || !IsLive() || !target) return;
  // The first pointer keeps the target; further ones are ignored until it is released.
  if (pressed && !pointerId_) Grab(*pointer);
  if (!pressed && pointerId_ == pointer->id) Release();
}

void UIMutiDragObject::Grab(const Pointer& pointer) {
  pointerId_ = pointer.id;
  lastPoint_.reset();
  CancelMovement();
  if (restrictWithinPanel) FindPanel();
  // Measured after the movement is cancelled, since that rounds the target's position and would
  // leave older bounds slightly off.
  UpdateBounds();
  CancelSpring();
  // Drags are measured on a plane through the touched point that faces against the panel's view
  // direction, or the camera's when there is no panel.
  planePoint_ = EventCamera::LastWorldPosition();
  planeNormal_ = -(panelRegion ? panelRegion->GetNode() : pointer.camera->GetNode()).Forward();
}

void UIMutiDragObject::Release() {
  pointerId_.reset();
  if (!IsRestricted() || dragEffect != DragEffect::MomentumAndSpring) return;
  // When the outer limit already had to correct the target, the inner one is not checked.
  if (contentRectSpring && panelRegion->ConstrainTargetToBounds(*target, springBounds_, false)) {
    return CancelMovement();
  }
  // A finger that rested before it let go leaves no glide that would do this.
  if (!HasMomentum()) PullBack();
}

void UIMutiDragObject::OnDrag(Vec2) {
  Pointer* pointer = EventCamera::CurrentPointer();
  if (!pointer || pointerId_ != pointer->id || !IsLive() || !target) return;
  pointer->click = ClickRule::WithinThreshold;
  const Ray ray = pointer->camera->ScreenPointToRay(pointer->position);
  const std::optional<float> distance = IntersectPlane(ray, planePoint_, planeNormal_);
  // A ray that misses the plane skips this event and keeps the last point.
  if (!distance) return;

  const Vec3 point = ray.PointAt(*distance);
  // The first drag has no earlier point and yields zero, so the target does not jump. Points at x
  // 10 and then 14 give moves of 0 and 4.
  const Vec3 dragged = point - std::exchange(lastPoint_, point).value_or(point);
  const Vec3 offset = AllowedInWorld(target->InverseTransformDirection(dragged) * dragMovement);
  if (dragEffect != DragEffect::None) {
    // With the default amount of 35, an offset of 10 adds 10 * 0.35 * 0.67, about 2.3, to the
    // momentum.
    momentum_ = Lerp(momentum_, momentum_ + offset * (momentumAmount * 0.01f), 0.67f);
  }
  Move(offset);
}

void UIMutiDragObject::OnScroll(float delta) {
  if (!IsLive()) return;
  if (target && !pointerId_ && !HasMomentum()) {
    // No press comes first, and a spring or a script may have moved the target since the last glide.
    exactPosition_ = target->Position();
    FindPanel();
    UpdateBounds();
  }
  // The minus here and the one in the late step cancel out. With `scrollMomentum.x` at 100 and a
  // factor of 1, a turn of 1 stores -5, and the next step adds 0.25 to the momentum.
  wheelMomentum_ -= scrollMomentum * (delta * kWheelShare);
}

void UIMutiDragObject::Move(Vec3 worldDelta) {
  if (!panelRegion) {
    exactPosition_ = target->Position() + worldDelta;
    return target->SetPosition(exactPosition_);
  }
  const Vec3 before = target->LocalPosition();
  // Fractions gather here while the target shows whole units. Under an unscaled parent, three
  // moves of 0.4 from 0 show 0, 1 and 1; adding to the rounded position would stay at 0.
  exactPosition_ += worldDelta;
  if (const Handle<Node> parent = target->Parent()) {
    const Vec3 exact = parent->InverseTransformPoint(exactPosition_);
    target->SetLocalPosition({Whole(exact.x), Whole(exact.y), exact.z});
  } else {
    target->SetPosition(exactPosition_);
  }
  if (const Handle<ScrollView> view = panelRegion->GetNode().Get<ScrollView>()) view->UpdateScrollbars();

  const bool springs = dragEffect == DragEffect::MomentumAndSpring;
  // With the spring effect and no outer rectangle, a drag may leave the bounds; the release or the
  // glide brings the target back.
  if (!IsRestricted() || (springs && !contentRectSpring)) return;
  Bounds& limit = springs ? springBounds_ : bounds_;
  const Vec3 moved = target->LocalPosition() - before;
  // The limit is shifted by the rounded move that really took place, which saves measuring the
  // content again.
  limit = {limit.min + moved, limit.max + moved};
  if (panelRegion->ConstrainTargetToBounds(*target, limit, true) && !springs) CancelMovement();
}

void UIMutiDragObject::OnLateStep() {
  if (!target) return;
  // The release is lost when the pressed node goes away.
  if (pointerId_ && !EventCamera::FindPointer(*pointerId_)) Release();

  // Unscaled time lets the glide go on while the game is paused.
  const float seconds = Clock::UnscaledDelta() * kTimeShare;
  wheelMomentum_ *= dragMovement;
  momentum_ -= AllowedInWorld(wheelMomentum_ * kWheelShare);
  wheelMomentum_ = SpringLerp(wheelMomentum_, {}, kWheelFriction, seconds);
  if (HasMomentum()) Glide(seconds);

  // Surplus layers or factors are skipped. A target at x -200 puts a layer with factor 0.5 at
  // -100, also when a spring or a script moved the target.
  for (size_t i = 0; i < std::min(addTarget.size(), addScale.size()); ++i) {
    if (addTarget[i]) addTarget[i]->SetLocalPosition(target->LocalPosition() * addScale[i]);
  }
}

void UIMutiDragObject::Glide(float seconds) {
  // While a finger holds the target the momentum only fades, so a pause before letting go takes
  // the glide away.
  if (!pointerId_) {
    FindPanel();
    Move(momentum_);
    // Back within bounds, a spring left from an earlier pull is stopped so that it does not work
    // against the glide.
    if (IsRestricted() && !PullBack()) CancelSpring();
  }
  SpringDampen(momentum_, kFriction, seconds);
  if (!pointerId_ && !HasMomentum()) CancelMovement();
}

bool UIMutiDragObject::PullBack() {
  // Callers must have checked `IsRestricted`, as the panel is dereferenced below. The bounds are
  // measured anew because a move with the spring effect shifts only the outer ones.
  UpdateBounds();
  if (!panelRegion->ConstrainTargetToBounds(*target, bounds_, dragEffect == DragEffect::None)) return false;
  CancelMovement();
  return true;
}

void UIMutiDragObject::FindPanel() {
  if (panelRegion) return;
  if (const Handle<Node> parent = target->Parent()) panelRegion = parent->GetInParents<Panel>();
  // This lasts: a panel found by a later call does not turn the restriction on again.
  if (!panelRegion) restrictWithinPanel = false;
}

void UIMutiDragObject::UpdateBounds() {
  if (!IsRestricted()) return;
  const Node& space = panelRegion->GetNode();
  bounds_ = contentRect ? contentRect->BoundsIn(space) : WidgetTools::WidgetBounds(space, *target);
  if (contentRectSpring) springBounds_ = contentRectSpring->BoundsIn(space);
}

bool UIMutiDragObject::HasMomentum() const { return glm::length(momentum_) >= kRestingMomentum; }

Vec3 UIMutiDragObject::AllowedInWorld(Vec3 move) const {
  return target->TransformDirection({movement == DragMovement::Vertical ? 0 : move.x,
                                     movement == DragMovement::Horizontal ? 0 : move.y, 0});
}

void UIMutiDragObject::DeclareFields(Fields& fields) {
  fields("target", target)("panelRegion", panelRegion)("scrollMomentum", scrollMomentum);
  fields("restrictWithinPanel", restrictWithinPanel)("contentRect", contentRect);
  fields("contentRectSpring", contentRectSpring)("dragEffect", dragEffect)("movement", movement);
  fields("momentumAmount", momentumAmount)("scale", dragMovement)("scrollWheelFactor", scrollWheelFactor_);
  fields("addTarget", addTarget)("addScale", addScale);
}

void UIMutiDragObject::OnEnabled() {
  // Taking the old value out leaves zero, so enabling the object again does not overwrite a
  // `scrollMomentum` set since.
  if (scrollWheelFactor_ != 0) scrollMomentum = dragMovement * std::exchange(scrollWheelFactor_, 0);
  if (!target) return;
  if (!contentRect) contentRect = target->Get<Widget>();
  exactPosition_ = target->Position();
}

void UIDragMutiObject::OnPress(bool pressed) {
  if (DragObject && IsLive()) DragObject->OnPress(pressed);
}

void UIDragMutiObject::OnDrag(Vec2 delta) {
  if (DragObject && IsLive()) DragObject->OnDrag(delta);
}

void UIDragMutiObject::OnScroll(float delta) {
  if (DragObject && IsLive()) DragObject->OnScroll(delta);
}

void UIDragMutiObject::DeclareFields(Fields& fields) { fields("DragObject", DragObject); }
