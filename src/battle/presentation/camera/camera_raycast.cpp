/*
 * Tests the line from the followed node towards a camera position against the obstacle layer, and
 * searches for a free rotation when it is blocked. RtsCamera runs the test on its eased pose and,
 * on a hit, the search, which writes the camera's Rotation target. The followed node is read once
 * at the start, so a later change of target does not reach this component.
 */
#include "battle/presentation/camera/camera_raycast.h"

#include <cmath>

#include "battle/presentation/camera/follow_helper.h"
#include "foundation/common.h"
#include "platform/physics/physics.h"

namespace {

constexpr float kRayLength = 10;
constexpr float kStepDegrees = 0.1f;
/// The two searches meet after half a turn. Beyond it each would only try what the other found blocked.
constexpr int kStepsEachWay = 1800;

}  // namespace

void CameraRaycast::OnStarted() {
  rts = GetNode().Get<RtsCamera>();
  Target = FollowHelper::TargetOn(GetNode());
}

bool CameraRaycast::IsHitObstacle(Vec3 position) const {
  if (!Target) return false;
  const Vec3 from = Target->Position();
  const platform::Ray ray{from, platform::Normalized(position - from)};
  return platform::Physics::Raycast(ray, kRayLength, Common::ObstacleLayerMask()).has_value();
}

std::optional<RtsCamera::Pose> CameraRaycast::GetTrueObstacle() {
  if (!Target || !rts) return std::nullopt;
  // Offsets run 0.1, -0.1, 0.2, -0.2 and so on up to 180 degrees. Each counts from the Rotation at
  // entry, which is written only on success.
  for (int step = 1; step <= kStepsEachWay; ++step) {
    for (const float turn : {kStepDegrees, -kStepDegrees}) {
      const float rotation = std::fmod(rts->Rotation + turn * static_cast<float>(step), 360.f);
      const auto pose = RtsCamera::Pose::Orbit(Target->Position(), rts->Distance, rotation, rts->Tilt);
      if (IsHitObstacle(pose.position)) continue;
      rts->Rotation = rotation;
      return pose;
    }
  }
  return std::nullopt;
}
