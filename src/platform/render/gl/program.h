#pragma once

#include <compare>
#include <map>
#include <string_view>

#include "platform/core/math.h"

namespace platform {

/// What a draw call needs of the one shader source. Each set is compiled on its own, because a software
/// rasteriser pays for every instruction on every pixel.
struct Features {
  bool opaque = false, lit = false, texture = false, mask = false, lightMap = false, lightDirection = false;
  bool grey = false, clip = false;
  int fog = 0;  ///< A FogMode, or 0.

  auto operator<=>(const Features&) const = default;
};

/// The numbers that the shader source gives its vertex inputs and its textures.
enum VertexInput : unsigned { kPositionInput, kUvInput, kColorInput, kNormalInput };
enum TextureUnit : unsigned { kMainUnit, kMaskUnit, kLightMapUnit, kLightDirectionUnit };

/// A linked shader program. It goes away with its context.
class Program {
 public:
  /// Throws std::runtime_error with the driver's message.
  explicit Program(const Features& features);

  void Use() const;
  /// For the program in use. The name must be a literal; one that this program lacks is ignored.
  void Set(const char* name, const Mat4& matrix);
  void Set(const char* name, Vec4 vector);
  void Set(const char* name, const Color& color) { Set(name, Vec4(color.r, color.g, color.b, color.a)); }

 private:
  int Location(const char* name);

  unsigned id_;
  std::map<std::string_view, int> locations_;
};

}  // namespace platform
