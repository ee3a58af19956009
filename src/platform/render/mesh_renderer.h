#pragma once

#include "platform/render/renderer.h"

namespace platform {

/// Draws each part of a mesh with the material of its slot. Further slots draw the last part again.
class MeshRenderer : public Renderer {
 public:
  Bounds WorldBounds() const override;
  void Draw(const Camera& camera, DrawList& list) override;
  void DeclareFields(Fields& fields) override;

  std::shared_ptr<Mesh> mesh;
  /// The bone of a model's skeleton that carries the mesh, in place of the renderer's own node.
  Handle<Node> rootBone;
  /// Multiplies the materials' colour, so that a plain shape needs no material and clips can fade it.
  Color color;

 private:
  const Mat4& Pose() const;
};

}  // namespace platform
