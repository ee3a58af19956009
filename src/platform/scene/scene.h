#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace platform {

/// Owns a forest of nodes: a loaded scene, or the inert inside of a template.
class Scene final : public Object {
 public:
  /// A scene whose nodes take no steps and are found by no search. `owner` is the asset that holds it.
  static std::unique_ptr<Scene> MakeInert(std::weak_ptr<const void> owner);
  ~Scene() override;

  const std::string& Name() const override { return name_; }
  /// Destroys the nodes and unloads the scene. The scene of kept nodes is only emptied.
  void DestroyNow() override;
  std::shared_ptr<const void> Keeper() const override { return owner_.lock(); }

  bool IsInert() const { return inert_; }
  std::vector<Handle<Node>> Roots() const;
  /// Moves the node's whole tree here.
  void Adopt(Node& node);

 private:
  friend class Node;
  friend class SceneList;

  explicit Scene(std::string name) : name_(std::move(name)) {}
  void DestroyNodes();

  std::string name_;
  bool inert_ = false;
  std::weak_ptr<const void> owner_;
  std::vector<std::unique_ptr<Node>> roots_;
};

/// The loaded scenes. Searches go through them in load order, and through the kept nodes last.
namespace Scenes {

/// Adds an empty scene.
Scene& Create(std::string name);
std::vector<Handle<Scene>> Loaded();
Handle<Scene> Find(std::string_view name);
/// Where new nodes go: the one chosen, else the first loaded, else a new unnamed one.
Scene& Active();
void SetActive(Scene& scene);
/// Holds the nodes that outlive scene loads. It is not among Loaded().
Scene& Kept();

/// The top nodes of every scene.
std::vector<Handle<Node>> Roots();
/// The first active node of that name. A path starts at any active node, or with "/" at a top node.
Handle<Node> FindNode(std::string_view nameOrPath);
/// Active nodes only.
Handle<Node> FindWithTag(std::string_view tag);
std::vector<Handle<Node>> FindAllWithTag(std::string_view tag);

template <class T>
std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<Handle<T>> found;
  for (const Handle<Node>& root : Roots()) {
    if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
    const auto inTree = root->GetAllInChildren<T>(inactive);
    found.insert(found.end(), inTree.begin(), inTree.end());
  }
  return found;
}

/// Offers the message to every active node.
void Broadcast(const Message& message);

/// For the engine's tear-down.
void DestroyAll();

}  // namespace Scenes
}  // namespace platform
