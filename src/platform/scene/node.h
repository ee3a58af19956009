#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component_type.h"

namespace platform {

class Scene;

/// Whether a search goes into inactive nodes.
enum class Inactive { Skip, Include };
/// Which pose a node keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in a scene's tree, with a transform and components. A node is its own transform.
/// Look-ups answer with handles, so using a result that is not there throws instead of crashing.
class Node final : public Object {
 public:
  /// An active node with an identity local pose, under `parent` or at the top of the active scene.
  static Node& Create(std::string name, Handle<Node> parent = {});
  ~Node() override;

  /// A copy of this tree, named with "(Clone)" appended and with the same local pose. Declared fields
  /// are copied, and references into the tree point into the copy. Its creation steps run last.
  Node& Clone(Handle<Node> parent = {}) const;
  /// The same at a world pose.
  Node& Clone(Vec3 position, const Quat& rotation, Handle<Node> parent = {}) const;

  /// At the end of the frame in which `delay` scaled seconds have passed.
  void Destroy(float delay = 0);
  void DestroyNow() override;
  /// Moves this node's whole tree to the scene that is never unloaded.
  void KeepAcrossScenes();

  const std::string& Name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  /// A number outside 0..31 is logged and ignored.
  void SetLayer(int layer);
  /// For the node and all its descendants.
  void SetLayerOfTree(int layer);

  bool IsActiveSelf() const { return activeSelf_; }
  /// Active itself and below active nodes only; never true in a template.
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Scene& GetScene() const { return *scene_; }
  /// Part of a template: there to be read and cloned.
  bool IsTemplate() const;
  std::shared_ptr<const void> Keeper() const override;

  // The tree.

  Handle<Node> Parent() const { return parent_; }
  /// Makes the node the last child; with no parent it goes to the top of its scene. Throws for a parent
  /// below the node, and for a move into or out of a template.
  void SetParent(Handle<Node> parent, Keep keep = Keep::WorldPose);
  Node& Root();
  /// True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws for an index out of range.
  Node& Child(int index) const;
  /// A copy, so the tree may change while it is walked.
  std::vector<Handle<Node>> Children() const;
  /// The node and its descendants, depth first. Inactive::Skip still lists the node itself.
  std::vector<Handle<Node>> Tree(Inactive inactive = Inactive::Skip);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// The descendant at a path of names joined by "/", active or not. ".." steps up.
  Handle<Node> Find(std::string_view path);
  /// The names from the top of the scene down to this node, joined by "/".
  std::string Path() const;

  // The transform.

  Vec3 LocalPosition() const { return localPosition_; }
  const Quat& LocalRotation() const { return localRotation_; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  /// Position zero, no rotation, scale one.
  void ResetLocalPose();

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// The product of the scales down to this node; exact unless a rotation skews them.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  /// Turns the z axis towards a world point; nothing when the node stands on it.
  void LookAt(Vec3 point, Vec3 up = kUp);
  /// Along and about the node's own axes.
  void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  const Mat4& LocalToWorld() const;
  /// An axis of scale 0 maps to 0.
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const { return platform::TransformPoint(LocalToWorld(), local); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }
  /// Differs from its last reading whenever the world pose may have changed; for caches.
  uint32_t PoseVersion() const;

  // Components. A search for T also finds classes derived from it, in the order they were added.

  /// On an active node the created and enabled steps have run when this returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(ComponentType::Of<T>()));
  }
  Component& Add(const ComponentType& type);
  template <class T>
  T& GetOrAdd() {
    T* component = First<T>();
    return component ? *component : Add<T>();
  }
  template <class T>
  Handle<T> Get() const {
    return First<T>();
  }
  Handle<Component> Get(const ComponentType& type) const;
  template <class T>
  std::vector<Handle<T>> GetAll() const;
  /// On the node or its descendants, depth first.
  template <class T>
  Handle<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  std::vector<Handle<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
  /// On the node or the nearest node above it, active or not.
  template <class T>
  Handle<T> GetInParents() const;

  /// Offers the message to each component of this node while it is active. True when one took it.
  bool Send(const Message& message);
  /// The same for the node and its active descendants.
  void Broadcast(const Message& message);

 private:
  friend class Component;
  friend class Scene;
  friend class TreeBuilder;
  using List = std::vector<std::unique_ptr<Node>>;

  Node(std::string name, Scene& scene, Node* parent);
  /// Makes a node that counts as inactive, and components that have taken no step, until CatchUp.
  static Node& Sprout(std::string name, Scene& scene, Node* parent);
  Node& SproutClone(Handle<Node> parent) const;
  Component& Attach(const ComponentType& type);
  /// Brings the tree's activation, and then its components' steps, in line with the flags.
  void CatchUp();
  void RefreshActivation(std::vector<Component*>& affected);
  void RequireAlive() const;

  List& Siblings() const;
  std::unique_ptr<Node> Detach();
  void MoveTo(Scene& scene, Node* parent);
  void MarkDying();
  void Dismantle();
  void SetWorldPose(Vec3 position, const Quat& rotation, Vec3 scale);
  void InvalidatePose();
  void RefreshPose() const;

  template <class T>
  T* First() const;
  template <class T>
  void Collect(std::vector<Handle<T>>& found) const;
  /// What GetAllInChildren answers, added to `found`.
  template <class T>
  void GatherTree(Inactive inactive, std::vector<Handle<T>>& found) const;
  /// Depth first, until `visit` answers true.
  template <class Visit>
  bool Search(Inactive inactive, const Visit& visit) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;

  Scene* scene_;
  Node* parent_;
  List children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = kOne;
  mutable Mat4 localToWorld_;
  mutable Quat rotation_;
  mutable uint32_t poseVersion_ = 0;
  mutable bool poseIsStale_ = true;
};

template <class T>
T* Node::First() const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
void Node::Collect(std::vector<Handle<T>>& found) const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
}

template <class Visit>
bool Node::Search(Inactive inactive, const Visit& visit) const {
  if (visit(*this)) return true;
  for (const auto& child : children_) {
    if ((child->activeSelf_ || inactive == Inactive::Include) && child->Search(inactive, visit)) return true;
  }
  return false;
}

template <class T>
std::vector<Handle<T>> Node::GetAll() const {
  std::vector<Handle<T>> found;
  Collect(found);
  return found;
}

template <class T>
Handle<T> Node::GetInChildren(Inactive inactive) const {
  T* found = nullptr;
  Search(inactive, [&found](const Node& node) { return (found = node.First<T>()) != nullptr; });
  return found;
}

template <class T>
void Node::GatherTree(Inactive inactive, std::vector<Handle<T>>& found) const {
  Search(inactive, [&found](const Node& node) {
    node.Collect(found);
    return false;
  });
}

template <class T>
std::vector<Handle<T>> Node::GetAllInChildren(Inactive inactive) const {
  std::vector<Handle<T>> found;
  GatherTree(inactive, found);
  return found;
}

template <class T>
Handle<T> Node::GetInParents() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (T* found = node->First<T>()) return found;
  }
  return {};
}

}  // namespace platform
