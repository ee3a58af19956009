#pragma once

#include <vector>

#include "platform/scene/fields.h"
#include "platform/scene/scene.h"

namespace platform {

/// Makes node trees from JSON and from other trees. Either way all nodes and components exist, and
/// have their fields, before the first creation step runs. A node is written as
///
///     {"name": "Door", "tag": "Obstacle", "layer": "Default", "active": true,
///      "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
///      "components": [{"type": "Spinner", "enabled": true, "speed": 30}],
///      "children": [...]}
///
/// Every key is optional, and a child takes its parent's layer unless it names one. With
/// `"template": "<content path>"` the node starts as a copy of that template; a component or a child
/// that the copy already has (by type, by name) is then changed instead of added.
class TreeBuilder {
 public:
  /// Builds one tree for each record at the top of the scene. A fault throws JsonError with the place
  /// and the reason, and leaves nothing behind.
  static std::vector<Handle<Node>> Load(const Json::List& nodes, Scene& scene, Linker& assets);

 private:
  friend class Node;
  class Loader;

  /// The copy still waits for its CatchUp.
  static Node& Copy(const Node& source, Scene& scene, Node* parent);
  static Node& CopyNode(const Node& source, Scene& scene, Node* parent);
};

}  // namespace platform
