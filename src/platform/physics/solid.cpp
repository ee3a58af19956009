#include "platform/physics/solid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

using glm::cross;
using glm::dot;

/// Surfaces this near each other count as touching.
constexpr float kTouchGap = 1e-4f;
/// Both searches below close in fast; this only bounds them against rounding.
constexpr int kMaxRefinements = 32;

float SquaredLength(Vec3 v) { return dot(v, v); }

// The point of a core that is nearest to a given point.

Vec3 Nearest(const Segment& segment, Vec3 point) {
  const Vec3 along = segment.b - segment.a;
  const float squared = SquaredLength(along);
  return squared > 0 ? segment.a + along * Clamp01(dot(point - segment.a, along) / squared) : segment.a;
}

Vec3 Nearest(const Triangle& t, Vec3 point) {
  const Vec3 normal = cross(t.b - t.a, t.c - t.a);
  const auto inside = [&](Vec3 from, Vec3 to) { return dot(cross(to - from, point - from), normal) > 0; };
  const bool isSliver = SquaredLength(normal) <= 1e-10f * SquaredLength(t.b - t.a) * SquaredLength(t.c - t.a);
  if (!isSliver && inside(t.a, t.b) && inside(t.b, t.c) && inside(t.c, t.a)) {
    return point - normal * (dot(point - t.a, normal) / SquaredLength(normal));
  }
  return std::ranges::min({Nearest(Segment{t.a, t.b}, point), Nearest(Segment{t.b, t.c}, point),
                           Nearest(Segment{t.c, t.a}, point)},
                          {}, [&](Vec3 candidate) { return SquaredLength(candidate - point); });
}

Vec3 Nearest(const OrientedBox& box, Vec3 point) {
  Vec3 nearest = point;
  for (int i = 0; i < 3; ++i) {
    const float along = dot(point - box.center, box.axes[i]);
    nearest -= box.axes[i] * (along - Clamp(along, -box.extents[i], box.extents[i]));
  }
  return nearest;
}

Vec3 Nearest(const Solid& solid, Vec3 point) {
  return std::visit([&](const auto& core) { return Nearest(core, point); }, solid.core);
}

// The point of a core that lies furthest in a direction.

Vec3 Furthest(const Segment& s, Vec3 direction) { return dot(s.b - s.a, direction) > 0 ? s.b : s.a; }

Vec3 Furthest(const Triangle& t, Vec3 direction) {
  return Furthest(Segment{Furthest(Segment{t.a, t.b}, direction), t.c}, direction);
}

Vec3 Furthest(const OrientedBox& box, Vec3 direction) {
  Vec3 corner = box.center;
  for (int i = 0; i < 3; ++i)
    corner += box.axes[i] * std::copysign(box.extents[i], dot(box.axes[i], direction));
  return corner;
}

Vec3 Furthest(const Solid& solid, Vec3 direction) {
  return std::visit([&](const auto& core) { return Furthest(core, direction); }, solid.core);
}

// Plain rays against cores, without a limit on the distance.

std::optional<SurfaceHit> Pierce(const Segment&, const Ray&) { return std::nullopt; }

std::optional<SurfaceHit> Pierce(const Triangle& t, const Ray& ray) {
  const Vec3 normal = cross(t.b - t.a, t.c - t.a);
  const float facing = dot(normal, ray.direction), distance = dot(t.a - ray.origin, normal) / facing;
  if (!(distance >= 0)) return std::nullopt;

  // The allowance keeps a ray from slipping through the seam between two triangles.
  const Vec3 point = ray.PointAt(distance);
  const float allowance = kTouchGap + 1e-6f * (distance + glm::length(t.a));
  if (!(glm::distance(point, Nearest(t, point)) - allowance <= 0)) return std::nullopt;
  return SurfaceHit{distance, glm::normalize(facing < 0 ? normal : -normal)};
}

std::optional<SurfaceHit> Pierce(const OrientedBox& box, const Ray& ray) {
  SurfaceHit entry{-std::numeric_limits<float>::infinity()};
  float exit = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const float start = dot(ray.origin - box.center, box.axes[i]), rate = dot(ray.direction, box.axes[i]);
    if (rate == 0) {
      if (std::abs(start) > box.extents[i]) return std::nullopt;
      continue;
    }
    const float farSide = std::copysign(box.extents[i], rate);
    const float in = (-farSide - start) / rate;
    if (in > entry.distance) entry = {in, rate < 0 ? box.axes[i] : -box.axes[i]};
    exit = std::min(exit, (farSide - start) / rate);
  }
  if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
  return entry;
}

/// Where the ray comes within `reach` of the core. The gap is a convex function of the distance
/// travelled, so following its tangent never steps past the first touch.
std::optional<SurfaceHit> Approach(const Solid& solid, const Ray& ray, float reach) {
  float distance = 0;
  for (int i = 0; i < kMaxRefinements; ++i) {
    const Vec3 point = ray.PointAt(distance), away = point - Nearest(solid, point);
    const float gap = glm::length(away) - reach;
    if (i == 0 && gap <= 0) break;
    const Vec3 normal = Normalized(away);
    if (i > 0 && gap <= kTouchGap) return SurfaceHit{distance, normal};

    const float closing = -dot(normal, ray.direction);
    if (!(closing > 0)) break;
    distance += gap / closing;
  }
  return std::nullopt;
}

/// Whether the origin lies strictly within the tetrahedron.
bool EnclosesOrigin(const Triangle& base, Vec3 tip) {
  const auto volume = [](Vec3 a, Vec3 b, Vec3 c) { return dot(cross(a, b), c); };
  const std::array parts{volume(tip, base.a, base.b), volume(tip, base.b, base.c),
                         volume(tip, base.c, base.a), -volume(base.a, base.b, base.c)};
  // A flat one leaves nothing but rounding noise in these.
  const float noise = 1e-6f * glm::length(tip) *
                      std::max({SquaredLength(base.a), SquaredLength(base.b), SquaredLength(base.c)});
  return std::ranges::min(parts) > noise || std::ranges::max(parts) < -noise;
}

}  // namespace

Bounds Solid::WorldBounds() const {
  Bounds bounds;
  for (int i = 0; i < 3; ++i) {
    Vec3 axis;
    axis[i] = 1;
    bounds.min[i] = Furthest(*this, -axis)[i] - radius;
    bounds.max[i] = Furthest(*this, axis)[i] + radius;
  }
  return bounds;
}

float Solid::DistanceTo(Vec3 point) const { return glm::distance(point, Nearest(*this, point)) - radius; }

std::optional<SurfaceHit> Solid::Cast(const Ray& ray, float sphereRadius, float maxDistance) const {
  const float reach = radius + sphereRadius;
  const std::optional<SurfaceHit> hit =
      reach > 0 ? Approach(*this, ray, reach)
                : std::visit([&](const auto& shape) { return Pierce(shape, ray); }, core);
  return hit && hit->distance <= maxDistance ? hit : std::nullopt;
}

// The differences between points of the swept core and of the other core form a convex set, which comes
// within reach of the origin exactly when the solids touch. A triangle within it is walked towards the
// origin.
bool Solid::Touches(const Solid& other, Vec3 sweep) const {
  const auto extreme = [&](Vec3 direction) {
    return Furthest(*this, direction) + Furthest(Segment{{}, sweep}, direction) - Furthest(other, -direction);
  };
  const auto gapOf = [](const Triangle& triangle) { return SquaredLength(Nearest(triangle, {})); };
  const float reach = radius + other.radius + kTouchGap;

  const Vec3 start = extreme(kUp);
  Triangle t{start, start, start};
  for (int i = 0; i < kMaxRefinements; ++i) {
    const Vec3 nearest = Nearest(t, {});
    const float gap = glm::length(nearest);
    if (gap <= reach) return true;
    const Vec3 tip = extreme(-nearest);
    if (dot(tip, nearest) > reach * gap) return false;
    if (EnclosesOrigin(t, tip)) return true;
    t = std::ranges::min({Triangle{tip, t.a, t.b}, Triangle{tip, t.b, t.c}, Triangle{tip, t.c, t.a}}, {},
                         gapOf);
  }
  // No plane between them was found, so they are as good as touching; unless a number was not finite.
  return std::isfinite(gapOf(t));
}

}  // namespace platform
