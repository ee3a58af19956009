#include "platform/render/material.h"
#include "platform/scene/node.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace platform {
namespace {

/// Cuts widgets to the rectangles of a panel and of those around it, however they are turned.
class Clipper {
 public:
  explicit Clipper(const Panel& innermost) {
    for (const Panel* panel = &innermost; panel; panel = panel->ParentPanel().Get()) {
      if (!panel->Clips()) continue;
      const Mat4 toPanel = panel->GetNode().WorldToLocal();
      const Bounds bounds = panel->LocalBounds();
      for (const int axis : {0, 1}) {
        const Vec4 coordinate(toPanel[0][axis], toPanel[1][axis], toPanel[2][axis], toPanel[3][axis]);
        edges_.push_back(coordinate - Vec4(0, 0, 0, bounds.min[axis]));
        edges_.push_back(Vec4(0, 0, 0, bounds.max[axis]) - coordinate);
      }
    }
  }

  /// Appends what is left of the shape, in world space.
  void Append(const WidgetShape& shape, const Mat4& localToWorld, float alpha, Geometry& geometry) {
    for (size_t quad = 0; quad < shape.corners.size(); quad += 4) {
      polygon_.clear();
      for (const WidgetShape::Corner& corner : std::span(shape.corners).subspan(quad, 4)) {
        polygon_.push_back({TransformPoint(localToWorld, Vec3(corner.position, 0)), corner.uv,
                            corner.color * Color{1, 1, 1, alpha}});
      }
      for (const Vec4& edge : edges_) Cut(edge);

      const auto first = static_cast<uint32_t>(geometry.vertices.size());
      geometry.vertices.insert(geometry.vertices.end(), polygon_.begin(), polygon_.end());
      for (uint32_t i = 2; i < polygon_.size(); ++i) {
        geometry.indices.insert(geometry.indices.end(), {first, first + i - 1, first + i});
      }
    }
  }

 private:
  void Cut(const Vec4& edge) {
    kept_.clear();
    for (size_t i = 0; i < polygon_.size(); ++i) {
      const Vertex &a = polygon_[i], &b = polygon_[(i + 1) % polygon_.size()];
      const float insideA = glm::dot(edge, Vec4(a.position, 1)),
                  insideB = glm::dot(edge, Vec4(b.position, 1));
      if (insideA >= 0) kept_.push_back(a);
      if ((insideA >= 0) == (insideB >= 0)) continue;
      const float t = insideA / (insideA - insideB);
      kept_.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    polygon_.swap(kept_);
  }

  /// Each gives, for a world point, how far inside one edge it lies.
  std::vector<Vec4> edges_;
  std::vector<Vertex> polygon_, kept_;
};

}  // namespace

void Panel::Draw(const Camera&, DrawList& list) {
  if (widgets_.empty() || FinalAlpha() < kInvisibleAlpha) return;
  GroupWidgets();

  Clipper clipper(*this);
  DrawCall call;
  Geometry* geometry = nullptr;
  const auto submit = [&] {
    if (!geometry || geometry->indices.empty()) return;
    call.vertices = geometry->vertices;
    call.indices = geometry->indices;
    list.Add(call);
  };

  WidgetShape shape;
  for (const Widget* widget : widgets_) {
    const float alpha = widget->drawCall_ < 0 ? 0 : widget->FinalAlpha();
    if (alpha < kInvisibleAlpha) continue;
    shape.Clear();
    widget->BuildShape(shape);
    if (shape.corners.empty()) continue;

    const int32_t queue = QueueOfDrawCall(widget->drawCall_);
    if (!geometry || queue != call.queue || shape.material.get() != call.material ||
        shape.texture.get() != call.texture) {
      submit();
      geometry = &list.NewGeometry();
      call.queue = queue;
      call.material = shape.material.get();
      call.texture = shape.texture.get();
      if (shape.texture && std::ranges::find(drawnTextures_, shape.texture) == drawnTextures_.end()) {
        drawnTextures_.push_back(shape.texture);
      }
    }
    clipper.Append(shape, widget->GetNode().LocalToWorld(), alpha, *geometry);
  }
  submit();
}

}  // namespace platform
