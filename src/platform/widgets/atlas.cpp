/*
 * Looks up sprites and materials, handing each question along the replacement chain to its last
 * atlas. Standard materials are made on first use and kept in the atlas that made them.
 */
#include "platform/widgets/atlas.h"

#include "platform/render/material.h"
#include "platform/scene/fields.h"

namespace platform {

void ReadField(AtlasSprite& sprite, const Json& json, Linker& linker) {
  // The short form sets just the rectangle; border and padding stay as they were.
  if (json.IsList()) return ReadField(sprite.rect, json, linker);
  Fields()("rect", sprite.rect)("border", sprite.border)("padding", sprite.padding).Read(json, linker);
}

void Atlas::SetReplacement(std::shared_ptr<Atlas> replacement) {
  // Checked before anything changes, because Effective and the material getters would recurse
  // without end on a loop. A null replacement skips the walk and clears the link.
  for (const Atlas* link = replacement.get(); link; link = link->replacement_.get()) {
    if (link == this) throw std::invalid_argument("the atlas \"" + Name() + "\" would replace itself");
  }
  replacement_ = std::move(replacement);
}

const AtlasSprite* Atlas::Find(std::string_view name) const {
  const auto& known = Effective().sprites;
  const auto found = known.find(name);
  // Points into the map, so it is good until that entry is removed.
  return found == known.end() ? nullptr : &found->second;
}

std::vector<std::string> Atlas::SpriteNames() const {
  std::vector<std::string> names;
  for (const auto& entry : Effective().sprites) names.push_back(entry.first);
  return names;
}

std::shared_ptr<Material> Atlas::SpriteMaterial() const {
  if (replacement_) return replacement_->SpriteMaterial();
  return material ? material : Standard(standard_, "Unlit/Transparent Colored");
}

std::shared_ptr<Material> Atlas::GraySpriteMaterial() const {
  if (replacement_) return replacement_->GraySpriteMaterial();
  return graymaterial ? graymaterial : Standard(standardGray_, "Unlit/Transparent Colored_gray");
}

std::shared_ptr<Material> Atlas::Standard(std::shared_ptr<Material>& made, std::string_view shader) const {
  if (!texture) return nullptr;
  if (!made) made = std::make_shared<Material>(Shader::Find(shader));
  // Set on every call, since `texture` is public and may have changed after the material was made.
  made->SetMainTexture(texture);
  return made;
}

void Atlas::DeclareFields(Fields& fields) {
  fields("texture", texture)("pixelSize", pixelSize)("sprites", sprites)("replacement", replacement_);
  fields("material", material)("graymaterial", graymaterial);
}

}  // namespace platform
