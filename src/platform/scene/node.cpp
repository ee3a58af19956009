/*
 * Builds, clones, moves, searches and destroys the nodes of a scene's tree. A new or copied node
 * is linked into its sibling list as inactive, and CatchUp then works out which nodes are active
 * and lets the affected components follow. A move takes the same path after relinking the node.
 * Code that calls into components works on handles gathered beforehand, since those calls may
 * change the tree. Destruction has a fixed order: mark the tree, disable it, run the last steps,
 * dismantle it, then hand it to the graveyard.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/scene/graveyard.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/scene/tree_builder.h"

namespace platform {
namespace {

/// An empty handle means "no parent", but a stale one is a mistake.
Node* ParentOrNone(Handle<Node> parent) { return parent == Handle<Node>() ? nullptr : &*parent; }

// With no parent the node goes to the active scene, and Scenes::Active makes one when none is
// loaded.
Scene& SceneUnder(const Node* parent) { return parent ? parent->GetScene() : Scenes::Active(); }

/// One stack for all gatherings of components, nested ones too, so that moving, destroying and messaging
/// nodes allocates nothing once it has grown.
std::vector<Handle<Component>>& GatheredComponents() {
  // Allocated once and not freed, so it still works for code that runs while statics are being
  // destroyed.
  static auto& gathered = *new std::vector<Handle<Component>>;
  return gathered;
}

/// Calls `call` with each component that `gather` adds to the stack, all gathered first so that the calls
/// may change the tree.
template <class Gather, class Call>
void CallGathered(const Gather& gather, const Call& call) {
  // This call's part of the stack, given back however the call ends.
  struct Part {
    // Drops this call's handles only; those of an outer call lie below `first` and stay.
    ~Part() { gathered.resize(first); }
    std::vector<Handle<Component>>& gathered = GatheredComponents();
    // Has to be declared after `gathered`, because members are initialised in order of
    // declaration.
    const size_t first = gathered.size();
  } stack;
  gather(stack.gathered);
  // The end is fixed before the first call. If this call holds entries 0 to 2, a nested one starts
  // at 3 and cuts the stack back to 3 when it ends.
  for (size_t i = stack.first, end = stack.gathered.size(); i < end; ++i) {
    // Passes a copy of the handle: a nested gathering may reallocate the stack, which would leave
    // a reference dangling.
    call(Handle<Component>(stack.gathered[i]));
  }
}

}  // namespace

Node::Node(std::string name, Scene& scene, Node* parent)
    : name_(std::move(name)), scene_(&scene), parent_(parent) {}

Node::~Node() = default;

// The new node belongs to its parent's list, or to the scene's list of roots. The reference stays
// good when that list grows, since only the owning pointers move. The caller must follow up with
// CatchUp.
Node& Node::Sprout(std::string name, Scene& scene, Node* parent) {
  if (parent) parent->RequireAlive();
  std::unique_ptr<Node> node(new Node(std::move(name), scene, parent));
  List& siblings = node->Siblings();
  return *siblings.emplace_back(std::move(node));
}

Node& Node::Create(std::string name, Handle<Node> parent) {
  Node* above = ParentOrNone(parent);
  Node& node = Sprout(std::move(name), SceneUnder(above), above);
  node.CatchUp();
  return node;
}

Node& Node::SproutClone(Handle<Node> parent) const {
  Node* above = ParentOrNone(parent);
  Node& clone = TreeBuilder::Copy(*this, SceneUnder(above), above);
  // Only the top node of the copy is renamed; paths below it stay the same.
  clone.name_ += "(Clone)";
  return clone;
}

Node& Node::Clone(Handle<Node> parent) const {
  Node& clone = SproutClone(parent);
  clone.CatchUp();
  return clone;
}

Node& Node::Clone(Vec3 position, const Quat& rotation, Handle<Node> parent) const {
  Node& clone = SproutClone(parent);
  // The pose is set before CatchUp, so the components' first steps already see the node in its
  // final place.
  clone.SetPosition(position);
  clone.SetRotation(rotation);
  clone.CatchUp();
  return clone;
}

void Node::Destroy(float delay) { PerRun<Graveyard>().DestroyLater(*this, delay); }

void Node::DestroyNow() {
  // A component's last step may destroy this node again, and that call must do nothing.
  if (dying_) return;
  // Marking comes first: it makes the whole tree count as inactive for the CatchUp below, and
  // makes attempts to add nodes or components to it throw.
  MarkDying();
  // Every component is disabled before the first is destroyed, and all handles hold until the last is.
  CatchUp();
  CallGathered([this](auto& gathered) { GatherTree(Inactive::Include, gathered); },
               [](const Handle<Component>& component) {
                 // An earlier component's last step may have removed this one.
                 if (component) component->TakeLastSteps();
               });
  Dismantle();
  PerRun<Graveyard>().Bury(Detach());
}

void Node::MarkDying() {
  dying_ = true;
  for (const auto& child : children_) child->MarkDying();
}

// Works from the bottom up, so a node is retired after everything below it.
void Node::Dismantle() {
  for (const auto& child : children_) child->Dismantle();
  for (const auto& component : components_) component->Dismantle();
  Retire();
}

void Node::RequireAlive() const {
  if (dying_) throw MissingObject(typeid(Node), true);
}

void Node::KeepAcrossScenes() { Scenes::Kept().Adopt(*this); }

void Node::SetLayer(int layer) {
  // MaskOf gives 0 just for numbers out of range; layer 31 gives the sign bit, which is not 0.
  if (Layers::MaskOf(layer) == 0)
    return Log::Error("There is no layer " + std::to_string(layer) + " for " + name_);
  layer_ = layer;
}

void Node::SetLayerOfTree(int layer) {
  SetLayer(layer);
  // A refused number leaves layer_ different, so it is logged once and not again for each
  // descendant.
  if (layer_ != layer) return;
  for (const auto& child : children_) child->SetLayerOfTree(layer);
}

void Node::SetActive(bool active) {
  // Below an inactive parent only the flag changes; it takes effect when the parent becomes
  // active.
  if (std::exchange(activeSelf_, active) != active) CatchUp();
}

void Node::CatchUp() {
  // One stack for all calls, nested ones too, so that showing and hiding a node allocates nothing.
  static auto& affected = *new std::vector<Component*>;
  const size_t first = affected.size();
  // The whole tree gets its new activation before the first component runs, so no step sees it
  // half updated.
  RefreshActivation(affected);
  // Goes by index because a nested CatchUp may grow the vector and move its elements.
  for (size_t i = first, end = affected.size(); i < end; ++i) affected[i]->CatchUp();
  affected.resize(first);
}

// Runs from the top down, as each node reads its parent's fresh result. Components are listed with
// a node's own before those of its children.
void Node::RefreshActivation(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !dying_ && (parent_ ? parent_->activeInHierarchy_ : !IsTemplate());
  // Descendants depend on this result and their own flags, so when it is unchanged the walk can
  // stop here.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->RefreshActivation(affected);
}

bool Node::IsTemplate() const { return scene_->IsInert(); }

std::shared_ptr<const void> Node::Keeper() const { return dying_ ? nullptr : scene_->Keeper(); }

// The component's constructor runs before node_ and type_ are set, so it cannot use either. No
// step is taken here; Add does that through CatchUp.
Component& Node::Attach(const ComponentType& type) {
  RequireAlive();
  Component& component = *components_.emplace_back(type.make());
  component.node_ = this;
  component.type_ = &type;
  return component;
}

Component& Node::Add(const ComponentType& type) {
  Component& component = Attach(type);
  component.CatchUp();
  return component;
}

Handle<Component> Node::Get(const ComponentType& type) const {
  for (const auto& component : components_) {
    if (type.isInstance(*component)) return *component;
  }
  return {};
}

bool Node::Send(const Message& message) {
  bool taken = false;
  CallGathered([this](auto& gathered) { Collect(gathered); },
               [&](const Handle<Component>& component) {
                 // Checked again for each component, because an earlier receiver may have
                 // destroyed this one or switched the node off.
                 if (!component || !activeInHierarchy_) return;
                 // All components are offered the message, even after one has taken it.
                 RunGuarded(*component, [&] { taken |= component->OnMessage(message); });
               });
  return taken;
}

void Node::Broadcast(const Message& message) {
  // The list is made beforehand: nodes added by a receiver are not told, and Send turns away those
  // switched off meanwhile.
  for (const auto& node : Tree()) {
    if (node) node->Send(message);
  }
}

void Node::SetParent(Handle<Node> parent, Keep keep) {
  Node* above = ParentOrNone(parent);
  // Naming the present parent again changes nothing, not even the order among siblings.
  if (dying_ || above == parent_) return;
  if (above) above->RequireAlive();
  if (above && above->IsWithin(*this)) throw std::invalid_argument(name_ + " cannot go below itself");
  // Moves inside one template are allowed. All checks come before the first change, so a throw
  // leaves the tree as it was.
  if (above ? above->scene_ != scene_ && (IsTemplate() || above->IsTemplate()) : IsTemplate()) {
    throw std::invalid_argument(name_ + " cannot move into or out of a template; clone the template");
  }

  // The world pose depends on the old parents, so it has to be read before the move.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  // Without a parent the node stays in its own scene, which need not be the active one.
  MoveTo(above ? *above->scene_ : *scene_, above);
  if (keep == Keep::WorldPose) SetWorldPose(position, rotation, scale);
  CatchUp();
  CallGathered([this](auto& gathered) { GatherTree(Inactive::Skip, gathered); },
               [](const Handle<Component>& component) {
                 if (component && component->IsLive())
                   RunGuarded(*component, [&] { component->OnParentChanged(); });
               });
}

Node::List& Node::Siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

// The node must be in its list. parent_ and scene_ keep their old values, so the caller has to
// link the node elsewhere or bury it.
std::unique_ptr<Node> Node::Detach() {
  List& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

// Siblings() goes by parent_ and scene_, so both change after Detach has used the old list and
// before push_back picks the new one. Activation is left to the caller.
void Node::MoveTo(Scene& scene, Node* parent) {
  std::unique_ptr<Node> self = Detach();
  parent_ = parent;
  if (scene_ != &scene) {
    // Inactive nodes must be included, or they would still point to the old scene.
    for (const auto& node : Tree(Inactive::Include)) node->scene_ = &scene;
  }
  Siblings().push_back(std::move(self));
  InvalidatePose();
}

Node& Node::Root() { return parent_ ? parent_->Root() : *this; }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount())
    throw std::out_of_range(name_ + " has no child " + std::to_string(index));
  return *children_[index];
}

std::vector<Handle<Node>> Node::Children() const {
  std::vector<Handle<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(*child);
  return children;
}

std::vector<Handle<Node>> Node::Tree(Inactive inactive) {
  std::vector<Handle<Node>> nodes;
  Search(inactive, [&nodes](const Node& node) {
    nodes.push_back(const_cast<Node&>(node));
    return false;
  });
  return nodes;
}

int Node::SiblingIndex() const {
  // The newest nodes are the likeliest to be moved or destroyed.
  const List& siblings = Siblings();
  int index = static_cast<int>(siblings.size()) - 1;
  while (index >= 0 && siblings[index].get() != this) --index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  if (dying_) return;
  std::unique_ptr<Node> self = Detach();
  List& siblings = Siblings();
  // The range is taken after the node has left: among 4 siblings 3 remain, so 3 or more puts it
  // last and a negative index puts it first.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

Handle<Node> Node::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view name = path.substr(0, path.find('/'));
  // For "a/b" the rest is "b". For "a" the start is cut from 2 to 1, the path's length, since
  // substr throws beyond the end.
  const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
  if (name == ".") return Find(rest);
  if (name == "..") return parent_ ? parent_->Find(rest) : nullptr;
  for (const auto& child : children_) {
    if (child->name_ != name) continue;
    // Siblings may share a name, so when the rest is not found below one of them the next is
    // tried.
    if (const Handle<Node> found = child->Find(rest)) return found;
  }
  return {};
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

}  // namespace platform
