/*
 * Gives the scripts their node operations: looking up paths, listing a tree into a Lua table,
 * adding components by class or by name, and copying templates. Component look-ups by script class
 * go through one helper that takes the first match, and the table fillers share another. Most
 * failures come back as an empty handle, so callers must test the result. The effect loader is the
 * exception in shape: its result goes to a callback instead of being returned.
 */
#include "ui/util/nodes.h"

#include <fmt/core.h>

#include "bridge/util/load_asset.h"
#include "platform/assets/built_in.h"
#include "platform/assets/template.h"
#include "platform/lua/scene_access.h"
#include "platform/render/particle_system.h"
#include "platform/widgets/widget_tools.h"
#include "resources/loaders/assets_manager.h"
#include "resources/loaders/resource_manager.h"

namespace Corvane::Util {
namespace {

template <class T>
void Fill(const LuaTable& table, const std::vector<Handle<T>>& objects) {
  // Lua sequences start at 1, so objects[0] goes to key 1. Keys beyond the new count are not
  // cleared, so a reused table can keep older entries.
  for (int i = 0; i < std::ssize(objects); ++i) table.Set(i + 1, objects[i]);
}

Handle<Component> FirstOf(const Node& node, const lua::ComponentClass& type) {
  const auto found = lua::ComponentsOf(node, type);
  return found.empty() ? nullptr : found[0];
}

}  // namespace

Handle<Node> Child(Node& go, std::string_view subnode) { return go.Find(subnode); }

// `go` must have a parent, because the search starts there.
Handle<Node> Peer(Node& go, std::string_view subnode) { return go.Parent()->Find(subnode); }

void ClearChild(Handle<Node> go) {
  // An empty handle starts the loop at -1, so it never runs. Counting down keeps the remaining
  // indices valid whenever a child leaves the list.
  for (int i = go ? go->ChildCount() - 1 : -1; i >= 0; --i) go->Child(i).Destroy();
}

Node& CreateGameObject(Node& go, std::string name) { return Node::Create(std::move(name), go); }

void GetTransformsInChildren(Handle<Node> tf, const LuaTable& luaTable) {
  if (tf) Fill(luaTable, tf->Tree());
}

void GetEffectParticleSystem(Handle<Node> tf, const LuaTable& luaTable) {
  if (tf) Fill(luaTable, tf->GetAllInChildren<platform::ParticleSystem>());
}

Handle<Component> Add(Handle<Node> go, const lua::ComponentClass& type) {
  if (!go) return {};
  // First, so that a class that cannot be made costs the node nothing.
  const platform::ComponentType& concrete = type.Concrete();
  for (const Handle<Component>& old : lua::ComponentsOf(*go, type)) {
    // The old components go at once, not at the end of the frame, so the new one never shares the
    // node with them. A handle that has become empty meanwhile is passed over.
    if (old) old->DestroyNow();
  }
  return go->Add(concrete);
}

Handle<Component> Get(Handle<Node> go, std::string_view subnode, const lua::ComponentClass& type) {
  const Handle<Node> node = go ? go->Find(subnode) : nullptr;
  return node ? FirstOf(*node, type) : nullptr;
}

Handle<Component> GetOrAddComponent(Node& go, const lua::ComponentClass& type) {
  // Only a node without a match gets a new component, so repeated calls return the same one.
  if (const Handle<Component> found = FirstOf(go, type)) return found;
  return go.Add(type.Concrete());
}

// Only the part after the last dot is looked up: "A.B.Label" becomes "Label". Without a dot, rfind
// gives npos, and adding 1 wraps to 0, which keeps the whole name.
Handle<Component> AddComponent(Handle<Node> go, std::string_view assembly, std::string_view classname) {
  // There is one program, and its classes are registered without their namespaces.
  const auto* type = platform::ComponentType::Find(classname.substr(classname.rfind('.') + 1));
  if (assembly.empty() && (!type || !go)) return {};
  if (!type) throw std::invalid_argument(fmt::format("there is no class {}.{}", assembly, classname));
  if (const Handle<Component> found = go->Get(*type)) return found;
  return go->Add(*type);
}

Handle<Node> AddItemToParent(Node& parentobj, const std::string& PrefabName) {
  // The library may not be loaded yet, so both the manager and its template collection are tested
  // before use.
  if (!Common::resourceManager || !Common::resourceManager->combinPerfab) return {};
  const Handle<Node> item = Common::resourceManager->combinPerfab->GetPerfabByName(PrefabName);
  if (!item) return {};
  return platform::WidgetTools::AddChild(parentobj, *item);
}

Handle<Node> LoadCloneAsset(const std::shared_ptr<platform::Bundle>& bundle, const std::string& name) {
  const Handle<Node> original = LoadAsset(bundle, name);
  if (!original) throw std::invalid_argument("there is no template \"" + name + '"');
  const Handle<Node> copy = original->Clone();
  // The copy takes the name that was asked for, so that scripts can find it under that name.
  if (copy) copy->SetName(name);
  return copy;
}

Handle<Node> LoadPrefab(std::string_view name) {
  const auto found = platform::BuiltIn::Load<platform::Template>(name);
  return found ? found->Root() : nullptr;
}

void LoadUIEffectPrefab(const std::string& resName, LuaFunction func, bool isInstantiate,
                        Handle<platform::Object> owner) {
  // The callback owns `func`, which therefore stays alive if the effect arrives after this
  // function has returned.
  const auto answer = [func = std::move(func)](Handle<Node> effect) { func.CallLittleGC(effect); };
  Common::res->GetEffectFX(resName, answer, isInstantiate, owner);
}

}  // namespace Corvane::Util
