#pragma once

#include <array>
#include <optional>
#include <variant>

#include "platform/core/math.h"

namespace platform {

struct Segment {
  Vec3 a, b;
};

struct Triangle {
  Vec3 a, b, c;
};

struct OrientedBox {
  Vec3 center;
  std::array<Vec3, 3> axes;  ///< Of length 1, and square to each other.
  Vec3 extents;              ///< Half the size along each axis.
};

struct SurfaceHit {
  float distance;
  Vec3 normal;
};

/// A convex shape in world space: all points within `radius` of a core. A capsule's core is a segment,
/// and a sphere's a segment without length.
struct Solid {
  std::variant<Segment, Triangle, OrientedBox> core;
  float radius = 0;

  Bounds WorldBounds() const;
  /// 0 or less for a point inside.
  float DistanceTo(Vec3 point) const;
  /// Where a sphere moving along the ray first touches; a radius of 0 makes it a plain ray. None when it
  /// starts inside.
  std::optional<SurfaceHit> Cast(const Ray& ray, float sphereRadius, float maxDistance) const;
  /// Whether it touches the other anywhere on a straight move by `sweep`.
  bool Touches(const Solid& other, Vec3 sweep) const;
};

}  // namespace platform
