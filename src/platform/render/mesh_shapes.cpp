/*
 * Generates the built-in meshes in code. Round shapes are outlines that Turn sweeps about the y
 * axis, and flat-sided ones are squares from AddSquare. Each entry of kShapes pairs a name with
 * the function that fills an empty Geometry. MakeShape picks the entry, and the Mesh constructor
 * then checks the result.
 */
#include <cmath>

#include "platform/render/built_ins.h"
#include "platform/render/mesh.h"

namespace platform {
namespace {

// A segment spans 360 / 20 = 18 degrees, the same as a band, so a sphere has 10 bands from pole to
// pole.
constexpr int kSegments = 20;
constexpr float kDegreesPerBand = 18;

/// A point of the outline that Turn sweeps round the y axis; x is the distance from the axis.
struct OutlinePoint {
  // The normal lies in the outline's plane and is swept along with the position.
  Vec2 position, normal;
};
using Outline = std::vector<OutlinePoint>;

/// The outline runs upwards on the outside of the shape. A level strip is textured as seen from above.
void Turn(Geometry& geometry, const Outline& outline, int segments = kSegments) {
  // The point (0.5, 0) at the start of a level strip gets the uv (1, 0.5), the middle of the
  // texture's right edge.
  const bool level = outline.size() == 2 && outline[0].position.y == outline[1].position.y;
  const auto first = static_cast<uint32_t>(geometry.vertices.size());
  // The seam has two vertices in one place, because u is 0 on one side of it and 1 on the other.
  const uint32_t stride = segments + 1;
  for (uint32_t band = 0; band < outline.size(); ++band) {
    for (uint32_t step = 0; step < stride; ++step) {
      // The outline needs two points or more, or the division for v would be by zero.
      const Vec2 along(static_cast<float>(step) / segments, band / (outline.size() - 1.f));
      const Vec3 outwards(std::cos(along.x * 2 * kPi), 0, std::sin(along.x * 2 * kPi));
      const auto swept = [&](Vec2 v) { return outwards * v.x + kUp * v.y; };
      const Vec3 position = swept(outline[band].position);
      const Vec2 uv = level ? Vec2(position.x, position.z) + 0.5f : along;
      geometry.vertices.push_back({position, uv, {}, swept(outline[band].normal)});
      if (band == 0 || step == 0) continue;
      // A quad reaches back to the previous step and band. With 20 segments and no earlier
      // vertices, band 1 and step 1 give corner 22 and below 1, so the triangles are 0, 21, 22 and
      // 0, 22, 1.
      const uint32_t corner = first + band * stride + step, below = corner - stride;
      geometry.indices.insert(geometry.indices.end(),
                              {below - 1, corner - 1, corner, below - 1, corner, below});
    }
  }
}

void AddArc(Outline& outline, Vec2 center, float radius, float fromDegrees, float toDegrees,
            float step = kDegreesPerBand) {
  // Both ends are included. The steps in use are whole degrees, which a float adds exactly; a
  // fractional step could miss the last point and leave the shape open.
  for (float degrees = fromDegrees; degrees <= toDegrees; degrees += step) {
    const Vec2 normal(std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree));
    outline.push_back({center + normal * radius, normal});
  }
}

/// A straight strip of the outline, with a sharp edge at both ends.
void TurnStrip(Geometry& geometry, Vec2 from, Vec2 to, int segments = kSegments) {
  // The strip's direction turned a quarter clockwise: upwards gives a normal away from the axis,
  // outwards one that faces down, inwards one that faces up. The two ends must differ, as a zero
  // vector has no direction.
  const Vec2 normal = glm::normalize(Vec2(to.y - from.y, from.x - to.x));
  Turn(geometry, {{from, normal}, {to, normal}}, segments);
}

// The normal and up must be perpendicular unit vectors for the square to be one unit across.
void AddSquare(Geometry& geometry, Vec3 center, Vec3 normal, Vec3 up) {
  const Vec3 right = glm::cross(normal, up);
  const auto corner = [&](float u, float v) {
    return Vertex{center + right * (u - 0.5f) + up * (v - 0.5f), {u, v}, {}, normal};
  };
  geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void Cube(Geometry& geometry) {
  for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // The top and bottom cannot use kUp, as its cross product with a parallel normal is zero and
    // the square would collapse.
    AddSquare(geometry, normal * 0.5f, normal, normal.y == 0 ? kUp : kForward);
  }
}

void Sphere(Geometry& geometry) {
  Outline outline;
  AddArc(outline, {}, 0.5f, -90, 90);
  Turn(geometry, outline);
}

void Capsule(Geometry& geometry) {
  Outline outline;
  // The lower arc ends at y = -0.5 and the upper one starts at y = 0.5. The band between these two
  // points is the straight wall.
  AddArc(outline, {0, -0.5f}, 0.5f, -90, 0);
  AddArc(outline, {0, 0.5f}, 0.5f, 0, 90);
  Turn(geometry, outline);
}

void Torus(Geometry& geometry) {
  Outline outline;
  // The ring's outer radius is 0.42 + 0.08 = 0.5. Nine points go once round the tube, the last on
  // top of the first to close it.
  AddArc(outline, {0.42f, 0}, 0.08f, -180, 180, 45);
  Turn(geometry, outline);
}

void Cylinder(Geometry& geometry) {
  // Separate strips share no vertices, so each cap keeps its flat normal beside the wall's.
  TurnStrip(geometry, {0, -0.5f}, {0.5f, -0.5f});
  TurnStrip(geometry, {0.5f, -0.5f}, {0.5f, 0.5f});
  TurnStrip(geometry, {0.5f, 0.5f}, {0, 0.5f});
}

void Cone(Geometry& geometry) {
  TurnStrip(geometry, {0, -0.5f}, {0.5f, -0.5f});
  TurnStrip(geometry, {0.5f, -0.5f}, {0, 0.5f});
}

struct Shape {
  std::string_view name;
  void (*build)(Geometry&);
};
// The disc and the ring run from the rim inwards, which makes them face up.
constexpr Shape kShapes[] = {
    {"cube", Cube},
    {"sphere", Sphere},
    {"capsule", Capsule},
    {"torus", Torus},
    {"cylinder", Cylinder},
    {"cone", Cone},
    {"plane", [](Geometry& geometry) { AddSquare(geometry, {}, kUp, kForward); }},
    {"quad", [](Geometry& geometry) { AddSquare(geometry, {}, -kForward, kUp); }},
    // These two are laid on the ground at any size, where corners would show.
    {"disc", [](Geometry& geometry) { TurnStrip(geometry, Vec2(0.5f, 0), Vec2(0, 0), 48); }},
    {"ring", [](Geometry& geometry) { TurnStrip(geometry, Vec2(0.5f, 0), Vec2(0.44f, 0), 48); }},
};

std::shared_ptr<Mesh> MakeShape(std::string_view name) {
  for (const Shape& shape : kShapes) {
    if (shape.name != name) continue;
    Geometry geometry;
    shape.build(geometry);
    return std::make_shared<Mesh>(std::move(geometry));
  }
  // ReadField takes null as the sign to try the text as a content path.
  return nullptr;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::BuiltIn(std::string_view name) { return FindBuiltIn(name, MakeShape); }

}  // namespace platform
