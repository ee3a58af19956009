#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/math.h"

namespace platform {

class Json;
class Linker;

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color color;
  Vec3 normal;  ///< Only lit shaders read it.
};

/// Triangles. A front face runs clockwise.
struct Geometry {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  /// Corners in the order bottom left, top left, top right, bottom right.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// A rectangle in the plane z = 0.
  void AddRect(const Rect& rect, const Rect& uv, const Color& color);
  void Clear();
};

/// A shape that renderers draw, colliders hit and agents walk on.
class Mesh : public Asset {
 public:
  /// `partSizes` counts the triangles that each material of a renderer draws; empty makes one part.
  /// Throws std::invalid_argument when the indices or parts do not fit.
  explicit Mesh(Geometry geometry, std::vector<int> partSizes = {});

  /// Shapes around the origin, one unit across: "cube", "sphere", "cylinder", "cone", "torus" and
  /// "capsule" (two units tall); the flat "plane", "disc" and "ring", which face up; and "quad", which
  /// faces -z. Null for any other name.
  static std::shared_ptr<Mesh> BuiltIn(std::string_view name);
  /// From the record of a mesh file. Throws JsonError.
  static std::shared_ptr<Mesh> Read(const Json& record, Linker& linker);

  const std::vector<Vertex>& Vertices() const { return geometry_.vertices; }
  /// Three to a triangle, each within Vertices().
  const std::vector<uint32_t>& Indices() const { return geometry_.indices; }
  const Bounds& LocalBounds() const { return bounds_; }

  int PartCount() const { return static_cast<int>(partEnds_.size()); }
  std::span<const uint32_t> Part(int index) const;

 private:
  Geometry geometry_;
  std::vector<size_t> partEnds_;
  Bounds bounds_;
};

/// Authored as a built-in name, a content path or a record.
void ReadField(std::shared_ptr<Mesh>& field, const Json& json, Linker& linker);

}  // namespace platform
