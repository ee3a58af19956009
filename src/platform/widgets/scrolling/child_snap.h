#pragma once

#include <functional>
#include <vector>

#include "platform/scene/node.h"

namespace platform {

class PanelSpring;
class ScrollView;

/// Springs one child of its node into the centre of the scroll view above: when it starts, when it is
/// enabled again, and whenever a drag of the view or of its bars ends.
class ChildSnap : public Component {
 public:
  float springStrength = 8;
  /// When above 0, a drag of more screen pixels than this moves at least one child on.
  float nextPageThreshold = 0;
  /// The spring has arrived.
  Action onFinished;
  /// A child, or none, was chosen.
  std::function<void(Handle<Node>)> onCenter;

  Handle<Node> CenteredObject() const { return centered_; }
  /// Chooses the child nearest to where the view's momentum would carry its centre. Without a scroll
  /// view above, it warns and disables the component.
  void Recenter();
  void CenterOn(Handle<Node> target);
  /// `center` is the world point that the target is brought to.
  void CenterOn(Handle<Node> target, Vec3 center);

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnStarted() override { Recenter(); }
  void OnDisabled() override;

 protected:
  /// The field of the view in which this kind registers while it is enabled.
  virtual Handle<ChildSnap>& SlotIn(ScrollView& view) const = 0;
  /// The spring towards `target` has just begun.
  virtual void OnCentering(Node& /*target*/, PanelSpring&) {}
  /// The active children, in the order of the node's grid when it has one.
  std::vector<Handle<Node>> Candidates() const;

 private:
  bool FindView();
  size_t TurnPage(size_t index, size_t count) const;

  Handle<ScrollView> view_;
  Handle<Node> centered_;
};

class CenterOnChild : public ChildSnap {
 protected:
  Handle<ChildSnap>& SlotIn(ScrollView& view) const override;
};

}  // namespace platform
