/*
 * Helps to build node trees and to measure the widgets in them. WidgetBounds takes the matrix from
 * SpaceChange and walks the tree with it, multiplying in each child's local pose on the way down,
 * and UpdateWidgetCollider turns the resulting box into a collider.
 */
#include "platform/widgets/widget_tools.h"

#include "platform/physics/collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace platform::WidgetTools {
namespace {

Mat4 LocalMatrix(const Node& node) {
  return Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
}

void Include(std::optional<Bounds>& all, const Element& element, const Mat4& toSpace) {
  const Bounds bounds = element.LocalBounds().Transformed(toSpace);
  // Starts from the first element's box, since a default one would draw the origin into the
  // result.
  if (!all) all = bounds;
  all->Include(bounds.min);
  all->Include(bounds.max);
}

void IncludeTree(std::optional<Bounds>& all, const Node& node, const Mat4& toSpace) {
  const Handle<Widget> widget = node.Get<Widget>();
  // A disabled widget is left out, but the walk still goes on to its children.
  if (widget && widget->IsEnabled()) Include(all, *widget, toSpace);
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (!child.IsActiveSelf()) continue;
    const Mat4 childToSpace = toSpace * LocalMatrix(child);
    if (const Handle<Panel> panel = child.Get<Panel>(); panel && panel->Clips()) {
      // The panel's rectangle stands for all below it, so content scrolled out of sight does not
      // enlarge the box.
      Include(all, *panel, childToSpace);
    } else {
      IncludeTree(all, child, childToSpace);
    }
  }
}

}  // namespace

Node& AddChild(Node& parent, const Node& source) {
  const int layer = source.Layer();
  Node& child = source.Clone(parent);
  child.ResetLocalPose();
  if (layer == parent.Layer()) return child;
  // Inactive nodes are included, so that they are on the right layer when they are activated
  // later.
  for (const Handle<Node>& node : child.Tree(Inactive::Include)) {
    if (node->Layer() == layer) node->SetLayer(parent.Layer());
  }
  return child;
}

Node& AddChild(Node& parent, std::string name) {
  Node& child = Node::Create(std::move(name), parent);
  child.SetLayer(parent.Layer());
  return child;
}

Handle<Node> AddChildNotInstantiate(Handle<Node> parent, Handle<Node> node) {
  if (!parent || !node) return node;
  node->SetLayer(parent->Layer());
  node->ResetLocalPose();
  // The pose was reset before, and keeping it local makes it the identity under the new parent.
  node->SetParent(parent, Keep::LocalPose);
  return node;
}

Mat4 SpaceChange(const Node& from, const Node& to) {
  // Only this way needs an inverse, which a zero scale above the nodes would spoil.
  if (!from.IsWithin(to)) return to.WorldToLocal() * from.LocalToWorld();
  Mat4 change(1);
  // Each parent's matrix goes on the left. A node at x = 5 below one at x = 10 with scale 2 lands
  // at 20.
  for (const Node* node = &from; node != &to; node = node->Parent().Get())
    change = LocalMatrix(*node) * change;
  return change;
}

Bounds WidgetBounds(const Node& space, const Node& content) {
  const Mat4 toSpace = SpaceChange(content, space);
  std::optional<Bounds> all;
  IncludeTree(all, content, toSpace);
  return all ? *all : Bounds().Transformed(toSpace);
}

void UpdateWidgetCollider(Node& node) {
  if (const Handle<Widget> widget = node.Get<Widget>()) return widget->FitCollider();
  const Handle<BoxCollider> box = node.Get<BoxCollider>();
  if (!box) return;
  const Bounds bounds = WidgetBounds(node);
  box->SetCenter(bounds.Center());
  box->SetSize(Vec3(Vec2(bounds.Size()), 0));
}

}  // namespace platform::WidgetTools
