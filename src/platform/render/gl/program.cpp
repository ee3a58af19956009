/*
 * Compiles a vertex and a fragment shader for one set of features and sets the program's uniforms
 * by name. Preamble turns the features into #define lines ahead of both sources, so the #if blocks
 * keep only the work those draws need. The constructor links the pair and ties the samplers to
 * their texture units once. Set writes to whichever program is in use, so Use has to come before
 * it.
 */
#include "platform/render/gl/program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

// Light is worked out per vertex. Colours travel multiplied by their alpha, as the textures are.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
uniform mat4 localToWorld, worldToView, projection;
uniform vec4 tint, uvScaleOffset, lightMapScaleOffset, clipRange, fogRange;
uniform vec4 toSunAndGlow, sun, sky, ground;
out vec4 shade;
out vec2 mainUv, maskUv, lightMapUv, clipPoint;
out vec3 worldNormal;
out float fogDepth;

vec2 FromTop(vec2 point) { return vec2(point.x, 1.0 - point.y); }

void main() {
  vec4 world = localToWorld * vec4(position, 1.0);
  vec4 view = worldToView * world;
  gl_Position = projection * view;

  shade = color * tint;
#if OPAQUE
  shade.a = 1.0;
#endif
#if LIT
  mat3 m = mat3(localToWorld);
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vec3 n = cofactors * normal * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
  worldNormal = n / max(length(n), 1e-12);
#if !LIGHT_MAP
  vec3 light = mix(ground.rgb, sky.rgb, worldNormal.y * 0.5 + 0.5) +
               sun.rgb * max(dot(worldNormal, toSunAndGlow.xyz), 0.0);
  shade.rgb *= mix(light, vec3(1.0), toSunAndGlow.w);
#endif
#endif
  shade.a = clamp(shade.a, 0.0, 1.0);
  shade.rgb *= shade.a;

  mainUv = FromTop(uv * uvScaleOffset.xy + uvScaleOffset.zw);
  maskUv = FromTop(uv);
  lightMapUv = FromTop(uv * lightMapScaleOffset.xy + lightMapScaleOffset.zw);
  clipPoint = world.xy * clipRange.zw + clipRange.xy;
  fogDepth = (view.z - fogRange.x) * fogRange.y;
}
)";

// Colours arrive multiplied by alpha, so the fog colour is scaled by c.a as well, and cover scales
// all four channels. Fog 1 rises linearly to 1; fog 2 is 1 - exp(-4 * depth), about 0.86 at depth
// 0.5 and 0.98 at 1; fog 3 squares the depth first, giving about 0.63 at 0.5. Grey comes before
// fog so that the fog keeps its colour. An opaque pixel cannot fade, so it is dropped when its
// cover is below one half.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D mainTexture, maskTexture, lightMap, lightDirection;
uniform vec4 fogColor, clipArgs;
in vec4 shade;
in vec2 mainUv, maskUv, lightMapUv, clipPoint;
in vec3 worldNormal;
in float fogDepth;
out vec4 pixel;

void main() {
  vec4 c = shade;
#if TEXTURE
  c *= texture(mainTexture, mainUv);
#endif
#if LIGHT_MAP
  c.rgb *= texture(lightMap, lightMapUv).rgb;
#endif
#if LIGHT_DIRECTION
  c.rgb *= 0.5 + 0.5 * dot(worldNormal, normalize(texture(lightDirection, lightMapUv).xyz - 0.5));
#endif
#if GREY
  c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if FOG
  float depth = max(fogDepth, 0.0);
  float fog = FOG == 1 ? min(depth, 1.0) : 1.0 - exp(-4.0 * (FOG == 2 ? depth : depth * depth));
  c.rgb = mix(c.rgb, fogColor.rgb * c.a, fog);
#endif
#if MASK || CLIP
  float cover = 1.0;
#if MASK
  cover *= texture(maskTexture, maskUv).a;
#endif
#if CLIP
  vec2 inside = (1.0 - abs(clipPoint)) * clipArgs.xy;
  cover *= clamp(min(inside.x, inside.y), 0.0, 1.0);
#endif
#if OPAQUE
  if (cover < 0.5) discard;
#else
  c *= cover;
#endif
#endif
  pixel = c;
}
)";

// The units have to be the ones the painter binds each texture to.
constexpr std::pair<const char*, TextureUnit> kSamplers[] = {{"mainTexture", kMainUnit},
                                                             {"maskTexture", kMaskUnit},
                                                             {"lightMap", kLightMapUnit},
                                                             {"lightDirection", kLightDirectionUnit}};

std::string Preamble(const Features& features) {
  const std::pair<const char*, int> switches[] = {{"OPAQUE", features.opaque},
                                                  {"LIT", features.lit},
                                                  {"TEXTURE", features.texture},
                                                  {"MASK", features.mask},
                                                  {"LIGHT_MAP", features.lightMap},
                                                  {"LIGHT_DIRECTION", features.lightDirection},
                                                  {"GREY", features.grey},
                                                  {"CLIP", features.clip},
                                                  {"FOG", features.fog}};
  // GLSL ES wants the version on the very first line, so the preamble goes ahead of the source.
  std::string preamble = "#version 300 es\n";
  // Switches that are off are defined too, as 0, because GLSL ES rejects an undefined name in #if.
  // The flags give 0 or 1, while FOG carries its mode.
  for (const auto& [name, value] : switches) preamble += fmt::format("#define {} {}\n", name, value);
  return preamble;
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  // A failed compile is not reported here; it makes the link fail, and the constructor throws for
  // that.
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while it is attached to the program.
  glDeleteShader(shader);
}

}  // namespace

Program::Program(const Features& features) : id_(glCreateProgram()) {
  Attach(id_, GL_VERTEX_SHADER, Preamble(features) + kVertexSource);
  Attach(id_, GL_FRAGMENT_SHADER, Preamble(features) + kFragmentSource);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[1024] = "";
    glGetProgramInfoLog(id_, sizeof reason, nullptr, reason);
    // Throwing from a constructor skips the destructor, so the program is deleted here, after its
    // log has been read.
    glDeleteProgram(id_);
    throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", reason));
  }
  Use();
  // Uniform values stay with the program, so this is needed only once, but the program must be in
  // use while it is done.
  for (const auto& [name, unit] : kSamplers) glUniform1i(Location(name), static_cast<GLint>(unit));
}

void Program::Use() const { glUseProgram(id_); }

void Program::Set(const char* name, const Mat4& matrix) {
  // Not transposed: glm stores columns one after another, as OpenGL expects, so the first
  // element's address leads to all sixteen.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &matrix[0].x);
}

void Program::Set(const char* name, Vec4 vector) {
  glUniform4f(Location(name), vector.x, vector.y, vector.z, vector.w);
}

int Program::Location(const char* name) {
  const auto [entry, isNew] = locations_.try_emplace(name);
  // A uniform that this variant does not use gets -1, which OpenGL silently ignores. That lets the
  // painter set names such as clipRange without asking which features are on. The -1 is remembered
  // like any other location.
  if (isNew) entry->second = glGetUniformLocation(id_, name);
  return entry->second;
}

}  // namespace platform
