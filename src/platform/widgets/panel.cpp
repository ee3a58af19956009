/*
 * Sorts a panel's widgets, groups them into draw calls with render queues, and handles the panel's
 * clip area and scrolling. Grouping is redone only when marked stale; ArrangeDrawCalls takes the
 * running queue and answers the next one after this panel's. A point is shown only if this panel
 * and its parent panels all show it. Changes of depth invalidate the order kept by the shared
 * WidgetLayout, which the panel joins when enabled and leaves when disabled.
 */
#include "platform/widgets/panel.h"

#include "platform/core/numbers.h"
#include "platform/device/screen.h"
#include "platform/scene/fields.h"
#include "platform/widgets/root.h"
#include "platform/widgets/tweens/spring.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_layout.h"

namespace platform {
namespace {

constexpr int32_t kQueueSpacing = 2;

/// Along one axis. Both ends are allowed anywhere between touching the view's ends.
float ShortestFit(float contentLow, float contentHigh, float viewLow, float viewHigh) {
  // The two limits swap when the content is larger than the view. Content from -20 to 30 in a view
  // from 0 to 100 gives 20 and 70, so it moves by 20. Content from 60 to 260 in a view from 50 to
  // 150 gives -10 and -110, so it moves by -10.
  const float toLow = viewLow - contentLow, toHigh = viewHigh - contentHigh;
  const float move = Clamp(0.f, std::min(toLow, toHigh), std::max(toLow, toHigh));
  return std::abs(move) < 0.01f ? 0 : move;
}

}  // namespace

void Panel::SetDepth(int32_t depth) {
  if (std::exchange(depth_, depth) != depth) WidgetLayout::Get().InvalidateOrder();
}

void Panel::SetClipOffset(Vec2 offset) {
  if (std::exchange(clipOffset_, offset) != offset) onClipMove();
}

void Panel::ScrollTo(Vec3 localPosition) {
  Node& node = GetNode();
  const Vec2 move = Inverse(node.LocalRotation()) * (localPosition - node.LocalPosition());
  const Vec2 scale = node.LocalScale();
  node.SetLocalPosition(localPosition);
  // The offset moves against the node, in the panel's own axes and scale, so the clip area stays
  // in place while the content scrolls. At scale 2, a move of 10 lowers the offset by 5. A zero
  // scale would divide by zero, so the offset then stays.
  if (scale.x != 0 && scale.y != 0) SetClipOffset(clipOffset_ - move / scale);
}

Rect Panel::LocalRect() const {
  const Vec2 size =
      Clips() ? clipSize_ : Vec2(Screen::Width(), Screen::Height()) * Root::PixelSizeAdjustmentAt(GetNode());
  const Vec2 corner = clipCenter_ + clipOffset_ - size * 0.5f;
  return {corner.x, corner.y, size.x, size.y};
}

Vec3 Panel::WorldCenter() const { return GetNode().TransformPoint(Vec3(clipCenter_ + clipOffset_, 0)); }

bool Panel::Shows(Vec3 point) const {
  if (Clips() && !LocalRect().Contains(GetNode().InverseTransformPoint(point))) return false;
  const Handle<Panel> parent = ParentPanel();
  return !parent || parent->Shows(point);
}

Handle<Panel> Panel::ParentPanel() const {
  const Handle<Node> parent = GetNode().Parent();
  return parent ? parent->GetInParents<Panel>() : nullptr;
}

Vec3 Panel::ConstrainOffset(const Bounds& content) const {
  const Bounds view = LocalBounds();
  return {ShortestFit(content.min.x, content.max.x, view.min.x, view.max.x),
          ShortestFit(content.min.y, content.max.y, view.min.y, view.max.y), 0};
}

bool Panel::ConstrainTargetToBounds(Node& target, Bounds& bounds, bool immediately) {
  constexpr float kStrength = 13;
  const Vec3 offset = ConstrainOffset(bounds);
  if (offset == Vec3()) return false;
  if (immediately) {
    target.SetLocalPosition(target.LocalPosition() + offset);
    bounds = {bounds.min + offset, bounds.max + offset};
    // A spring still running would pull the target away from its corrected position.
    NodeSpring::Stop(target);
  } else {
    NodeSpring::Begin(target, target.LocalPosition() + offset, kStrength);
  }
  return true;
}

void Panel::addUISort(Handle<PanelSorted> sorted) {
  if (sorted && std::ranges::find(container_, sorted) == container_.end()) container_.push_back(sorted);
}

void Panel::removeUISort(Handle<PanelSorted> sorted) { std::erase(container_, sorted); }

void Panel::updateUISort() {
  std::erase_if(container_, [](const Handle<PanelSorted>& sorted) { return !sorted; });
  // Counts by index because UpdateSortUI may call addUISort, which can move the storage.
  for (size_t i = 0; i < container_.size(); ++i) {
    if (PanelSorted* sorted = container_[i].Get()) sorted->UpdateSortUI();
  }
}

int32_t Panel::QueueOfDrawCall(int index) const {
  if (queueMode == QueueMode::Explicit) return firstQueue_;
  // Computed in 64 bits so that a high first queue saturates instead of overflowing.
  return SaturateToInt32(firstQueue_ + int64_t{kQueueSpacing} * index);
}

int32_t Panel::ArrangeDrawCalls(int32_t runningQueue) {
  drawnTextures_.clear();
  GroupWidgets();
  firstQueue_ = queueMode == QueueMode::Automatic ? runningQueue : renderQueue;
  if (drawCallCount_ == 0) return runningQueue;
  // Three draw calls from queue 3000 take 3000, 3002 and 3004, and the answer is 3006. The maximum
  // keeps a panel with a low queue of its own from pulling the running queue back.
  return std::max(runningQueue,
                  SaturateToInt32(int64_t{QueueOfDrawCall(drawCallCount_ - 1)} + kQueueSpacing));
}

void Panel::GroupWidgets() {
  if (!std::exchange(drawCallsAreStale_, false)) return;
  std::sort(widgets_.begin(), widgets_.end(), IsBehind<Widget>);
  drawCallCount_ = 0;
  const Asset* lastLook = nullptr;
  for (Widget* widget : widgets_) {
    const Asset* look = widget->Look();
    // Only neighbours in drawing order share a draw call: looks A, A, B, A give calls 0, 0, 1, 2.
    // A widget without a look gets -1 and does not break the run.
    if (look && std::exchange(lastLook, look) != look) ++drawCallCount_;
    widget->drawCall_ = look ? drawCallCount_ - 1 : -1;
  }
}

void Panel::DeclareFields(Fields& fields) {
  Element::DeclareFields(fields);
  fields("depth", depth_)("alpha", alpha_)("clip", clipSize_)("clipCenter", clipCenter_);
  fields("clipOffset", clipOffset_)("queueMode", queueMode)("renderQueue", renderQueue);
}

void Panel::OnFieldsChanged() { WidgetLayout::Get().InvalidateOrder(); }

void Panel::OnEnabled() {
  Element::OnEnabled();
  WidgetLayout::Get().Add(*this);
  StartDrawing(*this);
}

void Panel::OnDisabled() {
  Element::OnDisabled();
  WidgetLayout::Get().Remove(*this);
  StopDrawing();
}

void Panel::OnDestroyed() {
  // Set before the loop, which ends only because each JoinPanel call takes its widget out of
  // widgets_.
  isLeaving_ = true;
  while (!widgets_.empty()) widgets_.back()->JoinPanel();
}

void Panel::Cover(const Rect& rect) {
  Vec3 position = GetNode().LocalPosition();
  const Vec2 size(rect.width, rect.height), center = Vec2(rect.x, rect.y) + size * 0.5f;
  for (const int axis : {0, 1}) {
    if (Clips() && size[axis] > 0) {
      // Scrolling keeps the sum of position and offset, so the anchor does not undo it.
      clipSize_[axis] = size[axis];
      // Solves position + clip centre + offset = centre. For a centre of 100, a position of 30 and
      // an offset of -10, the clip centre becomes 80.
      clipCenter_[axis] = center[axis] - position[axis] - clipOffset_[axis];
    } else {
      position[axis] = center[axis] - clipOffset_[axis];
    }
  }
  if (position != GetNode().LocalPosition()) GetNode().SetLocalPosition(position);
}

void Panel::RehomeWidgets() {
  for (const Handle<Widget>& widget : GetNode().GetAllInChildren<Widget>()) {
    if (widget->IsLive()) widget->JoinPanel();
  }
}

}  // namespace platform
