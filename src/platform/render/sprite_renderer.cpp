/*
 * Draws a textured quad centred on its node. The size in node units comes from the texture's
 * pixels and pixelsPerUnit, and both the bounds and the quad are built from it in local space and
 * then placed by the node's LocalToWorld.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/camera.h"
#include "platform/scene/fields.h"

namespace platform {

Vec2 SpriteRenderer::SpriteSize() const {
  // A 200 by 50 texture at 100 pixels per unit gives 2 by 0.5. A density of zero or less gives a
  // zero size, so nothing is divided by it.
  return texture && pixelsPerUnit > 0 ? Vec2(texture->Width(), texture->Height()) / pixelsPerUnit : Vec2();
}

Bounds SpriteRenderer::WorldBounds() const {
  return Bounds::Around({}, Vec3(SpriteSize(), 0)).Transformed(GetNode().LocalToWorld());
}

void SpriteRenderer::Draw(const Camera& camera, DrawList& list) {
  if (!texture) return;
  const Vec2 size = SpriteSize();
  Geometry& quad = list.NewGeometry();
  quad.AddRect({-size.x / 2, -size.y / 2, size.x, size.y}, {0, 0, 1, 1}, color);

  DrawCall call = CallFor(0, camera, GetNode().Position());
  call.vertices = quad.vertices;
  call.indices = quad.indices;
  call.localToWorld = GetNode().LocalToWorld();
  call.texture = texture.get();
  list.Add(std::move(call));
}

void SpriteRenderer::DeclareFields(Fields& fields) {
  Renderer::DeclareFields(fields);
  fields("texture", texture)("pixelsPerUnit", pixelsPerUnit)("color", color);
}

}  // namespace platform
