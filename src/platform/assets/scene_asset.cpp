/*
 * Parses a scene file into a list of nodes and keeps that list, which TreeBuilder turns into live
 * nodes each time the scene is built.
 */
#include "platform/assets/scene_asset.h"

#include "platform/scene/tree_builder.h"

namespace platform {

std::shared_ptr<SceneAsset> SceneAsset::Decode(std::string_view bytes) {
  const Json file = Json::Parse(bytes);
  // A misspelt key is refused here, while a file without "nodes" is an empty scene.
  for (const auto& [key, value] : file.AsRecord()) {
    if (key != "nodes") Json(key).Reject("the key \"nodes\"");
  }
  const Json* nodes = file.Find("nodes");
  return std::make_shared<SceneAsset>(nodes ? nodes->AsList() : Json::List());
}

void SceneAsset::BuildInto(Scene& scene, Linker& linker) const { TreeBuilder::Load(nodes_, scene, linker); }

}  // namespace platform
