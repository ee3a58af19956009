/*
 * Registers the scene graph with Lua: objects, nodes, components, scenes and layers. BindScene is
 * the entry point and runs the helpers in the anonymous namespace. The Node class is filled in
 * several passes, because the shared searches, the tree calls and the transform calls each ask the
 * state for "Node" again and add to it. Optional script arguments arrive as std::optional and get
 * their defaults in the lambdas here, before the engine call is made.
 */
#include "bindings/bindings.h"
#include "platform/lua/scene_access.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

using namespace platform;
using lua::ComponentClass;

namespace {

using Flag = std::optional<bool>;
using Delay = std::optional<float>;

// An omitted flag counts as false, so a search skips inactive nodes unless the script passes true.
Inactive InactiveIf(Flag include) { return include.value_or(false) ? Inactive::Include : Inactive::Skip; }

// Backs the single-result searches, which run the full list search and keep index 0. The order of
// that list therefore decides which component a script receives.
Handle<Component> First(const std::vector<Handle<Component>>& found) {
  // An empty vector has no element 0 to read, so no match becomes a null handle.
  return found.empty() ? nullptr : found[0];
}

// This pair of overloads lets BindSearches write NodeOf(self) for either class. A node is its own
// starting point and comes back unchanged.
const Node& NodeOf(const Node& node) { return node; }
// A component starts its searches from the node it belongs to, so both classes give the same
// results for the same node.
const Node& NodeOf(const Component& component) { return component.GetNode(); }

/// Nodes and components offer the same searches.
template <class T>
void BindSearches(lua::ClassBinder<T> binder) {
  // Each lambda first reduces self to a node, except Destroy, which acts on self: called on a
  // component it destroys that component, not its node. Without a delay it passes 0. The parent
  // search takes no inactive flag, unlike the two child searches.
  binder
      .Method("GetComponent", [](T& self, ComponentClass c) { return First(ComponentsOf(NodeOf(self), c)); })
      .Method("GetComponents", [](T& self, ComponentClass c) { return ComponentsOf(NodeOf(self), c); })
      .Method("GetComponentInChildren",
              [](T& self, ComponentClass c, Flag all) {
                // With the flag left out this searches with Inactive::Skip; with true it uses
                // Inactive::Include.
                return First(ComponentsBelow(NodeOf(self), c, InactiveIf(all)));
              })
      .Method("GetComponentsInChildren",
              [](T& self, ComponentClass c, Flag all) {
                return ComponentsBelow(NodeOf(self), c, InactiveIf(all));
              })
      .Method("GetComponentInParents",
              [](T& self, ComponentClass c) { return First(ComponentsAbove(NodeOf(self), c)); })
      .Method("Destroy", [](T& self, Delay delay) { self.Destroy(delay.value_or(0)); });
}

// Create, Clone and Add return references, so the lambdas take the address of the result and give
// the binder a pointer to the node or component itself. Clone is registered twice under one name:
// once with just a parent, once with position, rotation and parent.
void BindTree(lua::State& lua) {
  lua.Class<Node>("Node")
      .Function("New",
                [](std::string name, Handle<Node> parent) { return &Node::Create(std::move(name), parent); })
      .Method("Clone", [](Node& node, Handle<Node> parent) { return &node.Clone(parent); })
      .Method("Clone", lua::Overload<Vec3, const Quat&, Handle<Node>>(&Node::Clone))
      .Method("KeepAcrossScenes", &Node::KeepAcrossScenes)
      .Property("name", &Node::Name, &Node::SetName)
      .Property("tag", &Node::Tag, &Node::SetTag)
      .Property("layer", &Node::Layer, &Node::SetLayer)
      .Method("SetLayerOfTree", &Node::SetLayerOfTree)
      .Property("activeSelf", &Node::IsActiveSelf)
      .Property("activeInHierarchy", &Node::IsActiveInHierarchy)
      .Method("SetActive", &Node::SetActive)
      .Property("scene", &Node::GetScene)
      .Property("isTemplate", &Node::IsTemplate)
      .Property("parent", &Node::Parent, [](Node& node, Handle<Node> parent) { node.SetParent(parent); })
      .Method("SetParent",
              [](Node& node, Handle<Node> parent, Flag keepWorldPose) {
                // Leaving out the flag or passing true keeps the world pose; false keeps the local
                // one. Assigning the parent property calls SetParent with one argument instead, so
                // it follows whatever default Node declares.
                node.SetParent(parent, keepWorldPose.value_or(true) ? Keep::WorldPose : Keep::LocalPose);
              })
      .Property("root", &Node::Root)
      .Property("path", &Node::Path)
      .Method("IsWithin", &Node::IsWithin)
      .Property("childCount", &Node::ChildCount)
      .Method("Child", &Node::Child)
      .Method("Children", &Node::Children)
      .Method("Tree", [](Node& node, Flag all) { return node.Tree(InactiveIf(all)); })
      .Property("siblingIndex", &Node::SiblingIndex, &Node::SetSiblingIndex)
      .Method("Find", &Node::Find)
      .Method("AddComponent", [](Node& node, ComponentClass c) { return &node.Add(c.Concrete()); })
      .Method("Send",
              [](Node& node, std::string_view name, LuaValue v) { return node.Send(MessageOf(name, v)); })
      .Method("Broadcast",
              [](Node& node, std::string_view name, LuaValue v) { node.Broadcast(MessageOf(name, v)); });
}

// Adds to the same Lua class as BindTree. The world scale and the three direction vectors have no
// setter, so scripts turn a node through its rotation, its Euler angles or calls such as LookAt,
// which uses kUp when no up vector is given.
void BindTransform(lua::State& lua) {
  lua.Class<Node>("Node")
      .Property("localPosition", &Node::LocalPosition, &Node::SetLocalPosition)
      .Property("localRotation", &Node::LocalRotation, &Node::SetLocalRotation)
      .Property("localEulerAngles", &Node::LocalEulerAngles, &Node::SetLocalEulerAngles)
      .Property("localScale", &Node::LocalScale, &Node::SetLocalScale)
      .Property("position", &Node::Position, &Node::SetPosition)
      .Property("rotation", &Node::Rotation, &Node::SetRotation)
      .Property("eulerAngles", &Node::EulerAngles, &Node::SetEulerAngles)
      .Property("worldScale", &Node::WorldScale)
      .Property("forward", &Node::Forward)
      .Property("right", &Node::Right)
      .Property("up", &Node::Up)
      .Method("ResetLocalPose", &Node::ResetLocalPose)
      .Method("LookAt",
              [](Node& node, Vec3 point, std::optional<Vec3> up) { node.LookAt(point, up.value_or(kUp)); })
      .Method("Translate", &Node::Translate)
      .Method("Rotate", &Node::Rotate)
      .Method("RotateAround", &Node::RotateAround)
      .Method("TransformPoint", &Node::TransformPoint)
      .Method("InverseTransformPoint", &Node::InverseTransformPoint)
      .Method("TransformDirection", &Node::TransformDirection)
      .Method("InverseTransformDirection", &Node::InverseTransformDirection);
}

void BindScenes(lua::State& lua) {
  lua.Class<Scene>("Scene").Method("Roots", &Scene::Roots);

  // Of these entries only active can be assigned; the rest are lookups called on the namespace
  // without a Scene object.
  lua.Namespace("Scenes")
      .StaticProperty("active", &Scenes::Active, &Scenes::SetActive)
      .Function("Loaded", &Scenes::Loaded)
      .Function("Find", &Scenes::Find)
      .Function("FindNode", &Scenes::FindNode)
      .Function("FindWithTag", &Scenes::FindWithTag)
      .Function("FindAllWithTag", &Scenes::FindAllWithTag);

  lua.Namespace("Layers")
      .Function("Find", &Layers::Find)
      .Function("NameOf", &Layers::NameOf)
      .Function("MaskOf", &Layers::MaskOf);
}

}  // namespace

void BindScene(lua::State& lua) {
  // IsAlive takes a raw LuaValue as a plain function rather than a method, so the check doesn't
  // need a usable object as self. It answers whether the value yields an object handle that
  // converts to true.
  lua.Class<Object>("Object")
      .Property("name", &Object::Name)
      .Method("DestroyNow", &Object::DestroyNow)
      .Function("IsAlive", [](LuaValue value) { return bool(value.AsObject()); });

  lua.Class<Component>("Component")
      .Property("node", &Component::GetNode)
      .Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
      .Property("isLive", &Component::IsLive)
      .Property("className", [](Component& component) { return component.Type().name; });

  // The same template serves both classes, so a search added there appears on nodes and components
  // alike.
  BindSearches(lua.Class<Node>("Node"));
  BindSearches(lua.Class<Component>("Component"));
  BindTree(lua);
  BindTransform(lua);
  BindScenes(lua);
}
