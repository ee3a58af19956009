/*
 * Queues one draw call per material slot, all placed by the root bone if there is one and by the
 * renderer's node otherwise.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/camera.h"
#include "platform/scene/fields.h"

namespace platform {

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Pose());
}

void MeshRenderer::Draw(const Camera& camera, DrawList& list) {
  // Works without a mesh too, so it may come before the check.
  const Bounds bounds = WorldBounds();
  if (!mesh || !camera.Sees(bounds)) return;
  // Two parts with three materials make three slots, and slot 2 draws part 1 again. A mesh has at
  // least one part, so the index below never drops under 0.
  const int slots = std::max(mesh->PartCount(), static_cast<int>(SharedMaterials().size()));
  for (int slot = 0; slot < slots; ++slot) {
    DrawCall call = CallFor(slot, camera, bounds.Center());
    call.vertices = mesh->Vertices();
    call.indices = mesh->Part(std::min(slot, mesh->PartCount() - 1));
    call.localToWorld = Pose();
    call.tint = color;
    list.Add(std::move(call));
  }
}

void MeshRenderer::DeclareFields(Fields& fields) {
  Renderer::DeclareFields(fields);
  fields("mesh", mesh)("rootBone", rootBone)("color", color);
}

const Mat4& MeshRenderer::Pose() const { return (rootBone ? *rootBone : GetNode()).LocalToWorld(); }

}  // namespace platform
