/*
 * Holds a material's named values in one map per type. The main colour and main texture can live
 * in two places: a member of their own, or a map entry under their name, which wins once it
 * exists. Getters and setters follow the same rule, so a value is read from where it was written.
 * DeclareFields lists the state, and Clone copies by that list.
 */
#include "platform/render/material.h"

#include "platform/render/built_ins.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

// The maps compare with std::less<>, so a string_view finds its entry without building a string.
template <class Map>
typename Map::mapped_type ValueOrDefault(const Map& values, std::string_view name) {
  const auto found = values.find(name);
  return found != values.end() ? found->second : typename Map::mapped_type{};
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

const Material& Material::Plain(std::string_view shader) {
  return *FindBuiltIn<Material>(
      shader, [](std::string_view name) { return std::make_shared<Material>(Shader::Find(name)); });
}

// The name is not among the declared fields, so it is copied apart. The mapping hands every object
// back unchanged, which leaves the clone sharing its shader and textures with the original.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>();
  copy->SetName(Name());
  Fields::Of(*copy).CopyFrom(Fields::Of(const_cast<Material&>(*this)), [](Object* same) { return same; });
  return copy;
}

// The default is looked up on first use and kept, hence the mutable member. Setting a null shader
// brings "Lit" back in the same way.
const std::shared_ptr<Shader>& Material::GetShader() const {
  if (!shader_) shader_ = Shader::Find("Lit");
  return shader_;
}

Color Material::GetColor(std::string_view name) const {
  return name == kMainColor && !colors_.contains(name) ? color_ : ValueOrDefault(colors_, name);
}

float Material::GetFloat(std::string_view name) const { return ValueOrDefault(floats_, name); }

Vec4 Material::GetVector(std::string_view name) const { return ValueOrDefault(vectors_, name); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return name == kMainTexture && !textures_.contains(name) ? texture_ : ValueOrDefault(textures_, name);
}

// Writes to the map only if the main colour already has an entry there or the name is another one.
void Material::SetColor(std::string_view name, const Color& color) {
  (name == kMainColor && !colors_.contains(name) ? color_ : colors_[std::string(name)]) = color;
}

void Material::SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }

void Material::SetVector(std::string_view name, Vec4 vector) { vectors_[std::string(name)] = vector; }

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  (name == kMainTexture && !textures_.contains(name) ? texture_ : textures_[std::string(name)]) =
      std::move(texture);
}

// The two main names count as present even when no texture is set.
bool Material::HasProperty(std::string_view name) const {
  return name == kMainColor || name == kMainTexture || colors_.contains(name) || floats_.contains(name) ||
         vectors_.contains(name) || textures_.contains(name);
}

Color Material::Tint() const {
  // With a main colour of (1, 0.5, 0, 1) and one further colour of (0.5, 0.5, 0.5, 1), the tint is
  // (0.5, 0.25, 0, 1).
  Color tint = color_;
  for (const auto& [name, color] : colors_) tint = tint * color;
  return tint;
}

void Material::DeclareFields(Fields& fields) {
  fields("shader", shader_)("queue", queue_)("color", color_);
  fields("texture", texture_)("offset", offset_)("tiling", tiling_);
  fields("colors", colors_)("floats", floats_)("vectors", vectors_)("textures", textures_);
}

}  // namespace platform
