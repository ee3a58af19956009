#pragma once

#include <functional>

#include "foundation/engine_types.h"
#include "platform/scene/layers.h"

class CameraRaycast;

/// The orbit camera of the battle and country scenes. The public values are targets: after all frame
/// steps the camera clamps them, eases towards them and places its node. Angles are degrees, and a
/// dampening is the share of the remaining way that is covered in a second.
class RtsCamera final : public Component {
 public:
  using FollowCall = std::function<void(Handle<Node>)>;

  /// Where a camera stands and how it is turned, in the world.
  struct Pose {
    Vec3 position;
    Quat rotation;

    /// Looking at `center` from that distance, rotation about the vertical axis and tilt.
    static Pose Orbit(Vec3 center, float distance, float rotation, float tilt);
  };

  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnLateStep() override;
  void OnDestroyed() override;

  // What it looks at.

  /// With `snap`, `LookAt` takes the node's position at once.
  void Follow(Handle<Node> followTarget, bool snap = false);
  void EndFollow() { Follow({}); }
  /// Ends following. With `snap` the camera does not ease there.
  void JumpTo(Vec3 position, bool snap);
  void JumpTo(const Node& node, bool snap) { JumpTo(node.Position(), snap); }
  /// Moves a camera that follows nothing, along its own horizontal axes, in its next step.
  void AddToPosition(float dx, float dy, float dz) { _moveVector += Vec3(dx, dy, dz); }
  /// Back to the targets that it started with.
  void ResetToInitialValues(bool includePosition, bool snap);

  Handle<Node> FollowTarget() const { return _followTarget; }
  bool IsFollowing() const { return bool(_followTarget); }
  /// The eased look-at point, beside the camera's node. Empty until the camera has started.
  Handle<Node> CameraTarget() const { return _target; }
  /// Horizontally, between the camera target and the followed node; true when nothing is followed.
  bool DistanceToTargetIsLessThan(float sqrDistance) const;
  /// The ground's height by `GetTerrainHeight`, else by a ray if so set, else 0.
  float GetHeightAt(float x, float z) const;

  // Turning with the followed node. Without one these two change nothing.

  /// Turns at once to look at the node's front, and answers the new rotation.
  float ForceFollowFront();
  void ForceFollowBehind();
  /// Stops all easing where the rotation is now.
  void StopSmoothFollowBehind();

  // Placing.

  /// Pulls the camera in front of whatever stands between it and its target.
  void EnsureTargetIsVisible();
  /// Places the node by the eased values, above the ground and clear of obstacles.
  void UpdateCamera();
  /// Places the node by the targets, without easing and without the obstacle rule; for previews.
  void PlaceAtOnce();

  Vec3 LookAt;
  float Distance = 16;
  float Rotation = 0;
  float Tilt = 45;
  bool Smoothing = true;  ///< Eases all four channels.
  float MoveDampening = 5, ZoomDampening = 5, RotationDampening = 5, TiltDampening = 5;

  Vec3 MinBounds{-100, -100, -100}, MaxBounds{100, 100, 100};  ///< Of `LookAt`.
  float MinDistance = 8, MaxDistance = 32;
  float MinTilt = 30, MaxTilt = 85;

  std::function<float(float x, float z)> GetTerrainHeight;
  bool TerrainHeightViaPhysics = false;
  platform::LayerMask TerrainPhysicsLayerMask = platform::kAllLayers;
  float LookAtHeightOffset = 0;
  bool Is_Check_Camera_Below_Terrain = true;

  /// Scenes may set these three, but the camera does not act on them.
  bool TargetVisbilityViaPhysics = false, FollowBehind = false, ShowDebugCameraTarget = false;

  /// For EnsureTargetIsVisible.
  float CameraRadius = 1;
  platform::LayerMask TargetVisibilityIgnoreLayerMask = 0;

  float FollowRotationOffset = 0;
  bool IsSmoothFollowBehind = false;
  FollowCall OnBeginFollow, OnEndFollow;

  /// Overrides `Smoothing`: each channel eases only with its own flag.
  bool IsAloneSmooth = false;
  bool RotationSmooth = false, DistanceSmooth = false, TiltSmooth = false, LookAtSmooth = false;
  /// Runs once, when `Smoothing` has brought every channel to its target.
  Action SmoothEndCall;

 private:
  void UpdateLookAt(Handle<Node> followed);
  void ClampTargets();
  void Ease();
  bool HasArrived() const;
  void TakeTargets();
  void SmoothFollowBehind();
  /// Of the followed node's backward direction, -180..180.
  float FollowedYaw() const;
  Vec3 EasedLookAt() const { return _target ? _target->Position() : LookAt; }
  Pose EasedPose() const;
  void Place(const Pose& pose);

  Handle<CameraRaycast> crcast;
  Handle<Node> _target;
  Handle<Node> _followTarget;
  Vec3 _moveVector;
  Vec3 _initialLookAt;
  float _initialDistance = 0, _initialRotation = 0, _initialTilt = 0;
  float _currDistance = 0, _currRotation = 0, _currTilt = 0;
};
