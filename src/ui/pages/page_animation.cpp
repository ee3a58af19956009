/*
 * Plays a page's clips and reports their end through a callback. PlayAnim starts a clip,
 * OnLateStep counts its time, and both the normal end and a deactivation go through Finish. With
 * another animType than ANIMATOR, animator_ stays empty and PlayAnim just runs the callback. The
 * two holders at the end switch their animator or tweens off on creation and raise their duration
 * to fit.
 */
#include "ui/pages/page_animation.h"

#include <algorithm>

#include "foundation/spatial_tools.h"
#include "platform/animation/animator.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/tweens/widget_tween.h"

void PageAnimation::DeclareFields(Fields& fields) { fields("animType", animType)("clipNames", clipNames); }

void PageAnimation::OnCreated() {
  if (animType == AnimType::ANIMATOR) animator_ = GetNode().Get<platform::Animator>();
}

void PageAnimation::PlayAnim(int state, Action onEnd) {
  // A call during a running animation runs only its own callback; the running one keeps its
  // callback for its own end.
  if (isPlay_ || !animator_ || !IsLive() || state < 0 || state >= std::ssize(clipNames)) {
    if (onEnd) onEnd();
    return;
  }
  const std::string name = clipNames[state];
  duration_ = MyTools::GetClipLength(animator_, name);
  time_ = 0;
  isPlay_ = true;
  AnimEndCallBack_ = std::move(onEnd);
  animator_->SetEnabled(true);
  animator_->PlayFromStart(name);
  if (animator_) animator_->Update(0);
}

void PageAnimation::OnLateStep() {
  if (!isPlay_) return;
  time_ += platform::Clock::Delta();
  if (time_ <= duration_) return;
  if (animator_) animator_->Update(0);
  Finish();
}

// Stopped 0.2 seconds into a clip of 0.5, the animator is moved on by the remaining 0.3, unless it
// is in the first named state.
void PageAnimation::OnDisabled() {
  if (!isPlay_) return;
  // The page must not come back stopped halfway through its animation.
  if (animator_ && animator_->StateName() != clipNames[0]) animator_->Update(duration_ - time_);
  Finish();
}

void PageAnimation::Finish() {
  // The flag is cleared and the callback taken out before it runs, so the callback may itself
  // start the next animation.
  isPlay_ = false;
  if (const auto panel = GetNode().Get<platform::Panel>()) panel->SetAlpha(1);
  if (animator_) animator_->SetEnabled(false);
  if (const Action onEnd = std::exchange(AnimEndCallBack_, {})) onEnd();
}

void PageAnimator::DeclareFields(Fields& fields) {
  fields("animator", animator)("clip", clip)("IsOutAnim", IsOutAnim)("duration", duration);
}

void PageAnimator::OnCreated() {
  if (!animator || !clip) return;
  duration = std::max(duration, clip->Length());
  animator->SetEnabled(false);
}

void PageAnimator::Play() {
  if (!animator || !clip) return;
  animator->SetEnabled(true);
  animator->Play(IsOutAnim ? "out" : "in");
  if (const Action onEnd = AnimEnd) onEnd();
}

void PageUITweener::DeclareFields(Fields& fields) {
  fields("uiTweeners", uiTweeners)("UITweenerPlayRevers", UITweenerPlayRevers)("duration", duration);
}

void PageUITweener::OnCreated() {
  for (const Handle<platform::WidgetTween>& tween : uiTweeners) {
    if (!tween) continue;
    // A tween with delay 0.2 and duration 0.3 raises a shorter duration to 0.5.
    duration = std::max(duration, tween->delay + tween->duration);
    tween->SetEnabled(false);
  }
}
