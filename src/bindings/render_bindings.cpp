/*
 * Opens the rendering layer to Lua: cameras, textures, meshes, shaders, materials, renderers and
 * particle systems. BindRendering goes from cameras to materials to renderers to particles, so
 * types are registered before the ones that build on them. Values whose change goes through a C++
 * setter are bound as properties, and simple settings as fields on the member itself. Renderer is
 * the common parent of the mesh, sprite, line and particle classes, which gives them the material
 * and bounds properties.
 */
#include "bindings/bindings.h"
#include "platform/lua/binder.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"

using namespace platform;

namespace {

void BindCamera(lua::State& lua) {
  lua.Enum<CameraClear>("CameraClear");
  // main and allCameras are static and need no camera instance. fieldOfView is written through
  // SetFieldOfView, and aspect can only be read. The remaining settings are plain members, so a
  // script assigning orthographicSize or the clip distances bypasses any setter logic; keeping
  // nearClip below farClip is up to the script.
  lua.Class<Camera>("Camera")
      .StaticProperty("main", &Camera::Main)
      .StaticProperty("allCameras", &Camera::All)
      .Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
      .Property("aspect", &Camera::Aspect)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clear", &Camera::clear)
      .Field("background", &Camera::background)
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
      .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
      .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
      .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
      .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
      .Method("ScreenPointToRay", &Camera::ScreenPointToRay);
}

void BindMaterials(lua::State& lua) {
  // A Texture comes from BuiltIn or Decode, not from a constructor. EncodePng first fetches the
  // image through Pixels() and then encodes that, so each call repeats both steps.
  lua.Class<Texture>("Texture")
      .Function("BuiltIn", &Texture::BuiltIn)
      .Function("Decode", &Texture::Decode)
      .Property("width", &Texture::Width)
      .Property("height", &Texture::Height)
      .Method("EncodePng", [](Texture& texture) { return texture.Pixels().EncodePng(); });
  lua.Class<Mesh>("Mesh").Function("BuiltIn", &Mesh::BuiltIn);
  lua.Class<Shader>("Shader").Function("Find", &Shader::Find);
  // A material is built from a shader, which a script gets from Shader.Find. Clone gives a script
  // its own copy to modify, which matters when several renderers use the same material. color,
  // mainTexture and the offset and scale are shortcuts for the main values; other shader values go
  // through the Get and Set methods by name, with HasProperty to test for them first.
  lua.Class<Material>("Material")
      .Constructor<std::shared_ptr<Shader>>()
      .Method("Clone", &Material::Clone)
      .Property("shader", &Material::GetShader, &Material::SetShader)
      .Property("renderQueue", &Material::RenderQueue, &Material::SetRenderQueue)
      .Property("color", &Material::MainColor, &Material::SetMainColor)
      .Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture)
      .Property("mainTextureOffset", &Material::TextureOffset, &Material::SetTextureOffset)
      .Property("mainTextureScale", &Material::TextureScale, &Material::SetTextureScale)
      .Method("HasProperty", &Material::HasProperty)
      .Method("GetColor", &Material::GetColor)
      .Method("SetColor", &Material::SetColor)
      .Method("GetFloat", &Material::GetFloat)
      .Method("SetFloat", &Material::SetFloat)
      .Method("GetVector", &Material::GetVector)
      .Method("SetVector", &Material::SetVector)
      .Method("GetTexture", &Material::GetTexture)
      .Method("SetTexture", &Material::SetTexture);
}

void BindRenderers(lua::State& lua) {
  // material and sharedMaterial differ only when read: the first calls OwnMaterial, the second
  // SharedMaterial. Assigning either one runs the same SetMaterial, and the plural forms follow
  // the same pattern with SetMaterials. A script that only wants to look at a material should read
  // the shared form.
  lua.Class<Renderer>("Renderer")
      .Property("material", &Renderer::OwnMaterial, &Renderer::SetMaterial)
      .Property("materials", &Renderer::OwnMaterials, &Renderer::SetMaterials)
      .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetMaterial)
      .Property("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetMaterials)
      .Property("isVisible", &Renderer::IsVisible)
      .Property("bounds", &Renderer::WorldBounds);
  lua.Class<MeshRenderer, Renderer>("MeshRenderer")
      .Field("mesh", &MeshRenderer::mesh)
      .Field("rootBone", &MeshRenderer::rootBone)
      .Field("color", &MeshRenderer::color);
  lua.Class<SpriteRenderer, Renderer>("SpriteRenderer")
      .Field("texture", &SpriteRenderer::texture)
      .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
      .Field("color", &SpriteRenderer::color);
  // The width and colour are given for both ends of the line, and worldSpace decides how points
  // are interpreted, so changing that flag changes the meaning of points already set.
  lua.Class<LineRenderer, Renderer>("LineRenderer")
      .Field("points", &LineRenderer::points)
      .Field("worldSpace", &LineRenderer::worldSpace)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor);
}

void BindParticles(lua::State& lua) {
  // Playback is controlled through Play, Stop, Pause and Clear; isPlaying, particleCount and time
  // have no setter and just report the result. The emission settings are direct fields, so a
  // script can change rate or maxParticles without calling a method. Material and visibility come
  // from the Renderer parent.
  lua.Class<ParticleSystem, Renderer>("ParticleSystem")
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Pause", &ParticleSystem::Pause)
      .Method("Clear", &ParticleSystem::Clear)
      .Method("IsAlive", &ParticleSystem::IsAlive)
      .Property("isPlaying", &ParticleSystem::IsPlaying)
      .Property("particleCount", &ParticleSystem::ParticleCount)
      .Property("time", &ParticleSystem::Time)
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("loop", &ParticleSystem::loop)
      .Field("duration", &ParticleSystem::duration)
      .Field("delay", &ParticleSystem::delay)
      .Field("rate", &ParticleSystem::rate)
      .Field("burst", &ParticleSystem::burst)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("color", &ParticleSystem::color)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("texture", &ParticleSystem::texture);
  // This class has no Renderer parent and offers a single value, playSpeed, which is written
  // through SetPlaySpeed.
  lua.Class<ParticleEffect>("ParticleEffect")
      .Property("playSpeed", &ParticleEffect::PlaySpeed, &ParticleEffect::SetPlaySpeed);
}

}  // namespace

// BindRenderers has to stay ahead of BindParticles, because ParticleSystem names Renderer as its
// parent.
void BindRendering(lua::State& lua) {
  BindCamera(lua);
  BindMaterials(lua);
  BindRenderers(lua);
  BindParticles(lua);
}
