/*
 * Carries a point from one camera's view to another's by way of the screen: the first camera
 * projects it, the second turns the screen point back into a world point.
 */
#include "ui/util/camera_points.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"

using platform::Camera;

namespace Corvane::Util {

Vec3 ChangeItemPosToUI(Node& obj, Camera& to) {
  const Handle<Camera> from = platform::Scenes::FindNode("Camera")->Get<Camera>();
  return to.ScreenToWorldPoint(from->WorldToScreenPoint(obj.Position()));
}

Vec3 Change2DPosTo3DPOS(Vec3 target_v3, float z, Camera& camera_2d, Camera& camera_3d) {
  return camera_3d.ScreenPointToRay(camera_2d.WorldToScreenPoint(target_v3)).PointAt(z);
}

Vec3 Change3DPosTo2DPOS(Vec3 target_v3, Camera& camera_2d, Camera& camera_3d) {
  // The depth seen by the 3D camera is replaced by 0, so near and far targets enter the 2D camera
  // alike.
  return camera_2d.ScreenToWorldPoint({Vec2(camera_3d.WorldToScreenPoint(target_v3)), 0});
}

}  // namespace Corvane::Util
