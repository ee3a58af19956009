/*
 * Answers ray, sphere and overlap queries by testing the colliders in the run's PhysicsWorld one
 * after another, skipping those on other layers. The casts share ForEachHit, and a plain ray is a
 * sphere of radius 0. Results keep the world's order unless distance decides.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/core/per_run.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/solid_set.h"
#include "platform/scene/node.h"

namespace platform::Physics {
namespace {

template <class Visit>
void ForEachOn(LayerMask layers, const Visit& visit) {
  for (Collider* collider : PerRun<PhysicsWorld>().Items()) {
    if (layers & Layers::MaskOf(collider->GetNode().Layer())) visit(*collider);
  }
}

template <class Visit>
void ForEachHit(const Ray& given, float radius, float maxDistance, LayerMask layers, const Visit& visit) {
  // With a unit direction, distances are in world units however long the given one was. A
  // direction without length hits nothing.
  const Ray ray{given.origin, Normalized(given.direction)};
  if (ray.direction == Vec3()) return;
  ForEachOn(layers, [&](Collider& collider) {
    if (const auto hit = collider.Solids().Cast(ray, radius, maxDistance)) {
      // The sphere's centre is at the hit distance, so one radius back against the normal lies the
      // surface: centre height 1.5, radius 0.5 and an upward normal give 1.
      visit(RayHit{collider, ray.PointAt(hit->distance) - hit->normal * radius, hit->normal, hit->distance});
    }
  });
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  return SphereCast(ray, 0, maxDistance, layers);
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
  std::vector<RayHit> hits;
  ForEachHit(ray, 0, maxDistance, layers, [&](const RayHit& hit) { hits.push_back(hit); });
  // Stable, so equal distances stay in the order visited.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
  std::optional<RayHit> nearest;
  ForEachHit(ray, std::max(0.f, radius), maxDistance, layers, [&](const RayHit& hit) {
    // A strict comparison leaves a tie with the collider visited first.
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  });
  return nearest;
}

void OverlapSphere(Vec3 center, float radius, std::vector<Handle<Collider>>& found, LayerMask layers) {
  // A negative radius counts as 0, which tests a single point.
  const Solid sphere{Segment{center, center}, std::max(0.f, radius)};
  found.clear();
  ForEachOn(layers, [&](Collider& collider) {
    if (collider.Solids().Touches(sphere)) found.push_back(collider);
  });
}

}  // namespace platform::Physics
