#pragma once

#include "platform/render/renderer.h"

namespace platform {

/// A ribbon through a list of points that always turns its face to the camera.
class LineRenderer : public Renderer {
 public:
  Bounds WorldBounds() const override;
  void Draw(const Camera& camera, DrawList& list) override;
  void DeclareFields(Fields& fields) override;

  std::vector<Vec3> points;
  bool worldSpace = true;  ///< Otherwise the points move with the node.
  float startWidth = 1, endWidth = 1;
  Color startColor, endColor;

 protected:
  const Material& DefaultMaterial() const override { return Material::Plain("Transparent"); }

 private:
  Vec3 WorldPoint(size_t index) const;
};

}  // namespace platform
