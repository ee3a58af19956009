#pragma once

#include "platform/render/renderer.h"

namespace platform {

/// A picture in the scene, centred on its node in the node's x-y plane.
class SpriteRenderer : public Renderer {
 public:
  /// In the node's units; zero without a texture.
  Vec2 SpriteSize() const;

  Bounds WorldBounds() const override;
  void Draw(const Camera& camera, DrawList& list) override;
  void DeclareFields(Fields& fields) override;

  std::shared_ptr<Texture> texture;
  float pixelsPerUnit = 100;
  Color color;

 protected:
  const Material& DefaultMaterial() const override { return Material::Plain("Transparent"); }
};

}  // namespace platform
