#include "platform/render/blob_shadow.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

/// After the ground, before the effects that lie on it.
constexpr int kShadowQueue = kSortedQueue - 50;
constexpr float kDarkness = 0.5f;
/// The spot fades to nothing at its edge, so it has to reach well past the body.
constexpr float kSpread = 2.2f;
/// Keeps the spot from flickering in and out of the ground.
constexpr float kLift = 0.02f;

}  // namespace

void BlobShadow::Draw(const Camera& camera, DrawList& list) {
  if (!Quality::HasShadows()) return;
  Node& node = GetNode();
  for (const RayHit& hit :
       Physics::RaycastAll({node.Position() + kUp * hoverHeight, -kUp}, maxProjectionDistance, layerMask)) {
    if (hit.collider->GetNode().IsWithin(node)) continue;
    const float width = girth * std::abs(node.WorldScale().x) * kSpread;
    if (!camera.Sees(Bounds::Around(hit.point, kOne * width))) return;

    const Mesh& quad = *Mesh::BuiltIn("quad");
    list.Add({.vertices = quad.Vertices(),
              .indices = quad.Indices(),
              .localToWorld =
                  Compose(hit.point + hit.normal * kLift, LookRotation(-hit.normal, kForward), kOne * width),
              .material = &Material::Plain("Transparent"),
              .texture = Texture::BuiltIn("soft").get(),
              .tint = {0, 0, 0, kDarkness * (1 - hit.distance / maxProjectionDistance)},
              .queue = kShadowQueue});
    return;
  }
}

void BlobShadow::DeclareFields(Fields& fields) {
  fields("hoverHeight", hoverHeight)("maxProjectionDistance", maxProjectionDistance);
  fields("girth", girth)("layerMask", layerMask);
}

}  // namespace platform
