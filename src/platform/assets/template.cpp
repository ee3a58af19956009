/*
 * Builds a single node tree inside an inert scene of its own and serves the tree's top node as the
 * thing to clone. The template owns the scene, so dropping the scene takes the tree with it.
 */
#include "platform/assets/template.h"

#include "platform/scene/tree_builder.h"

namespace platform {

// The constructor and destructor stand here because a unique_ptr can only delete a Scene whose
// full type is known.
Template::Template() = default;
Template::~Template() = default;

std::shared_ptr<Template> Template::Build(const Json& node, Linker& linker) {
  auto made = std::make_shared<Template>();
  made->inside_ = Scene::MakeInert(made);
  // The loader takes a list, so the node is wrapped in a list of one, and the first node made is
  // the root.
  made->root_ = TreeBuilder::Load(Json::List(1, node), *made->inside_, linker).front();
  return made;
}

void Template::SetName(std::string name) {
  if (root_) root_->SetName(name);
  Asset::SetName(std::move(name));
}

void Template::DestroyNow() {
  inside_.reset();
  Asset::DestroyNow();
}

Handle<Object> ObjectOf(const std::shared_ptr<Asset>& asset) {
  if (const auto* tree = dynamic_cast<const Template*>(asset.get())) return tree->Root();
  return asset.get();
}

Handle<Node> AssetLinker::FindTemplate(const std::string& path) {
  const std::shared_ptr<Asset> asset = FindAsset(path);
  const Handle<Node> root = ObjectOf(asset).As<Node>();
  // An asset of another kind is refused, while a path without an asset gives an empty handle.
  if (asset && !root) Json(path).Reject("the path of a template");
  return root;
}

}  // namespace platform
