/*
 * Scrolls a texture by adding the speed times a fixed step to an offset each frame.
 */
#include "battle/presentation/scenery/test_uv.h"

#include "platform/core/clock.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"

void test_uv::DeclareFields(Fields& fields) { fields("x1speed", x1speed)("y1speed", y1speed); }

void test_uv::OnCreated() {
  const Handle<platform::Renderer> render = GetNode().Get<platform::Renderer>();
  if (!render) return;
  material = render->OwnMaterial();
  // The renderer is given the material that OnFrameStep moves, and no other.
  render->SetMaterials({material});
}

void test_uv::OnFrameStep() {
  v1 += platform::Clock::kFixedStep * Vec2(x1speed, y1speed);
  if (material) material->SetTextureOffset(v1);
}
