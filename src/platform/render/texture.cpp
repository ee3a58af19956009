/*
 * Supplies textures from three sources: picture bytes, patterns computed from a small table, and
 * JSON fields that name either a pattern or a content path. A pattern is a function from a point
 * to a colour, which MakePattern samples once for each pixel.
 */
#include "platform/render/texture.h"

#include <cmath>

#include "platform/render/built_ins.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

constexpr int kPatternSide = 64;

/// 1 well inside a round edge, 0 well outside.
float Within(float radius, Vec2 p) { return Clamp01((radius - glm::length(p)) * kPatternSide / 3); }
float Falloff(Vec2 p) { return glm::smoothstep(0.f, 1.f, 1 - glm::length(p)); }
Color White(float alpha) { return {1, 1, 1, alpha}; }

/// A colour for each point of the square from -1 to 1.
struct Pattern {
  std::string_view name;
  Color (*at)(Vec2);
};
constexpr Pattern kPatterns[] = {
    {"white", [](Vec2) { return White(1); }},
    {"soft", [](Vec2 p) { return White(Falloff(p)); }},
    {"disc", [](Vec2 p) { return White(Within(1, p)); }},
    {"ring", [](Vec2 p) { return White(Within(1, p) - Within(0.8f, p)); }},
    {"spark", [](Vec2 p) { return White(1.6f * Falloff(p) * std::exp(-40 * std::abs(p.x * p.y))); }},
    {"checker",
     [](Vec2 p) {
       // Quadrants with x and y of the same sign get the default colour, the other two the grey.
       return p.x * p.y > 0 ? Color{} : Color{0.9f, 0.9f, 0.9f};
     }},
};

std::shared_ptr<Texture> MakePattern(std::string_view name) {
  for (const Pattern& pattern : kPatterns) {
    if (pattern.name != name) continue;
    Image image(kPatternSide, kPatternSide);
    for (int row = 0; row < kPatternSide; ++row) {
      for (int x = 0; x < kPatternSide; ++x) {
        // Samples at pixel centres: x = 0 gives 0.5 / 32 - 1 = -0.984 and x = 63 gives 0.984, so
        // the pattern is symmetric and no sample falls on an axis.
        image.At(x, row) = Pixel::From(pattern.at((Vec2(x, row) + 0.5f) * (2.f / kPatternSide) - 1.f));
      }
    }
    return std::make_shared<Texture>(std::move(image));
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
  return std::make_shared<Texture>(Image::Decode(bytes));
}

std::shared_ptr<Texture> Texture::BuiltIn(std::string_view name) { return FindBuiltIn(name, MakePattern); }

void ReadField(std::shared_ptr<Texture>& field, const Json& json, Linker& linker) {
  field = json.IsText() ? Texture::BuiltIn(json.AsText()) : nullptr;
  // Text that is no built-in name is tried as a content path. The explicit <Texture> picks the
  // general template; a plain call would choose this overload again and never end.
  if (!field) ReadField<Texture>(field, json, linker);
}

}  // namespace platform
