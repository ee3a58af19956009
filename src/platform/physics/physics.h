#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace platform {

struct RayHit {
  Handle<Collider> collider;
  Vec3 point;  ///< On the collider's surface.
  Vec3 normal;
  float distance = 0;  ///< How far the ray, or the centre of the sphere, went.
};

/// Queries over the live colliders, triggers included, as they stand at the moment of the call. Ties go
/// to the collider that was created first. A cast does not meet a collider that it starts inside.
namespace Physics {

/// The nearest hit. The distance may be infinite.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);
/// One hit for each collider on the way, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);
/// The first thing that a sphere moving along the ray touches.
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                 LayerMask layers = kAllLayers);
/// Replaces what `found` holds with the colliders that reach into the sphere, in creation order. A list
/// that the caller keeps stops allocating once it has room for the most that a search finds.
void OverlapSphere(Vec3 center, float radius, std::vector<Handle<Collider>>& found,
                   LayerMask layers = kAllLayers);

}  // namespace Physics
}  // namespace platform
