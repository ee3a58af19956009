#pragma once

#include <functional>
#include <string>

#include "foundation/engine_types.h"

class FightUnit;
class StaticDataModel;

/// An effect is placed as an empty shell, which loads what it shows. The operations on a shell do
/// nothing for a node that is gone or is no shell. `user` holds the loaded bundle.
namespace EffectShells {

/// A new shell at the parent's origin; empty when the template library has none.
Handle<Node> CreateEffectPrefreb(Node& parent);
void LoadEffect(Handle<Node> shell, const std::string& effectPath, Handle<Node> user, float speed);
/// Puts a material on the unit's whole model until the shell ends.
void LoadMaterials(Handle<Node> shell, const std::string& effectPath, Handle<Node> user,
                   Handle<FightUnit> unit, float speed);
/// Ends the effect, after `delay` seconds of frame time, and then destroys the shell.
void DestroyEffect(Handle<Node> shell, float delay);

/// Seconds: the table's time for the path, else the node's own, else the default.
float GetEffectDuration(const StaticDataModel& tables, Handle<Node> effect, const std::string& effectPath,
                        float defaultSeconds);

/// Loads an effect's template for the battle, and hands it over if the fight is on when it arrives.
void GetCloneEffectObj(const std::string& path, std::function<void(const std::string&, Node&)> action);

/// A copy of a template of the library at the parent's origin; empty when there is none of that name.
Handle<Node> AddFromLibrary(Node& parent, const std::string& name);

}  // namespace EffectShells
