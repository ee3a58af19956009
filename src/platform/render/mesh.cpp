/*
 * Builds triangle lists and turns them into checked meshes. Read fills a Geometry from a record's
 * separate arrays and passes it to the Mesh constructor, which refuses indices and parts that do
 * not fit. Part relies on those checks when it cuts the index list into slices.
 */
#include "platform/render/mesh.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/scene/fields.h"

namespace platform {
namespace {

// The form a mesh is authored in: one array per vertex property, which Read weaves into single
// vertices. Indices are signed here, and `parts` counts triangles.
struct MeshRecord {
  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<int32_t> triangles, parts;

  void DeclareFields(Fields& fields) {
    fields("vertices", vertices)("normals", normals)("uvs", uvs)("colors", colors);
    fields("triangles", triangles)("parts", parts);
  }
};

// An empty array leaves the vertices' defaults in place. Any other must have one value per vertex:
// 3 uvs for 4 vertices throw.
template <class T>
void FillVertices(Geometry& geometry, T Vertex::*member, const std::vector<T>& values, std::string_view key) {
  if (!values.empty() && values.size() != geometry.vertices.size()) {
    throw JsonError(fmt::format("{} {} for {} vertices", values.size(), key, geometry.vertices.size()));
  }
  for (size_t i = 0; i < values.size(); ++i) geometry.vertices[i].*member = values[i];
}

/// Gives each vertex the mean of its triangles' normals, weighted by their areas.
void ComputeNormals(Geometry& geometry) {
  for (size_t i = 0; i < geometry.indices.size(); i += 3) {
    Vertex& a = geometry.vertices[geometry.indices[i]];
    Vertex& b = geometry.vertices[geometry.indices[i + 1]];
    Vertex& c = geometry.vertices[geometry.indices[i + 2]];
    // The cross product is twice as long as the triangle's area, so adding it without normalizing
    // does the weighting. Legs of 1 and 2 at a right angle add a vector of length 2.
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (Vertex& vertex : geometry.vertices) vertex.normal = Normalized(vertex.normal);
}

}  // namespace

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  // Two triangles share the diagonal from a to c. With 8 vertices already present they are 8, 9,
  // 10 and 8, 10, 11.
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Geometry::AddRect(const Rect& rect, const Rect& uv, const Color& color) {
  const auto corner = [&](float u, float v) {
    return Vertex{{rect.x + rect.width * u, rect.y + rect.height * v, 0},
                  {uv.x + uv.width * u, uv.y + uv.height * v},
                  color,
                  -kForward};
  };
  AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void Geometry::Clear() {
  vertices.clear();
  indices.clear();
}

Mesh::Mesh(Geometry geometry, std::vector<int> partSizes) : geometry_(std::move(geometry)) {
  if (Indices().size() % 3 != 0) throw std::invalid_argument("a triangle takes three indices");
  for (const uint32_t index : Indices()) {
    if (index >= Vertices().size()) {
      // Read turns signed numbers into unsigned ones, so an authored -1 arrives as 4294967295. The
      // cast shows it as -1 again.
      throw std::invalid_argument(fmt::format("there is no vertex {}", static_cast<int32_t>(index)));
    }
  }

  size_t end = 0;
  for (const int size : partSizes) {
    if (size < 0) throw std::invalid_argument("a part cannot have a negative size");
    // Ends are running totals counted in indices: sizes of 2 and 3 triangles give 6 and 15.
    partEnds_.push_back(end += static_cast<size_t>(size) * 3);
  }
  if (partEnds_.empty()) partEnds_.push_back(Indices().size());
  if (partEnds_.back() != Indices().size()) {
    throw std::invalid_argument("the parts do not add up to the number of triangles");
  }

  // An empty mesh keeps the default bounds. Others start from their first vertex, so that the
  // origin is not drawn in when the shape lies away from it.
  if (Vertices().empty()) return;
  bounds_ = {Vertices()[0].position, Vertices()[0].position};
  for (const Vertex& vertex : Vertices()) bounds_.Include(vertex.position);
}

std::shared_ptr<Mesh> Mesh::Read(const Json& json, Linker& linker) {
  MeshRecord record;
  ReadField(record, json, linker);

  Geometry geometry;
  // The positions set the vertex count that FillVertices holds the other arrays to.
  geometry.vertices.resize(record.vertices.size());
  geometry.indices.assign(record.triangles.begin(), record.triangles.end());
  FillVertices(geometry, &Vertex::position, record.vertices, "vertices");
  FillVertices(geometry, &Vertex::normal, record.normals, "normals");
  FillVertices(geometry, &Vertex::uv, record.uvs, "uvs");
  FillVertices(geometry, &Vertex::color, record.colors, "colors");
  try {
    auto mesh = std::make_shared<Mesh>(std::move(geometry), record.parts);
    // Comes after the constructor, which has made sure that the indices are in range and come in
    // threes.
    if (record.normals.empty()) ComputeNormals(mesh->geometry_);
    return mesh;
  } catch (const std::invalid_argument& error) {
    throw JsonError(error.what());
  }
}

std::span<const uint32_t> Mesh::Part(int index) const {
  // at() throws for an index out of range before the entry in front of it is read. With ends 6 and
  // 15, part 1 is the 9 indices from 6.
  const size_t end = partEnds_.at(index), begin = index > 0 ? partEnds_[index - 1] : 0;
  return std::span(Indices()).subspan(begin, end - begin);
}

void ReadField(std::shared_ptr<Mesh>& field, const Json& json, Linker& linker) {
  if (json.IsRecord()) {
    field = Mesh::Read(json, linker);
    return;
  }
  // Built-in names come first, so a content path spelt like one is not looked up.
  field = json.IsText() ? Mesh::BuiltIn(json.AsText()) : nullptr;
  // The explicit <Mesh> picks the general template. Without it this overload would call itself.
  if (!field) ReadField<Mesh>(field, json, linker);
}

}  // namespace platform
