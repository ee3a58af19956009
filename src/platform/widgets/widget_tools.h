#pragma once

#include "platform/scene/node.h"

namespace platform::WidgetTools {

/// A clone of `source` under `parent`, with an identity local pose. It takes the parent's layer, and
/// so do its descendants that shared its layer.
Node& AddChild(Node& parent, const Node& source);
/// A new empty node there, on the parent's layer.
Node& AddChild(Node& parent, std::string name);
/// When both exist, the node itself goes under the parent with an identity local pose and takes the
/// parent's layer. Answers the node either way.
Handle<Node> AddChildNotInstantiate(Handle<Node> parent, Handle<Node> node);

/// From one node's space into another's. Exact, whatever lies above, when `from` is within `to`.
Mat4 SpaceChange(const Node& from, const Node& to);

/// The box, in `space`, around the enabled widgets on `content` and its active descendants. A
/// clipping panel below `content` counts with its rectangle. Without any, the point where `content` is.
Bounds WidgetBounds(const Node& space, const Node& content);
inline Bounds WidgetBounds(const Node& content) { return WidgetBounds(content, content); }

/// Fits the node's box collider to its widget, or without one to the widgets below it.
void UpdateWidgetCollider(Node& node);

}  // namespace platform::WidgetTools
