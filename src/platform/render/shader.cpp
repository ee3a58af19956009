/*
 * Makes the built-in shaders from a table of switches and reads shader fields from content. Find
 * hands MakeShader to FindBuiltIn as the way to build a name. ReadField tries text as a built-in
 * name first, so such a name wins over a content path spelled the same.
 */
#include "platform/render/shader.h"

#include "platform/render/built_ins.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

struct Recipe {
  std::string_view name;
  Blend blend;
  // Unlike in Shader itself, a recipe that leaves this out is unlit.
  bool lit = false;
  bool fog = true;
  bool grey = false;
};
constexpr Recipe kRecipes[] = {
    {.name = "Lit", .blend = Blend::Opaque, .lit = true},
    {.name = "Lit/Transparent", .blend = Blend::Alpha, .lit = true},
    {.name = "Unlit", .blend = Blend::Opaque},
    {.name = "Transparent", .blend = Blend::Alpha},
    {.name = "Additive", .blend = Blend::Additive},
    {.name = "Unlit/Transparent Colored", .blend = Blend::Alpha, .fog = false},
    {.name = "Unlit/Transparent Colored_gray", .blend = Blend::Alpha, .fog = false, .grey = true},
};

std::shared_ptr<Shader> MakeShader(std::string_view name) {
  for (const Recipe& recipe : kRecipes) {
    if (recipe.name != name) continue;
    auto shader = std::make_shared<Shader>();
    shader->blend = recipe.blend;
    shader->lit = recipe.lit;
    shader->fog = recipe.fog;
    shader->grey = recipe.grey;
    return shader;
  }
  // Null lets ReadField go on and treat the text as a reference to content.
  return nullptr;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) { return FindBuiltIn(name, MakeShader); }

void Shader::DeclareFields(Fields& fields) { fields("blend", blend)("lit", lit)("fog", fog)("grey", grey); }

void ReadField(std::shared_ptr<Shader>& field, const Json& json, Linker& linker) {
  field = json.IsText() ? Shader::Find(json.AsText()) : nullptr;
  if (field) return;
  // Anything but a record goes to the general asset reader; a record makes a new shader each time,
  // so two equal records share nothing.
  if (!json.IsRecord()) return ReadField<Shader>(field, json, linker);

  // A shader file is named by its file; one written in place brings its name along.
  field = std::make_shared<Shader>();
  std::string name;
  Fields::Of (*field)("name", name).Read(json, linker);
  field->SetName(std::move(name));
}

}  // namespace platform
