#pragma once

#include "foundation/engine_types.h"

namespace platform {
class Camera;
}

/// World points that show at the same place on the screen through two cameras.
namespace Corvane::Util {

/// From the camera on the node named "Camera", which must exist, to another.
Vec3 ChangeItemPosToUI(Node& obj, platform::Camera& to);
/// From the interface into the scene, `z` along the scene camera's ray.
Vec3 Change2DPosTo3DPOS(Vec3 target_v3, float z, platform::Camera& camera_2d, platform::Camera& camera_3d);
/// From the scene into the plane of the interface camera.
Vec3 Change3DPosTo2DPOS(Vec3 target_v3, platform::Camera& camera_2d, platform::Camera& camera_3d);

}  // namespace Corvane::Util
