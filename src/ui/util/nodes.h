#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "bridge/script/lua_types.h"
#include "foundation/engine_types.h"

namespace platform {
class Bundle;
}
namespace platform::lua {
struct ComponentClass;
}

/// Finding, making and loading nodes for the scripts. A function that takes a handle allows for an empty one.
namespace Corvane::Util {

/// The node at a path below `go`, or below its parent.
Handle<Node> Child(Node& go, std::string_view subnode);
Handle<Node> Peer(Node& go, std::string_view subnode);
/// The children go at the end of the frame.
void ClearChild(Handle<Node> go);
Node& CreateGameObject(Node& go, std::string name);

/// Each fills the table from 1, depth first, out of the node and its active descendants.
void GetTransformsInChildren(Handle<Node> tf, const LuaTable& luaTable);
void GetEffectParticleSystem(Handle<Node> tf, const LuaTable& luaTable);

/// Replaces all the node's components of that class with a new one.
Handle<Component> Add(Handle<Node> go, const lua::ComponentClass& type);
/// The component on the node at a path below `go`.
Handle<Component> Get(Handle<Node> go, std::string_view subnode, const lua::ComponentClass& type);
Handle<Component> GetOrAddComponent(Node& go, const lua::ComponentClass& type);
/// The same by name. An unknown class gives none; in a named `assembly` it throws.
Handle<Component> AddComponent(Handle<Node> go, std::string_view assembly, std::string_view classname);

/// A copy of one of the library's templates under the parent. Empty without the library or the template.
Handle<Node> AddItemToParent(Node& parentobj, const std::string& PrefabName);
/// A copy of a bundle's template, under the template's name. Throws when there is none.
Handle<Node> LoadCloneAsset(const std::shared_ptr<platform::Bundle>& bundle, const std::string& name);
/// A template of the built-in resources.
Handle<Node> LoadPrefab(std::string_view name);
/// Calls `func` once, with the effect or without it.
void LoadUIEffectPrefab(const std::string& resName, LuaFunction func, bool isInstantiate,
                        Handle<platform::Object> owner);

}  // namespace Corvane::Util
