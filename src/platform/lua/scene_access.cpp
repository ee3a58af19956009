/*
 * Finds components by a class known at run time, where the node's own searches take the class as a
 * template argument. The searches ask the node for its components and then filter the list through
 * one helper. Script values become messages according to their kind.
 */
#include "platform/lua/scene_access.h"

namespace platform::lua {
namespace {

std::vector<Handle<Component>> Only(const ComponentClass& wanted, std::vector<Handle<Component>> components) {
  std::erase_if(components, [&](const Handle<Component>& component) {
    // The null test comes first, because `Includes` takes the dereferenced handle.
    return !component || !wanted.Includes(*component);
  });
  return components;
}

}  // namespace

std::vector<Handle<Component>> ComponentsOf(const Node& node, const ComponentClass& wanted) {
  return Only(wanted, node.GetAll<Component>());
}

std::vector<Handle<Component>> ComponentsBelow(const Node& node, const ComponentClass& wanted,
                                               Inactive inactive) {
  return Only(wanted, node.GetAllInChildren<Component>(inactive));
}

std::vector<Handle<Component>> ComponentsAbove(const Node& node, const ComponentClass& wanted) {
  auto found = ComponentsOf(node, wanted);
  // The climb ends at the first node with a match, or at a node without a parent, where the empty
  // list is the answer.
  return found.empty() && node.Parent() ? ComponentsAbove(*node.Parent(), wanted) : found;
}

Message MessageOf(std::string_view name, const Value& argument) {
  if (argument.IsNil()) return {name};
  if (argument.IsBool()) return {name, argument.AsBool()};
  if (argument.IsNumber()) return {name, argument.AsNumber()};
  if (argument.IsText()) return {name, argument.AsText()};
  if (argument.IsObject()) return {name, argument.AsObject()};
  throw Error("a message cannot carry a " + argument.ToString());
}

}  // namespace platform::lua
