#pragma once

#include <string>

#include "foundation/engine_types.h"

class FightUnit;

/// An effect is placed as an empty shell, which loads what it shows. All but the first operation do
/// nothing for a node that is gone or is no shell. `user` holds the loaded bundle.
namespace EffectShells {

/// A new shell at the parent's origin; empty when the template library has none.
Handle<Node> CreateEffectPrefreb(Node& parent);
void LoadEffect(Handle<Node> shell, const std::string& effectPath, Handle<Node> user, float speed);
/// Puts a material on the unit's whole model until the shell ends.
void LoadMaterials(Handle<Node> shell, const std::string& effectPath, Handle<Node> user,
                   Handle<FightUnit> unit, float speed);
void DestroyEffect(Handle<Node> shell, float delay);

}  // namespace EffectShells
