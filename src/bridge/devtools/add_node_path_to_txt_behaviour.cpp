/*
 * Dumps the paths of the nodes below this one, inactive ones included, to the log and a text file.
 */
#include "bridge/devtools/add_node_path_to_txt_behaviour.h"

#include "platform/core/files.h"
#include "platform/core/log.h"

void AddNodePathToTxtBehaviour::OnCreated() { std::filesystem::remove(fileName); }

void AddNodePathToTxtBehaviour::OnEnabled() {
  for (const Handle<Node>& node : GetNode().Tree(platform::Inactive::Include)) {
    if (node.Get() == &GetNode()) continue;
    const std::string path = PathOf(*node);
    platform::Log::Info(path);
    platform::Files::Append(fileName, node->Name() + "===>" + path + "\n");
  }
}

std::string AddNodePathToTxtBehaviour::PathOf(const Node& node) const {
  std::string path = node.Name();
  // Builds the path from the leaf upwards: under Root/A/B with this component on Root, B gives
  // "A/B".
  for (Handle<Node> above = node.Parent(); above && above->Name() != Name(); above = above->Parent()) {
    path = above->Name() + "/" + path;
  }
  return path;
}
