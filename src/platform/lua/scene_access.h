#pragma once

#include "platform/lua/binder.h"
#include "platform/scene/node.h"

/// The scene graph's searches and messages for callers that know classes and values only at run time.
namespace platform::lua {

/// In the order they were added.
std::vector<Handle<Component>> ComponentsOf(const Node& node, const ComponentClass& wanted);
/// On the node and its descendants, depth first.
std::vector<Handle<Component>> ComponentsBelow(const Node& node, const ComponentClass& wanted,
                                               Inactive inactive);
/// On the nearest node that has any, from this one upwards.
std::vector<Handle<Component>> ComponentsAbove(const Node& node, const ComponentClass& wanted);

/// Throws Error for a value that a message cannot carry.
Message MessageOf(std::string_view name, const Value& argument);

}  // namespace platform::lua
