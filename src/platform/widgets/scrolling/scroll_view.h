#pragma once

#include <optional>

#include "platform/widgets/events/pointer.h"
#include "platform/widgets/widget.h"

namespace platform {

class ChildSnap;
class ScrollBar;

NAMED_ENUM(ScrollMovement, Horizontal, Vertical, Unrestricted, Custom);
/// What follows a drag. With the spring the content can be pulled past its end, and comes back.
NAMED_ENUM(ScrollEffect, None, Momentum, MomentumAndSpring);

/// Scrolls the content of the clipping panel on its node. The pointer reaches it through a ScrollGrip.
/// Moves are in the panel's space unless they are called world moves.
class ScrollView : public Component {
 public:
  /// The strength with which SpringDampen slows a glide.
  static constexpr float kFriction = 9;

  ScrollMovement movement = ScrollMovement::Vertical;
  /// For Custom: an axis moves when its part is not 0.
  Vec2 customMovement{1, 0};
  ScrollEffect dragEffect = ScrollEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;
  /// The corner or edge of the content that is its start.
  Pivot contentPivot = Pivot::TopLeft;
  float momentumAmount = 35;
  /// Interface units that one notch of the wheel scrolls.
  float wheelStep = 60;
  /// Each is hidden while the content fits.
  Handle<ScrollBar> horizontalScrollBar, verticalScrollBar;
  /// Content that fits springs back to `cache_V3`, where the view was last reset or first dragged.
  bool IsComeTop = false;
  bool IsFirst = false;
  Vec3 cache_V3;
  /// The enabled snapping components. While there is one, it decides where the view comes to rest.
  Handle<ChildSnap> centerOnChild, rightOnChild;
  Event<> onDragStarted, onDragFinished, onStoppedMoving;

  /// Added when the node has none.
  Panel& GetPanel() const;
  bool CanMoveHorizontally() const;
  bool CanMoveVertically() const;
  /// The move without the parts along which the view does not scroll.
  Vec3 AlongMovement(Vec3 move) const;
  /// Measured anew at every call.
  Bounds ContentBounds() const;
  /// Whether the clip rectangle is larger than the content along the main direction of movement.
  bool IsContainsBounds() const;
  /// What the last press found: whether a drag has anything to move.
  bool IsShouldMove() const { return shouldMove_; }
  /// Whether the view keeps to its content, which a snapping one does not.
  bool RestsWithinBounds() const { return restrictWithinPanel && !Snaps(); }
  bool IsDragging() const { return pointerId_.has_value(); }
  /// World units per 1/60 s.
  Vec3 CurrentMomentum() const { return momentum_; }
  void SetCurrentMomentum(Vec3 momentum) { momentum_ = momentum; }

  void MoveRelative(Vec3 move);
  /// Shows the content at fractions of the scrollable range, from the left and from the top.
  void SetDragAmount(float x, float y);
  /// The same, but only while the view is active. The scroll bars are always updated.
  void SetMyDragAmount(float x, float y, bool updateScrollbars = true);
  /// Shows the start of the content, and its far end. Only while the view is active.
  void ResetPosition();
  void ResetLastPosition();
  /// Shows the start moved by `relative`, but never more than the far end.
  void MoveTrueRelativeAndResetPosition(Vec3 relative);
  /// Closes any gap between content and clip rectangle, at once or by a spring. False when there is none.
  bool RestrictWithinBounds(bool instantly);
  /// Springs the panel to a local position.
  void OnSpringMove(Vec3 position);
  void DisableSpring();
  void UpdateScrollbars();

  /// Switch the snapping components on the view's own node, when it has them.
  void OnRightOnEnable();
  void OnRightOnDisable();
  void OnCenterOnEnable();

  /// The steps of a gesture, for the current pointer. A drag without a press takes hold by itself.
  void Press(bool pressed);
  void Drag();
  void Scroll(float delta);
  void Pan(Vec2 delta);
  /// Like Press, but content that need not move only recentres the right-on-child component, and a
  /// release in a snapping view reports nothing.
  void MyPress(bool pressed);

  void DeclareFields(Fields& fields) override;
  void OnCreated() override { GetPanel(); }
  void OnStarted() override;
  void OnLateStep() override;
  void OnDisabled() override;

 private:
  bool Snaps() const { return centerOnChild || rightOnChild; }
  bool NeedsToMove() const;
  void ShowAmounts(Vec2 amounts, Vec3 axes);
  void RememberTop();
  void FollowBar(ScrollBar& bar, int axis);
  void UpdateBar(ScrollBar& bar, int axis, const Bounds& content);
  void EnableSnap(bool centering, bool enabled);
  Vec3 GapToClose() const;
  Vec3 ToLocal(Vec3 worldMove) const;
  Vec3 ToWorld(Vec3 move) const;
  void Grab(const Pointer& pointer, Vec2 screenPoint);
  void Release();
  void Recenter();
  void Glide(float seconds);
  void Push(Vec2 turn);

  std::optional<int32_t> pointerId_;
  Vec3 lastPoint_;
  Vec3 momentum_;
  bool shouldMove_ = false;
  bool hasDragged_ = false;
  bool knowsTop_ = false;
  /// What the view itself last wrote to each bar.
  Vec2 barValues_;
};

/// Hands the pointer events of its node's collider to a scroll view.
class ScrollGrip : public Component, public PointerHandler {
 public:
  /// The nearest one above when none is given.
  Handle<ScrollView> scrollView;

  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;
  void OnScroll(float delta) override;
  void OnPan(Vec2 delta) override;
  void DeclareFields(Fields& fields) override;

 private:
  Handle<ScrollView> View() const;
};

}  // namespace platform
