#pragma once

#include <memory>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/render/drawable.h"
#include "platform/widgets/element.h"

namespace platform {

class Widget;

/// How a panel's draw calls get their render queues. Automatic goes on where the panels before it
/// ended, from 3000; StartAt begins at the panel's own queue. Both take every second queue, which
/// leaves room for a 3D renderer between any two draw calls. Explicit puts all on the panel's queue.
NAMED_ENUM(QueueMode, Automatic, StartAt, Explicit);

/// A component that keeps a 3D renderer between a panel's draw calls.
class PanelSorted : public Component {
 public:
  /// Every frame, right after the panel's draw calls have their queues.
  virtual void UpdateSortUI() = 0;
};

/// Draws the widgets below it, down to the next panel, on the layer of its own node. Neighbours in
/// depth that share a material make one draw call.
class Panel : public Element, public Drawable {
 public:
  QueueMode queueMode = QueueMode::Automatic;
  int32_t renderQueue = kTransparentQueue;
  /// The clip offset changed.
  Event<> onClipMove;

  /// The order among panels; higher is in front, and of equals the one made later.
  int32_t Depth() const { return depth_; }
  void SetDepth(int32_t depth);
  float Alpha() const override { return alpha_; }
  void SetAlpha(float alpha) override { alpha_ = Clamp01(alpha); }

  /// A panel with a clip size shows, and lets the pointer reach, only what lies in its rectangle. That
  /// holds for the panels below it too.
  bool Clips() const { return clipSize_.x > 0 && clipSize_.y > 0; }
  Vec2 ClipSize() const { return clipSize_; }
  void SetClipSize(Vec2 size) { clipSize_ = size; }
  Vec2 ClipCenter() const { return clipCenter_; }
  void SetClipCenter(Vec2 center) { clipCenter_ = center; }
  /// Added to the centre. Scrolling moves the node one way and this the other.
  Vec2 ClipOffset() const { return clipOffset_; }
  void SetClipOffset(Vec2 offset);
  /// Moves the node to a local position while the clip rectangle stays where it is on the screen.
  void ScrollTo(Vec3 localPosition);

  /// The clip rectangle; without one, the screen's size.
  Rect LocalRect() const override;
  Vec3 WorldCenter() const;
  /// Whether neither this panel nor one above it clips the world point away.
  bool Shows(Vec3 point) const;
  /// The nearest panel above this one's node.
  Handle<Panel> ParentPanel() const;

  /// The shortest move, in the panel's space, after which content smaller than the rectangle lies
  /// inside it and larger content leaves no gap.
  Vec3 ConstrainOffset(const Bounds& content) const;
  /// Moves `target` by that offset: at once, shifting `bounds` along, or by a spring. False when there
  /// was nothing to move.
  bool ConstrainTargetToBounds(Node& target, Bounds& bounds, bool immediately);

  /// The sort list. A component is in it at most once.
  const std::vector<Handle<PanelSorted>>& Container() const { return container_; }
  void addUISort(Handle<PanelSorted> sorted);
  void removeUISort(Handle<PanelSorted> sorted);
  void updateUISort();

  /// As of the last layout.
  int DrawCallCount() const { return drawCallCount_; }
  int32_t QueueOfDrawCall(int index) const;
  /// For the layout: brings the draw calls up to date and answers the running queue after them.
  int32_t ArrangeDrawCalls(int32_t runningQueue);

  void Draw(const Camera& camera, DrawList& list) override;
  void DeclareFields(Fields& fields) override;
  void OnFieldsChanged() override;
  void OnCreated() override { RehomeWidgets(); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 protected:
  void Cover(const Rect& rect) override;

 private:
  friend class Widget;

  void GroupWidgets();
  void RehomeWidgets();

  int32_t depth_ = 0;
  float alpha_ = 1;
  Vec2 clipSize_, clipCenter_, clipOffset_;
  /// Live widgets only: each leaves in its disabled step.
  std::vector<Widget*> widgets_;
  int drawCallCount_ = 0;
  int32_t firstQueue_ = kTransparentQueue;
  bool drawCallsAreStale_ = true;
  bool isLeaving_ = false;
  std::vector<Handle<PanelSorted>> container_;
  /// Those of this frame's picture; a font may give up a sheet while it is still needed.
  std::vector<std::shared_ptr<Texture>> drawnTextures_;
};

}  // namespace platform
