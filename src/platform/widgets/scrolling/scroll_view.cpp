/*
 * Places scrolled content at a fraction of its range, closes gaps at its ends and keeps the scroll
 * bars in step. A fraction becomes a move in the panel's space, worked out from freshly measured
 * bounds, and MoveRelative turns that into a new local position for the panel. Jumps stop the
 * running spring and momentum first, or these would carry the content on afterwards. Bars are
 * written by UpdateBar and answer through FollowBar, and barValues_, shared by both, keeps a write
 * by the view from coming back as a scroll.
 */
#include "platform/widgets/scrolling/scroll_view.h"

#include "platform/scene/fields.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scrolling/child_snap.h"
#include "platform/widgets/tweens/spring.h"
#include "platform/widgets/widget_tools.h"

namespace platform {
namespace {

constexpr float kSpringStrength = 8;

/// Where the view's lower edge is, along an axis, at the start and at the end of the content. The
/// vertical axis starts at the top.
std::pair<float, float> ScrollRange(int axis, const Bounds& content, const Bounds& view) {
  // Content from 0 to 300 in a view of 100 gives 0 to 200 across. Content from -300 to 0 gives
  // -100 to -300 down, so the vertical range runs backwards.
  const float low = content.min[axis], high = content.max[axis] - view.Size()[axis];
  return axis == 0 ? std::pair(low, high) : std::pair(high, low);
}

}  // namespace

Panel& ScrollView::GetPanel() const { return GetNode().GetOrAdd<Panel>(); }

bool ScrollView::CanMoveHorizontally() const {
  return movement == ScrollMovement::Custom ? customMovement.x != 0 : movement != ScrollMovement::Vertical;
}

bool ScrollView::CanMoveVertically() const {
  return movement == ScrollMovement::Custom ? customMovement.y != 0 : movement != ScrollMovement::Horizontal;
}

Vec3 ScrollView::AlongMovement(Vec3 move) const {
  return {CanMoveHorizontally() ? move.x : 0, CanMoveVertically() ? move.y : 0, 0};
}

Bounds ScrollView::ContentBounds() const { return WidgetTools::WidgetBounds(GetNode()); }

bool ScrollView::IsContainsBounds() const {
  const Vec3 room = GetPanel().LocalBounds().Size() - ContentBounds().Size();
  // Width alone decides when the view can move both ways; height counts only when it cannot move
  // horizontally.
  return CanMoveHorizontally() ? room.x > 0 : CanMoveVertically() && room.y > 0;
}

bool ScrollView::NeedsToMove() const {
  if (!disableDragIfFits) return true;
  const Vec3 excess = AlongMovement(ContentBounds().Size() - GetPanel().LocalBounds().Size());
  return excess.x > 0 || excess.y > 0;
}

void ScrollView::MoveRelative(Vec3 move) {
  const Node& node = GetNode();
  // The move is scaled and turned by the node because ScrollTo takes a position in the parent's
  // space.
  GetPanel().ScrollTo(node.LocalPosition() + node.LocalRotation() * (move * node.LocalScale()));
}

void ScrollView::SetDragAmount(float x, float y) {
  ShowAmounts({x, y}, AlongMovement(kOne));
  // Moving the panel can end with this view destroyed, so the bars are touched only after a check.
  if (!IsDestroyed()) UpdateScrollbars();
}

void ScrollView::SetMyDragAmount(float x, float y, bool) {
  if (GetNode().IsActiveInHierarchy()) SetDragAmount(x, y);
}

void ScrollView::ShowAmounts(Vec2 amounts, Vec3 axes) {
  DisableSpring();
  momentum_ = {};
  const Bounds content = ContentBounds(), view = GetPanel().LocalBounds();
  Vec3 move;
  for (const int axis : {0, 1}) {
    const auto [start, end] = ScrollRange(axis, content, view);
    // The chosen point of the content is brought to the view's lower edge. With content from 0 to
    // 300, a view from 0 to 100 and an amount of 0.5, the point is 100 and the move is -100.
    move[axis] = view.min[axis] - Lerp(start, end, amounts[axis]);
  }
  MoveRelative(move * axes);
}

void ScrollView::ResetPosition() {
  if (!GetNode().IsActiveInHierarchy()) return;
  const Vec2 start = PivotOffset(contentPivot);
  // Pivot offsets count upwards but drag amounts count from the top, hence the flipped y.
  // ResetLastPosition flips x instead and so gets the opposite end.
  SetDragAmount(start.x, 1 - start.y);
  RememberTop();
}

void ScrollView::ResetLastPosition() {
  const Vec2 start = PivotOffset(contentPivot);
  SetMyDragAmount(1 - start.x, start.y);
}

void ScrollView::RememberTop() {
  if (!IsComeTop) return;
  cache_V3 = GetNode().LocalPosition();
  knowsTop_ = true;
}

void ScrollView::MoveTrueRelativeAndResetPosition(Vec3 relative) {
  DisableSpring();
  ResetPosition();
  if (IsContainsBounds()) return;
  // A recycling list has put its items back during the first reset, which changes the bounds.
  ResetPosition();
  MoveRelative(relative);
  const Bounds content = ContentBounds(), view = GetPanel().LocalBounds();
  // Too large a move leaves a gap after the content's far end. If content from -300 to 0 moves up
  // by 250 in a view from -100 to 0, its bottom is at -50, above -100, and the far end is shown
  // instead.
  if (CanMoveHorizontally() ? content.max.x < view.max.x : content.min.y > view.min.y) ResetLastPosition();
}

Vec3 ScrollView::GapToClose() const { return AlongMovement(GetPanel().ConstrainOffset(ContentBounds())); }

bool ScrollView::RestrictWithinBounds(bool instantly) {
  const Node& node = GetNode();
  // The remembered top serves only content that fits; larger content moves just far enough to
  // close its gap.
  const Vec3 target = IsComeTop && knowsTop_ && IsContainsBounds()
                          ? cache_V3
                          : node.LocalPosition() + node.LocalRotation() * (GapToClose() * node.LocalScale());
  // With nothing to correct, the momentum is left alone, so a glide inside the bounds goes on.
  if (target == node.LocalPosition()) return false;
  momentum_ = {};
  if (instantly) {
    DisableSpring();
    GetPanel().ScrollTo(target);
  } else {
    OnSpringMove(target);
  }
  return true;
}

void ScrollView::OnSpringMove(Vec3 position) {
  momentum_ = {};
  PanelSpring::Begin(GetNode(), position, kSpringStrength);
}

void ScrollView::DisableSpring() { PanelSpring::Stop(GetNode()); }

void ScrollView::UpdateScrollbars() {
  if (!horizontalScrollBar && !verticalScrollBar) return;
  const Bounds content = ContentBounds();
  if (horizontalScrollBar) UpdateBar(*horizontalScrollBar, 0, content);
  if (verticalScrollBar) UpdateBar(*verticalScrollBar, 1, content);
}

void ScrollView::UpdateBar(ScrollBar& bar, int axis, const Bounds& content) {
  const Bounds view = GetPanel().LocalBounds();
  const bool fits = content.Size()[axis] <= view.Size()[axis];
  const auto [start, end] = ScrollRange(axis, content, view);
  const Handle<Widget> track = bar.GetNode().Get<Widget>();
  if (const Handle<Widget> shown = track ? track : bar.foreground) shown->SetAlpha(fits ? 0 : 1);
  bar.direction = axis == 0 ? SliderDirection::LeftToRight : SliderDirection::TopToBottom;
  bar.SetBarSize(fits ? 1 : view.Size()[axis] / content.Size()[axis]);
  // Both differences are negative on the vertical axis, so the quotient still grows from 0 to 1.
  // Content from -50 to 250 in a view from 0 to 100 gives 50 / 200 = 0.25. Content that fits skips
  // the division, whose divisor is 0 when both sizes are equal. The value is stored before
  // SetValue so that the handler from FollowBar recognises it.
  barValues_[axis] = fits ? 0 : Clamp01((view.min[axis] - start) / (end - start));
  bar.SetValue(barValues_[axis]);
}

void ScrollView::FollowBar(ScrollBar& bar, int axis) {
  bar.onChange.Add([self = Handle<ScrollView>(this), axis](float value) {
    if (!self || value == self->barValues_[axis]) return;
    // Both amounts get the value, but the axis vector lets only the bar's own direction move.
    self->ShowAmounts(Vec2(value), axis == 0 ? kRight : kUp);
  });
}

void ScrollView::OnRightOnEnable() { EnableSnap(false, true); }

void ScrollView::OnRightOnDisable() { EnableSnap(false, false); }

void ScrollView::OnCenterOnEnable() { EnableSnap(true, true); }

void ScrollView::EnableSnap(bool centering, bool enabled) {
  for (const Handle<ChildSnap>& snap : GetNode().GetAll<ChildSnap>()) {
    // Everything that is not a CenterOnChild counts as the other kind. Handles are checked at each
    // turn because switching one component may destroy another.
    if (snap && static_cast<bool>(snap.As<CenterOnChild>()) == centering) snap->SetEnabled(enabled);
  }
}

void ScrollView::DeclareFields(Fields& fields) {
  fields("movement", movement)("customMovement", customMovement)("dragEffect", dragEffect);
  fields("restrictWithinPanel", restrictWithinPanel)("disableDragIfFits", disableDragIfFits);
  fields("contentPivot", contentPivot)("momentumAmount", momentumAmount)("wheelStep", wheelStep);
  fields("horizontalScrollBar", horizontalScrollBar)("verticalScrollBar", verticalScrollBar);
  fields("IsComeTop", IsComeTop);
}

void ScrollView::OnStarted() {
  // The bars get their first values before the handlers are attached, so this setup does not
  // scroll the view.
  UpdateScrollbars();
  if (horizontalScrollBar) FollowBar(*horizontalScrollBar, 0);
  if (verticalScrollBar) FollowBar(*verticalScrollBar, 1);
}

}  // namespace platform
