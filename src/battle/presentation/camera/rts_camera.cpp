/*
 * Keeps two sets of values, the public targets and the private eased ones, and places the node
 * from the eased set. Each late step refreshes and clamps the targets, moves the eased values
 * towards them, and then builds an orbit pose that is lifted above the ground and turned clear of
 * obstacles. The eased look-at point lives in a separate node, while the eased distance, rotation
 * and tilt are plain fields. Calls that must act at once write both sets, because a changed target
 * alone is still subject to easing.
 */
#include "battle/presentation/camera/rts_camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/presentation/camera/camera_raycast.h"
#include "battle/presentation/camera/follow_helper.h"
#include "foundation/debugger.h"
#include "platform/core/clock.h"
#include "platform/physics/physics.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

using platform::Clamp;
using platform::Lerp;
namespace Physics = platform::Physics;

namespace {

/// How far above the ground the camera stays.
constexpr float kGroundClearance = 1;
// Easing covers a share of the remaining way, so it may never land exactly on the target. Arrival
// is therefore judged by tolerance, the wider one being for the look-at point.
constexpr float kArrivedValue = 0.01f, kArrivedDistance = 0.1f;

/// The same direction, a full turn further towards the other sign.
float OtherTurn(float degrees) { return degrees < 0 ? degrees + 360 : degrees - 360; }

}  // namespace

// The offset points backwards before it is turned, so the camera faces the centre at any angle.
// With distance 10 and both angles 0 it stands at the centre plus (0, 0, -10).
RtsCamera::Pose RtsCamera::Pose::Orbit(Vec3 center, float distance, float rotation, float tilt) {
  const Quat turn = platform::FromEuler({tilt, rotation, 0});
  return {turn * Vec3(0, 0, -distance) + center, turn};
}

void RtsCamera::DeclareFields(Fields& fields) {
  fields("LookAt", LookAt)("Distance", Distance)("Rotation", Rotation)("Tilt", Tilt)("Smoothing", Smoothing);
  fields("MoveDampening", MoveDampening)("ZoomDampening", ZoomDampening);
  fields("RotationDampening", RotationDampening)("TiltDampening", TiltDampening);
  fields("MinBounds", MinBounds)("MaxBounds", MaxBounds);
  fields("MinDistance", MinDistance)("MaxDistance", MaxDistance)("MinTilt", MinTilt)("MaxTilt", MaxTilt);
  fields("TerrainHeightViaPhysics", TerrainHeightViaPhysics);
  fields("TerrainPhysicsLayerMask", TerrainPhysicsLayerMask)("LookAtHeightOffset", LookAtHeightOffset);
  fields("Is_Check_Camera_Below_Terrain", Is_Check_Camera_Below_Terrain)("CameraRadius", CameraRadius);
  fields("TargetVisibilityIgnoreLayerMask", TargetVisibilityIgnoreLayerMask);
  fields("FollowRotationOffset", FollowRotationOffset)("IsSmoothFollowBehind", IsSmoothFollowBehind);
  fields("IsAloneSmooth", IsAloneSmooth)("RotationSmooth", RotationSmooth)("DistanceSmooth", DistanceSmooth);
  fields("TiltSmooth", TiltSmooth)("LookAtSmooth", LookAtSmooth);
  fields("TargetVisbilityViaPhysics", TargetVisbilityViaPhysics)("FollowBehind", FollowBehind);
  fields("ShowDebugCameraTarget", ShowDebugCameraTarget);
}

void RtsCamera::OnStarted() {
  crcast = GetNode().Get<CameraRaycast>();
  // Saved before the first step can clamp or move the targets, for ResetToInitialValues.
  _initialLookAt = LookAt;
  _initialDistance = Distance;
  _initialRotation = Rotation;
  _initialTilt = Tilt;
  // The target node is made a sibling, since a child of the camera's node would be carried along
  // whenever the camera is placed.
  _target = Node::Create("CameraTarget", GetNode().Parent());
  if (!GetNode().Parent()) GetNode().GetScene().Adopt(*_target);
  // Without this the eased values would start from 0 and the camera would glide in from there.
  TakeTargets();
}

void RtsCamera::OnLateStep() {
  // The order counts: clamping must see the new look-at point, and easing must see clamped
  // targets. The pan is cleared once used, so each AddToPosition moves the camera once.
  // SmoothFollowBehind sets a rotation that the next step's easing picks up.
  UpdateLookAt(_followTarget);
  ClampTargets();
  Ease();
  _moveVector = {};
  if (IsSmoothFollowBehind && IsFollowing()) SmoothFollowBehind();
  UpdateCamera();
}

void RtsCamera::OnDestroyed() {
  // The target node is not beneath the camera's node, so it has to be removed separately.
  if (_target) _target->Destroy();
}

void RtsCamera::Follow(Handle<Node> followTarget, bool snap) {
  // The callbacks are copied before the call, so one that replaces OnEndFollow or OnBeginFollow
  // does not destroy the function that is running. Following the same node again runs both.
  if (_followTarget && OnEndFollow) FollowCall{OnEndFollow}(_followTarget);
  _followTarget = followTarget;
  if (!followTarget) return;
  if (snap) LookAt = followTarget->Position();
  if (OnBeginFollow) FollowCall{OnBeginFollow}(followTarget);
}

void RtsCamera::JumpTo(Vec3 position, bool snap) {
  // Following has to end first, or the next step would overwrite LookAt with the followed node's
  // position.
  EndFollow();
  LookAt = position;
  if (snap && _target) _target->SetPosition(position);
}

void RtsCamera::ResetToInitialValues(bool includePosition, bool snap) {
  // The initial values are only captured at the start; before that they are still zeros.
  if (!HasStarted()) return;
  if (includePosition) LookAt = _initialLookAt;
  Distance = _initialDistance;
  Rotation = _initialRotation;
  Tilt = _initialTilt;
  if (snap) TakeTargets();
}

bool RtsCamera::DistanceToTargetIsLessThan(float sqrDistance) const {
  if (!IsFollowing()) return true;
  const Vec3 gap = EasedLookAt() - _followTarget->Position();
  // Both sides are squares, so a caller passes 25 for 5 units. A gap of 3 by 4 gives exactly 25
  // and does not count as less.
  return gap.x * gap.x + gap.z * gap.z < sqrDistance;
}

float RtsCamera::GetHeightAt(float x, float z) const {
  if (GetTerrainHeight) return GetTerrainHeight(x, z);
  if (!TerrainHeightViaPhysics) return 0;
  // The ray falls from the upper bound to one unit below the lower one: with bounds of -100 and
  // 100 it starts at 100 and is 201 long. A miss counts as height 0.
  const platform::Ray down{{x, MaxBounds.y, z}, -platform::kUp};
  const auto hit = Physics::Raycast(down, MaxBounds.y - MinBounds.y + 1, TerrainPhysicsLayerMask);
  return hit ? hit->point.y : 0;
}

float RtsCamera::ForceFollowFront() {
  // Writing the target and the eased value together leaves nothing to ease.
  if (IsFollowing()) Rotation = _currRotation = FollowedYaw();
  return Rotation;
}

void RtsCamera::ForceFollowBehind() {
  if (!IsFollowing()) return;
  Rotation = _currRotation = FollowRotationOffset + FollowedYaw() + 180;
  Debugger::Log("_currRotation=={0}", _currRotation);
}

void RtsCamera::StopSmoothFollowBehind() {
  IsSmoothFollowBehind = Smoothing = false;
  // With Smoothing off the next step takes Rotation over whole, so the target is first set to
  // where the camera has got to.
  Rotation = _currRotation;
  UpdateCamera();
}

void RtsCamera::EnsureTargetIsVisible() {
  const Vec3 from = EasedLookAt();
  const platform::Ray ray{from, platform::Normalized(GetNode().Position() - from)};
  const auto hit = Physics::SphereCast(ray, CameraRadius, Distance, ~TargetVisibilityIgnoreLayerMask);
  // Only the eased distance is shortened, to just short of the hit. Distance keeps its value, so
  // later easing moves the camera out again, and the node itself moves when it is next placed.
  if (hit && &hit->collider->GetNode() != _target.Get()) _currDistance = hit->distance - 0.1f;
}

void RtsCamera::UpdateCamera() {
  Pose pose = EasedPose();
  if (crcast && crcast->IsHitObstacle(pose.position)) {
    if (const auto free = crcast->GetTrueObstacle()) {
      pose = *free;
      // GetTrueObstacle has written the free angle to Rotation. Taking it over here keeps the next
      // step from easing on from the blocked angle. If no angle is free, the blocked pose stays.
      _currRotation = Rotation;
    }
  }
  Place(pose);
}

void RtsCamera::PlaceAtOnce() {
  _moveVector = {};
  const Handle<Node> named = FollowHelper::TargetOn(GetNode());
  // A node named by a FollowHelper goes first, so this works even when nobody has called Follow
  // yet.
  UpdateLookAt(named ? named : _followTarget);
  ClampTargets();
  TakeTargets();
  Place(EasedPose());
}

void RtsCamera::UpdateLookAt(Handle<Node> followed) {
  if (followed) {
    LookAt = followed->Position();
  } else {
    // The pan is turned by Rotation alone and not by the tilt, which keeps it horizontal. Its y is
    // dropped, because the ground decides the height.
    LookAt += platform::AngleAxis(Rotation, platform::kUp) * Vec3(_moveVector.x, 0, _moveVector.z);
    LookAt.y = GetHeightAt(LookAt.x, LookAt.z);
  }
  // Both branches set y afresh, so the offset does not add up from step to step.
  LookAt.y += LookAtHeightOffset;
}

void RtsCamera::ClampTargets() {
  Tilt = Clamp(Tilt, MinTilt, MaxTilt);
  Distance = Clamp(Distance, MinDistance, MaxDistance);
  // This holds for a followed node too: when it leaves the bounds, the look-at point stops at the
  // edge.
  for (int axis = 0; axis < 3; ++axis) LookAt[axis] = Clamp(LookAt[axis], MinBounds[axis], MaxBounds[axis]);
}

void RtsCamera::Ease() {
  const bool easesAll = !IsAloneSmooth && Smoothing;
  const bool easesEach = IsAloneSmooth;
  // Arrival is tested before this step's easing. The exchange empties SmoothEndCall before running
  // it, so the callback can set a new one for the next movement.
  if (easesAll && SmoothEndCall && HasArrived()) std::exchange(SmoothEndCall, nullptr)();

  const auto share = [=](bool ownFlag, float dampening) {
    // A share of 1 puts the value on its target at once. With a frame of 0.02 seconds and a
    // dampening of 5 the share is 0.1, so a value 10 away moves by 1.
    return easesAll || (easesEach && ownFlag) ? platform::Clock::Delta() * dampening : 1.f;
  };
  _currRotation = Lerp(_currRotation, Rotation, share(RotationSmooth, RotationDampening));
  _currDistance = Lerp(_currDistance, Distance, share(DistanceSmooth, ZoomDampening));
  _currTilt = Lerp(_currTilt, Tilt, share(TiltSmooth, TiltDampening));
  if (_target) _target->SetPosition(Lerp(_target->Position(), LookAt, share(LookAtSmooth, MoveDampening)));
}

bool RtsCamera::HasArrived() const {
  return std::abs(_currDistance - Distance) < kArrivedValue &&
         std::abs(_currRotation - Rotation) < kArrivedValue && std::abs(_currTilt - Tilt) < kArrivedValue &&
         glm::distance(EasedLookAt(), LookAt) < kArrivedDistance;
}

void RtsCamera::TakeTargets() {
  _currDistance = Distance;
  _currRotation = Rotation;
  _currTilt = Tilt;
  if (_target) _target->SetPosition(LookAt);
}

void RtsCamera::SmoothFollowBehind() {
  // Easing is linear in the angles, so one of the two is moved by a full turn when that is the short way.
  const float behind = FollowRotationOffset + FollowedYaw() + 180;
  // With the camera at 10 and behind at 350 the plain way is 340, but moving the target to -10
  // makes it 20. With the camera at 350 and behind at 10, the camera's own angle becomes -10
  // instead.
  const float asTheyAre = std::abs(behind - _currRotation);
  const float targetMoved = std::abs(OtherTurn(behind) - _currRotation);
  const float cameraMoved = std::abs(behind - OtherTurn(_currRotation));
  const float shortest = std::min({asTheyAre, targetMoved, cameraMoved});
  Rotation = behind;
  if (shortest == targetMoved) {
    Rotation = OtherTurn(behind);
  } else if (shortest == cameraMoved) {
    _currRotation = OtherTurn(_currRotation);
  }
  // Either angle is moved by one turn at most, so angles that lie several turns apart can still
  // end up here.
  if (shortest > 180) Debugger::LogError("final_delta_r=={0}", shortest);
}

// The angle between two directions has no sign, so the side is read from x. A node that faces
// straight forward gives -180, which the callers' added 180 turns into 0. Callers check
// IsFollowing first, as the node is used unchecked.
float RtsCamera::FollowedYaw() const {
  const Vec3 backward = -_followTarget->Forward();
  const float angle = platform::AngleBetween(platform::kForward, backward);
  return backward.x > 0 ? angle : -angle;
}

RtsCamera::Pose RtsCamera::EasedPose() const {
  Pose pose = Pose::Orbit(EasedLookAt(), _currDistance, _currRotation, _currTilt);
  if (Is_Check_Camera_Below_Terrain) {
    Vec3& position = pose.position;
    // Only the height is raised; the rotation stays, so a lifted camera no longer points exactly
    // at the look-at point.
    position.y = std::max(position.y, GetHeightAt(position.x, position.z) + kGroundClearance);
  }
  return pose;
}

void RtsCamera::Place(const Pose& pose) {
  GetNode().SetRotation(pose.rotation);
  GetNode().SetPosition(pose.position);
}
