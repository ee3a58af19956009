/*
 * Holds the scenes of a run, destroys them and searches their nodes. The loaded scenes and the
 * kept one live in a SceneList reached through PerRun, while an inert scene belongs to whoever
 * made it, so the searches here pass it by. Destroying a scene first destroys its nodes, repeating
 * while steps make new ones, and then takes the scene off the list.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/core/per_run.h"
#include "platform/scene/graveyard.h"

namespace platform {

// `loaded` owns its scenes in order of creation. The kept scene is not in it, so Remove answers
// null for that one.
class SceneList {
 public:
  Scene& Add(std::string name) { return *loaded.emplace_back(new Scene(std::move(name))); }

  /// Null when the scene is not among the loaded ones.
  std::unique_ptr<Scene> Remove(const Scene& scene) {
    const auto place = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
    if (place == loaded.end()) return nullptr;
    // Taken out before the erase, which would otherwise destroy the scene while the list is
    // changing.
    std::unique_ptr<Scene> removed = std::move(*place);
    loaded.erase(place);
    return removed;
  }

  std::vector<std::unique_ptr<Scene>> loaded;
  Scene kept{"Kept"};
  Handle<Scene> active;
};

std::unique_ptr<Scene> Scene::MakeInert(std::weak_ptr<const void> owner) {
  std::unique_ptr<Scene> scene(new Scene("Template"));
  scene->inert_ = true;
  scene->owner_ = std::move(owner);
  return scene;
}

// Covers scenes that are dropped without DestroyNow, such as inert ones.
Scene::~Scene() { DestroyNodes(); }

void Scene::DestroyNow() {
  DestroyNodes();
  if (inert_) return;
  // The kept scene is not found here, so it loses its nodes but can be used again.
  if (std::unique_ptr<Scene> self = PerRun<SceneList>().Remove(*this)) {
    Retire();
    PerRun<Graveyard>().Bury(std::move(self));
  }
}

void Scene::DestroyNodes() {
  // A destruction step may make new nodes here, or be the very caller.
  const auto isStanding = [](const auto& root) { return !root->dying_; };
  // A root whose own DestroyNow is still running stays in roots_ until it returns. Waiting for an
  // empty list would then loop forever.
  while (std::ranges::any_of(roots_, isStanding)) {
    for (const auto& root : Roots()) {
      // An earlier root's last steps may have destroyed this one or moved it to another scene.
      if (root && root->scene_ == this) root->DestroyNow();
    }
  }
}

std::vector<Handle<Node>> Scene::Roots() const {
  std::vector<Handle<Node>> roots;
  for (const auto& root : roots_) roots.push_back(*root);
  return roots;
}

void Scene::Adopt(Node& node) {
  Node& root = node.Root();
  if (root.dying_ || root.scene_ == this) return;
  if (inert_ || root.IsTemplate())
    throw std::invalid_argument(node.Name() + " cannot change scenes with a template");
  // The whole tree moves, even when a node deep inside it was given. Neither scene is a template,
  // so activation stays the same and no CatchUp is needed.
  root.MoveTo(*this, nullptr);
}

namespace Scenes {
namespace {

std::vector<Handle<Node>> ActiveNodes() {
  std::vector<Handle<Node>> nodes;
  for (const auto& root : Roots()) {
    if (root->IsActiveInHierarchy()) std::ranges::copy(root->Tree(), std::back_inserter(nodes));
  }
  return nodes;
}

}  // namespace

Scene& Create(std::string name) { return PerRun<SceneList>().Add(std::move(name)); }

std::vector<Handle<Scene>> Loaded() {
  std::vector<Handle<Scene>> scenes;
  for (const auto& scene : PerRun<SceneList>().loaded) scenes.push_back(*scene);
  return scenes;
}

Handle<Scene> Find(std::string_view name) {
  for (const auto& scene : PerRun<SceneList>().loaded) {
    if (scene->Name() == name) return *scene;
  }
  return {};
}

Scene& Active() {
  SceneList& list = PerRun<SceneList>();
  // The handle is empty until SetActive, or once that scene is destroyed; the oldest loaded scene
  // then stands in.
  if (list.active) return *list.active;
  return list.loaded.empty() ? list.Add("") : *list.loaded.front();
}

void SetActive(Scene& scene) { PerRun<SceneList>().active = scene; }

Scene& Kept() { return PerRun<SceneList>().kept; }

std::vector<Handle<Node>> Roots() {
  std::vector<Handle<Node>> roots;
  for (const auto& scene : Loaded()) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
  std::ranges::copy(Kept().Roots(), std::back_inserter(roots));
  return roots;
}

// "/Hall/Door" starts only at roots named "Hall", while "Hall/Door" starts at any active node of
// that name.
Handle<Node> FindNode(std::string_view nameOrPath) {
  const bool fromTop = nameOrPath.starts_with('/');
  const std::string_view path = nameOrPath.substr(fromTop);
  const std::string_view first = path.substr(0, path.find('/'));
  for (const auto& start : fromTop ? Roots() : ActiveNodes()) {
    if (start->Name() != first) continue;
    const Handle<Node> found = start->Find(path.substr(std::min(first.size() + 1, path.size())));
    // Node::Find also goes through inactive nodes, so the result is checked before it is accepted.
    if (found && found->IsActiveInHierarchy()) return found;
  }
  return {};
}

Handle<Node> FindWithTag(std::string_view tag) {
  const auto found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<Handle<Node>> FindAllWithTag(std::string_view tag) {
  auto nodes = ActiveNodes();
  std::erase_if(nodes, [tag](const auto& node) { return node->Tag() != tag; });
  return nodes;
}

void Broadcast(const Message& message) {
  for (const auto& root : Roots()) {
    // A receiver in an earlier tree may have destroyed this root.
    if (root) root->Broadcast(message);
  }
}

void DestroyAll() {
  // Later scenes lean on earlier ones, and all of them on the kept nodes.
  const auto& loaded = PerRun<SceneList>().loaded;
  // The last steps of kept nodes may load a scene again, so this repeats until none is left.
  do {
    while (!loaded.empty()) loaded.back()->DestroyNow();
    Kept().DestroyNow();
  } while (!loaded.empty());
}

}  // namespace Scenes
}  // namespace platform
