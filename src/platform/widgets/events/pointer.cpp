/*
 * Follows the press camera's ray through a screen point to a node's plane, giving nothing without
 * a camera or an intersection.
 */
#include "platform/widgets/events/pointer.h"

#include "platform/render/camera.h"

namespace platform {

std::optional<Vec3> Pointer::OnPlaneOf(const Node& node, Vec2 screenPoint) const {
  if (!camera) return std::nullopt;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  const std::optional<float> distance = IntersectPlane(ray, node.Position(), node.Forward());
  return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

}  // namespace platform
