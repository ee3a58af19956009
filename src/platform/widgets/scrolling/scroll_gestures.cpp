#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/scrolling/child_snap.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "platform/widgets/tweens/spring.h"

namespace platform {
namespace {

/// Interface units per 1/60 s below which a glide is over.
constexpr float kRestingMomentum = 0.02f;
constexpr float kWheelNotch = 0.1f;

}  // namespace

void ScrollView::Press(bool pressed) {
  const Pointer* pointer = EventCamera::CurrentPointer();
  if (!pointer) return;
  if (pressed) {
    Grab(*pointer, pointer->position);
  } else if (pointerId_ == pointer->id) {
    Release();
  }
}

void ScrollView::MyPress(bool pressed) {
  shouldMove_ = NeedsToMove();
  if (!shouldMove_) {
    if (rightOnChild) rightOnChild->Recenter();
  } else if (!pressed && Snaps()) {
    pointerId_.reset();
  } else {
    Press(pressed);
  }
}

void ScrollView::Grab(const Pointer& pointer, Vec2 screenPoint) {
  if (pointerId_ || !IsLive() || pointer.IsSideButton()) return;
  shouldMove_ = NeedsToMove();
  const std::optional<Vec3> point = pointer.OnPlaneOf(GetNode(), screenPoint);
  if (!shouldMove_ || !point) return;
  pointerId_ = pointer.id;
  lastPoint_ = *point;
  hasDragged_ = false;
  momentum_ = {};
  DisableSpring();
}

void ScrollView::Drag() {
  Pointer* pointer = EventCamera::CurrentPointer();
  if (!pointer) return;
  Grab(*pointer, pointer->position - pointer->delta);
  const std::optional<Vec3> point = pointer->OnPlaneOf(GetNode(), pointer->position);
  if (pointerId_ != pointer->id || !point) return;
  if (pointer->click == ClickRule::WhileOver) pointer->click = ClickRule::WithinThreshold;
  if (!std::exchange(hasDragged_, true)) {
    if (IsComeTop && !std::exchange(IsFirst, true)) RememberTop();
    onDragStarted();
    if (!IsLive()) return;
  }

  Vec3 move = AlongMovement(ToLocal(*point - std::exchange(lastPoint_, *point)));
  const bool springs = dragEffect == ScrollEffect::MomentumAndSpring;
  // Past its end the content follows at half pace, which feels like a pull.
  if (springs && RestsWithinBounds() && GapToClose() != Vec3()) move *= 0.5f;
  if (dragEffect != ScrollEffect::None) momentum_ += ToWorld(move) * (momentumAmount * 0.01f * 0.67f);
  MoveRelative(move);
  if (!springs && IsLive() && RestsWithinBounds()) RestrictWithinBounds(true);
}

void ScrollView::Release() {
  pointerId_.reset();
  if (RestsWithinBounds()) RestrictWithinBounds(dragEffect != ScrollEffect::MomentumAndSpring);
  // A plain press has stopped the spring, and there is no finished drag to start it again.
  if (!hasDragged_) return Recenter();
  onDragFinished();
  if (momentum_ == Vec3()) onStoppedMoving();
}

void ScrollView::Recenter() {
  if (const Handle<ChildSnap> snap = centerOnChild ? centerOnChild : rightOnChild) snap->Recenter();
}

void ScrollView::Scroll(float delta) { Push(CanMoveVertically() ? Vec2(0, -delta) : Vec2(delta, 0)); }

void ScrollView::Pan(Vec2 delta) { Push(-delta); }

void ScrollView::Push(Vec2 turn) {
  if (!IsLive() || pointerId_ || !NeedsToMove()) return;
  DisableSpring();
  hasDragged_ = false;
  // The momentum that glides exactly that far.
  momentum_ += ToWorld(AlongMovement(Vec3(turn, 0) * (wheelStep / kWheelNotch))) * (kFriction / 60);
}

void ScrollView::OnLateStep() {
  // The release is lost when the pressed node goes away, and is not passed on by every grip.
  if (pointerId_ && !EventCamera::FindPointer(*pointerId_)) Release();
  if (momentum_ != Vec3() && IsLive()) Glide(Clock::UnscaledDelta());
  if (IsLive()) UpdateScrollbars();
}

void ScrollView::Glide(float seconds) {
  const Vec3 move = SpringDampen(momentum_, kFriction, seconds);
  if (pointerId_) return;
  MoveRelative(AlongMovement(ToLocal(move)));
  if (!IsLive()) return;
  if (RestsWithinBounds()) RestrictWithinBounds(dragEffect != ScrollEffect::MomentumAndSpring);
  if (glm::length(ToLocal(momentum_)) >= kRestingMomentum) return;
  momentum_ = {};
  if (!hasDragged_) Recenter();
  onStoppedMoving();
}

void ScrollView::OnDisabled() {
  pointerId_.reset();
  momentum_ = {};
}

Vec3 ScrollView::ToLocal(Vec3 worldMove) const { return GetNode().WorldToLocal() * Vec4(worldMove, 0); }

Vec3 ScrollView::ToWorld(Vec3 move) const { return GetNode().LocalToWorld() * Vec4(move, 0); }

void ScrollGrip::OnPress(bool pressed) {
  if (const Handle<ScrollView> view = View()) view->Press(pressed);
}

void ScrollGrip::OnDrag(Vec2) {
  if (const Handle<ScrollView> view = View()) view->Drag();
}

void ScrollGrip::OnScroll(float delta) {
  if (const Handle<ScrollView> view = View()) view->Scroll(delta);
}

void ScrollGrip::OnPan(Vec2 delta) {
  if (const Handle<ScrollView> view = View()) view->Pan(delta);
}

void ScrollGrip::DeclareFields(Fields& fields) { fields("scrollView", scrollView); }

Handle<ScrollView> ScrollGrip::View() const {
  if (!IsEnabled()) return nullptr;
  return scrollView ? scrollView : GetNode().GetInParents<ScrollView>();
}

}  // namespace platform
