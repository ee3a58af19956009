/*
 * Registers the rendering components and ties file endings to the asset types that read them,
 * which has to happen before content that uses them is loaded.
 */
#include "platform/render/render_components.h"

#include "platform/assets/asset_kind.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/font.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

void RegisterRenderComponents() {
  RegisterComponents<Camera, SunLight, MeshRenderer, SpriteRenderer, LineRenderer, ParticleSystem,
                     ParticleEffect, BlobShadow>();

  RegisterAssetKind<Texture>(".png");
  RegisterAssetKind<Texture>(".jpg");
  RegisterAssetKind<Font>(".ttf");
  RegisterAssetKind<Font>(".otf");
  RegisterAssetKind<Material>(".material");
  RegisterAssetKind<Shader>(".shader");
  // Mesh::Read takes parsed JSON instead of bytes, so this kind brings its own reader that parses
  // first.
  AssetKind::Register(".mesh", [](std::string_view bytes, Linker& linker) -> std::shared_ptr<Asset> {
    return Mesh::Read(Json::Parse(bytes), linker);
  });
}

}  // namespace platform
