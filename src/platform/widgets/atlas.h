#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/math.h"

namespace platform {

class Fields;
class Json;
class Linker;
class Material;
class Texture;

/// One picture of an atlas, in pixels of its texture.
struct AtlasSprite {
  /// From the texture's top left corner.
  Rect rect;
  /// Left, bottom, right, top: the margins that a sliced sprite does not stretch.
  Vec4 border;
  /// Left, bottom, right, top: the empty margins that were trimmed off.
  Vec4 padding;

  bool HasBorder() const { return border != Vec4(); }
  Vec2 PaddedSize() const {
    return {rect.width + padding.x + padding.z, rect.height + padding.y + padding.w};
  }
};

/// A record of the three fields, or just the rectangle.
void ReadField(AtlasSprite& sprite, const Json& json, Linker& linker);

/// Named pictures on one texture. Every question is answered by the last atlas of the replacement
/// chain.
class Atlas : public Asset {
 public:
  std::shared_ptr<Texture> texture;
  /// Interface units per pixel.
  float pixelSize = 1;
  std::map<std::string, AtlasSprite, std::less<>> sprites;
  /// Each stands in for the standard material made from the texture.
  std::shared_ptr<Material> material;
  std::shared_ptr<Material> graymaterial;

  /// Throws when the chain would come back to this atlas.
  void SetReplacement(std::shared_ptr<Atlas> replacement);
  const Atlas& Effective() const { return replacement_ ? replacement_->Effective() : *this; }

  /// Null for an unknown name.
  const AtlasSprite* Find(std::string_view name) const;
  /// In byte order.
  std::vector<std::string> SpriteNames() const;
  /// Null without a texture.
  std::shared_ptr<Material> SpriteMaterial() const;
  std::shared_ptr<Material> GraySpriteMaterial() const;

  void DeclareFields(Fields& fields);

 private:
  std::shared_ptr<Material> Standard(std::shared_ptr<Material>& made, std::string_view shader) const;

  std::shared_ptr<Atlas> replacement_;
  mutable std::shared_ptr<Material> standard_, standardGray_;
};

}  // namespace platform
