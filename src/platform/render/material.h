#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace platform {

/// A shader and named values. A surface shows the main texture times every colour value, so a tint
/// works under whatever name its user gives it.
class Material : public Asset {
 public:
  static constexpr std::string_view kMainColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";
  /// A texture whose alpha cuts the surface to a shape.
  static constexpr std::string_view kMask = "_Mask";
  /// A vector (a, b, c, d): only world points with |x * c + a| and |y * d + b| up to 1 are drawn.
  static constexpr std::string_view kClipRange = "_ClipRange0";
  /// A vector whose x and y say how sharply the clipped edge fades: 1000 is a hard edge.
  static constexpr std::string_view kClipArgs = "_ClipArgs0";
  /// A number 0..1: how far a lit surface ignores the light.
  static constexpr std::string_view kGlow = "_Glow";

  /// No shader means "Lit".
  explicit Material(std::shared_ptr<Shader> shader = nullptr);
  /// The shared white material of a built-in shader.
  static const Material& Plain(std::string_view shader);
  std::shared_ptr<Material> Clone() const;

  /// Never null.
  const std::shared_ptr<Shader>& GetShader() const;
  void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
  /// The shader's queue until one is set; a negative queue goes back to that.
  int RenderQueue() const { return queue_ >= 0 ? queue_ : GetShader()->DefaultQueue(); }
  void SetRenderQueue(int queue) { queue_ = queue; }

  /// A value that was never set reads as white, zero or null.
  Color GetColor(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetColor(std::string_view name, const Color& color);
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vec4 vector);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  bool HasProperty(std::string_view name) const;

  Color MainColor() const { return GetColor(kMainColor); }
  void SetMainColor(const Color& color) { SetColor(kMainColor, color); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }
  /// The main texture is read at uv * scale + offset.
  Vec2 TextureOffset() const { return offset_; }
  void SetTextureOffset(Vec2 offset) { offset_ = offset; }
  Vec2 TextureScale() const { return tiling_; }
  void SetTextureScale(Vec2 scale) { tiling_ = scale; }

  /// The product of all colour values.
  Color Tint() const;

  void DeclareFields(Fields& fields);

 private:
  template <class T>
  using Values = std::map<std::string, T, std::less<>>;

  mutable std::shared_ptr<Shader> shader_;
  int queue_ = -1;
  /// The main values, unless the content gives them by name in the maps below.
  Color color_;
  std::shared_ptr<Texture> texture_;
  Vec2 offset_;
  Vec2 tiling_{1, 1};
  Values<Color> colors_;
  Values<float> floats_;
  Values<Vec4> vectors_;
  Values<std::shared_ptr<Texture>> textures_;
};

}  // namespace platform
