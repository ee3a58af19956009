/*
 * Paints the cameras' draw lists and then the overlay into an offscreen canvas, which can be
 * copied to the window or read back. BeginFrame settles the canvas to draw into. For each sorted
 * call, PaintCall has Prepare bind the textures and name the features, picks the program for them,
 * and sets its uniforms and the raster state. With smooth edges the drawing goes to
 * `smoothCanvas_` and is resolved into `canvas_` at the end, so CopyToWindow and ReadFrame use
 * `canvas_` either way. Both need a PaintFrame before them, which creates it.
 */
#include "platform/render/gl/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/debug_lines.h"
#include "platform/render/material.h"
#include "platform/render/overlay.h"

namespace platform {
namespace {

constexpr int kSmoothSamples = 4;
// Multiplies the distance to the clip edge, so the fade is over within a thousandth of the
// half-size and looks like a clean cut.
constexpr float kHardEdge = 1000;

void Wipe(GLbitfield buffers, const Color& color = {0, 0, 0}) {
  glClearColor(color.r, color.g, color.b, 1);
  // glClear obeys the depth mask, which a transparent draw leaves off; without this the old depth
  // would survive.
  glDepthMask(GL_TRUE);
  glClear(buffers);
}

/// A texture repeats only when it has to, since repeating blends each edge with the opposite one.
bool ReadsBeyondEdges(const DrawCall& call, const Material& material) {
  // The shift by a half centres 0..1 on zero, so one limit serves both edges. The slack forgives
  // rounding: a u of 1 gives 0.5 and passes, while 1.01 gives 0.51 and repeats.
  constexpr float kLimit = 0.501f;
  const Vec2 scale = material.TextureScale(), shift = material.TextureOffset() - 0.5f;
  for (const Vertex& vertex : call.vertices) {
    const float u = vertex.uv.x * scale.x + shift.x, v = vertex.uv.y * scale.y + shift.y;
    if (u < -kLimit || u > kLimit || v < -kLimit || v > kLimit) return true;
  }
  return false;
}

// The sign of the determinant: a scale of (-1, 1, 1) gives -1 and turns the triangles' winding
// round, while (-1, -1, 1) gives 1 and does not.
bool Mirrors(const Mat4& m) { return glm::dot(glm::cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2])) < 0; }

void SetSwitch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void SetRasterState(const DrawCall& call, const Shader& shader) {
  const bool opaque = shader.blend == Blend::Opaque;
  SetSwitch(GL_BLEND, !opaque);
  // The source factor is one because the shader's output is already multiplied by its alpha.
  glBlendFunc(GL_ONE, shader.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are still tested against depth but do not write it, so they cannot hide
  // what is drawn after them.
  glDepthMask(opaque);
  SetSwitch(GL_CULL_FACE, shader.lit);
  glFrontFace(Mirrors(call.localToWorld) ? GL_CCW : GL_CW);
}

void SetMaterialValues(Program& program, const DrawCall& call, const Material& material) {
  program.Set("tint", material.Tint() * call.tint);
  program.Set("uvScaleOffset", Vec4(material.TextureScale(), material.TextureOffset()));
  program.Set("lightMapScaleOffset", call.lightMapScaleOffset);
  program.Set("clipRange", material.GetVector(Material::kClipRange));
  program.Set("clipArgs", material.HasProperty(Material::kClipArgs) ? material.GetVector(Material::kClipArgs)
                                                                    : Vec4(kHardEdge));
}

void SetLight(Program& program, const Daylight& light, float glow) {
  // The shader wants the way towards the sun, the opposite of how the rays travel.
  program.Set("toSunAndGlow", Vec4(-Normalized(light.direction), Clamp01(glow)));
  program.Set("sun", light.sun);
  program.Set("sky", light.sky);
  program.Set("ground", light.ground);
}

void SetFog(Program& program, const FogSettings& fog, Blend blend) {
  // Passing the reciprocal spares the shader a division: a range of 0 to 300 puts depth 150 at
  // 0.5. The lower bound covers an end at or before the start.
  program.Set("fogRange", Vec4(fog.start, 1 / std::max(fog.end - fog.start, 1e-3f), 0, 0));
  // Added light fades away in fog; it does not take the fog's colour.
  program.Set("fogColor", blend == Blend::Additive ? Color{0, 0, 0} : fog.color);
}

void DrawTriangles(const DrawCall& call) {
  // The pointers lead straight into the call's memory, with no buffer object, so the vertices must
  // stay in place until the draw returns. There must be at least one, for front() and for the
  // highest index below.
  const Vertex& first = call.vertices.front();
  glVertexAttribPointer(kPositionInput, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
  glVertexAttribPointer(kUvInput, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
  glVertexAttribPointer(kColorInput, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.color);
  glVertexAttribPointer(kNormalInput, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.normal);
  glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(call.vertices.size() - 1),
                      static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_INT, call.indices.data());
}

void Copy(const Canvas& from, GLuint toFramebuffer, const Rect& area) {
  const auto whole = [](float value) { return static_cast<GLint>(value); };
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toFramebuffer);
  // Equal widths are copied pixel for pixel. OpenGL ES resolves a multisampled source only between
  // equal rectangles, which is what PaintFrame passes.
  glBlitFramebuffer(0, 0, from.Width(), from.Height(), whole(area.x), whole(area.y),
                    whole(area.x + area.width), whole(area.y + area.height), GL_COLOR_BUFFER_BIT,
                    whole(area.width) == from.Width() ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

Painter::Painter() {
  for (const GLuint input : {kPositionInput, kUvInput, kColorInput, kNormalInput})
    glEnableVertexAttribArray(input);
  // Lets a later draw at exactly the same depth show, which the default test would reject.
  glDepthFunc(GL_LEQUAL);
}

void Painter::PaintFrame() {
  BeginFrame();
  glEnable(GL_DEPTH_TEST);
  // The cameras share one canvas, so a later one paints over the earlier ones, and one that clears
  // only depth lands on top of their picture.
  for (const Handle<Camera>& camera : Camera::All()) {
    if (camera->clear == CameraClear::Color)
      Wipe(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, camera->background);
    if (camera->clear == CameraClear::Depth) Wipe(GL_DEPTH_BUFFER_BIT);
    DrawList list;
    Drawable::DrawAll(*camera, list);
    if (Device::IsEditor()) DebugLines::Draw(*camera, list);
    PaintList(list, {camera->WorldToView(), camera->Projection(), SunLight::Current(), Environment().fog});
  }

  // From here on the order of the list alone decides what covers what.
  glDisable(GL_DEPTH_TEST);
  const Vec2 size(canvas_->Width(), canvas_->Height());
  DrawList overlay;
  Overlay::Draw(overlay);
  // Maps pixels from the bottom left to -1..1: on a canvas 1000 wide, x = 250 becomes -0.5. The
  // pass keeps its default fog, which is off.
  PaintList(overlay, {.projection = Compose({-1, -1, 0}, {}, Vec3(2.f / size, 1))});

  // Comes after the overlay, so that the overlay is in the resolved picture too.
  if (smoothCanvas_) Copy(*smoothCanvas_, canvas_->Framebuffer(), {0, 0, size.x, size.y});
  textures_.Sweep();
}

void Painter::CopyToWindow(const Rect& area) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Wipe(GL_COLOR_BUFFER_BIT);
  Copy(*canvas_, 0, area);
}

Image Painter::ReadFrame() const {
  const int width = canvas_->Width(), height = canvas_->Height();
  Image image(width, height);
  Pixel* const pixels = &image.At(0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_->Framebuffer());
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // OpenGL returns the bottom row first, so rows trade places around the middle: of four, 0 with 3
  // and 1 with 2. An odd middle row stays.
  for (int row = 0; row < height / 2; ++row) {
    std::swap_ranges(pixels + row * width, pixels + (row + 1) * width, pixels + (height - 1 - row) * width);
  }
  // Opaque draws can leave a texture's alpha in the canvas, which would make the image
  // see-through.
  for (int i = 0; i < width * height; ++i) pixels[i].a = 255;
  return image;
}

void Painter::BeginFrame() {
  const int width = Screen::Width(), height = Screen::Height();
  if (!canvas_ || canvas_->Width() != width || canvas_->Height() != height) {
    // The smooth canvas must match the other's size, so it is dropped here and made anew below.
    smoothCanvas_.reset();
    canvas_.emplace(width, height, 0);
  }
  if (!Quality::HasSmoothEdges()) {
    smoothCanvas_.reset();
  } else if (!smoothCanvas_) {
    smoothCanvas_.emplace(width, height, kSmoothSamples);
  }
  // Bound only now, since making a canvas binds that canvas.
  glBindFramebuffer(GL_FRAMEBUFFER, (smoothCanvas_ ? smoothCanvas_ : canvas_)->Framebuffer());
  glViewport(0, 0, width, height);
  Wipe(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Painter::PaintList(DrawList& list, const Pass& pass) {
  for (const DrawCall& call : list.Sorted()) PaintCall(call, pass);
}

void Painter::PaintCall(const DrawCall& call, const Pass& pass) {
  const Material& material = call.material ? *call.material : Material::Plain("Unlit/Transparent Colored");
  const Features features = Prepare(call, material, pass);
  // A new set of features compiles its program here, on the first call that needs it; later calls
  // find it in the map.
  Program& program = programs_.try_emplace(features, features).first->second;
  program.Use();
  program.Set("localToWorld", call.localToWorld);
  program.Set("worldToView", pass.worldToView);
  program.Set("projection", pass.projection);
  SetMaterialValues(program, call, material);
  if (features.lit) SetLight(program, pass.light, material.GetFloat(Material::kGlow));
  if (features.fog) SetFog(program, pass.fog, material.GetShader()->blend);
  SetRasterState(call, *material.GetShader());
  DrawTriangles(call);
}

Features Painter::Prepare(const DrawCall& call, const Material& material, const Pass& pass) {
  const Shader& shader = *material.GetShader();
  // The result becomes the feature switch, so the program samples a texture only when one was
  // bound for it.
  const auto bind = [this](TextureUnit unit, const Texture* texture, Sampling sampling = {}) {
    if (texture) textures_.Bind(unit, *texture, sampling);
    return texture != nullptr;
  };
  // The call's own texture wins over the material's.
  const Texture* main = call.texture ? call.texture : material.MainTexture().get();
  const bool baked = shader.lit && call.lightMap && call.lightMap->color;
  const bool directed = baked && Environment().lightMapMode == LightMapMode::Directional;
  // The vertices are scanned for repeating only when there is a main texture. Fog is 0 when off;
  // otherwise the mode is held to 1..3, the cases the shader tells apart.
  return {
      .opaque = shader.blend == Blend::Opaque,
      .lit = shader.lit,
      .texture =
          main && bind(kMainUnit, main, {.repeat = ReadsBeyondEdges(call, material), .mipmaps = shader.lit}),
      .mask = bind(kMaskUnit, material.GetTexture(Material::kMask).get()),
      .lightMap = baked && bind(kLightMapUnit, call.lightMap->color.get()),
      .lightDirection = directed && bind(kLightDirectionUnit, call.lightMap->direction.get()),
      .grey = shader.grey,
      .clip = material.HasProperty(Material::kClipRange),
      .fog = shader.fog && pass.fog.enabled ? Clamp(static_cast<int>(pass.fog.mode), 1, 3) : 0,
  };
}

}  // namespace platform
