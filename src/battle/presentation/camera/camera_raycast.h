#pragma once

#include <optional>

#include "battle/presentation/camera/rts_camera.h"

/// Beside an RtsCamera and a FollowHelper: turns the camera away from what stands on the obstacle layer
/// between it and the node that it followed at the start.
class CameraRaycast final : public Component {
 public:
  void OnStarted() override;

  /// Whether an obstacle lies within 10 units of the followed node, in the direction of `position`.
  bool IsHitObstacle(Vec3 position) const;
  /// Sets the camera's `Rotation` to the nearest free one, the positive turn winning a tie, and answers
  /// the pose there. None, and no change, when a full turn finds nothing.
  std::optional<RtsCamera::Pose> GetTrueObstacle();

 private:
  Handle<RtsCamera> rts;
  Handle<Node> Target;
};
