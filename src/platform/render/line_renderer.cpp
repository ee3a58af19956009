/*
 * Builds a camera-facing strip of quads from the points on every draw. WorldPoint brings each
 * point into world space, for the bounds as for the ribbon, so the draw call gets no matrix of its
 * own.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/camera.h"
#include "platform/scene/fields.h"

namespace platform {

Bounds LineRenderer::WorldBounds() const {
  Bounds bounds = Bounds::Around(points.empty() ? GetNode().Position() : WorldPoint(0), {});
  for (size_t i = 1; i < points.size(); ++i) bounds.Include(WorldPoint(i));
  // Half the greater width is added on each side, as far as an edge can stand off its point.
  return Bounds::Around(bounds.Center(), bounds.Size() + std::max(startWidth, endWidth));
}

void LineRenderer::Draw(const Camera& camera, DrawList& list) {
  if (points.size() < 2) return;
  const size_t last = points.size() - 1;
  const auto edge = [&](size_t index, float side) {
    // By count, not by distance: point 1 of 5 is at 0.25 however long the segments are. Two points
    // or more keep the divisor above zero.
    const float along = static_cast<float>(index) / last;
    const Vec3 point = WorldPoint(index);
    // An inner point takes the direction between its two neighbours, an end point that of its
    // single segment. Quads that meet at a point thus share the same edge and leave no gap.
    const Vec3 tangent = WorldPoint(std::min(index + 1, last)) - WorldPoint(index > 0 ? index - 1 : 0);
    // Orthographic rays all run the same way, while perspective rays fan out from the camera.
    const Vec3 view = camera.orthographic ? camera.GetNode().Forward() : point - camera.GetNode().Position();
    const Vec3 across = Normalized(glm::cross(view, tangent)) * Lerp(startWidth, endWidth, along);
    return Vertex{point + across * (side - 0.5f), {along, side}, Lerp(startColor, endColor, along), kUp};
  };
  Geometry& ribbon = list.NewGeometry();
  for (size_t i = 0; i < last; ++i) ribbon.AddQuad(edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0));

  DrawCall call = CallFor(0, camera, WorldBounds().Center());
  call.vertices = ribbon.vertices;
  call.indices = ribbon.indices;
  list.Add(std::move(call));
}

void LineRenderer::DeclareFields(Fields& fields) {
  Renderer::DeclareFields(fields);
  fields("points", points)("worldSpace", worldSpace)("startWidth", startWidth)("endWidth", endWidth);
  fields("startColor", startColor)("endColor", endColor);
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
  return worldSpace ? points[index] : GetNode().TransformPoint(points[index]);
}

}  // namespace platform
