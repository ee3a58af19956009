/*
 * Rotates a model by drags and plays its click state, with a countdown that blocks further clicks
 * until the clip is over. The animator is looked up under the target on each play, so a model
 * swapped in below the target is picked up.
 */
#include "ui/input/spin_with_mouse.h"

#include "foundation/spatial_tools.h"
#include "platform/animation/animator.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/widgets/events/event_camera.h"

using namespace platform;

void SpinWithMouse::DefaultAnim() {
  if (!target) return;
  animator_ = FindAnimator();
  if (!animator_) return;
  isPlay_ = false;
  animator_->PlayFromStart(defalt_state);
}

void SpinWithMouse::SetDefaultValue() { isPlay_ = false; }

void SpinWithMouse::PlayShowAnim() {
  SetDefaultValue();
  OnClick();
}

void SpinWithMouse::OnDrag(Vec2 delta) {
  // Keeps the release that ends a drag from counting as a click.
  if (Pointer* pointer = EventCamera::CurrentPointer()) pointer->click = ClickRule::Never;
  Node& turned = target ? *target : GetNode();
  // Multiplying from the left turns around the parent's up axis, even for a tilted model. A drag
  // of 10 pixels at speed 1 gives -5 degrees.
  turned.SetLocalRotation(AngleAxis(delta.x * -0.5f * speed, kUp) * turned.LocalRotation());
}

void SpinWithMouse::OnClick() {
  if (!isClick || !target) return;
  const Handle<Animator> found = FindAnimator();
  // A different animator means the model was exchanged, so the click counts although the old
  // countdown still runs.
  if (isPlay_ && found == animator_) return;
  animator_ = found;
  if (!animator_) return;
  isPlay_ = true;
  timeLeft_ = ClickClipTime();
  animator_->PlayFromStart(click_state);
  animator_->Update(0);
}

void SpinWithMouse::DeclareFields(Fields& fields) {
  fields("target", target)("speed", speed)("isClick", isClick);
  fields("defalt_state", defalt_state)("click_state", click_state);
}

void SpinWithMouse::OnFrameStep() {
  if (!isPlay_) return;
  timeLeft_ -= Clock::Delta();
  isPlay_ = timeLeft_ >= 0;
}

Handle<Animator> SpinWithMouse::FindAnimator() const { return target->GetInChildren<Animator>(); }

float SpinWithMouse::ClickClipTime() const {
  // Many models fill the state with a clip of another name.
  const char* standIn = click_state == defalt_state ? "idle01" : "patk011";
  for (const std::string_view clip : {std::string_view(click_state), std::string_view(standIn)}) {
    if (const float length = MyTools::GetClipLength(animator_, clip); length > 0) return length;
  }
  // With neither clip found, clicks are blocked for one second.
  return 1;
}
