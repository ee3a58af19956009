/*
 * Switches the node's animation and this component's own frame step on and off together, while the
 * caller's callback runs separately as a delayed call on the battle's timer.
 */
#include "battle/flow/shake_grass_anim.h"

#include <algorithm>

#include "battle/flow/battle_manager.h"
#include "foundation/delay_to_invoke.h"
#include "platform/animation/simple_animation.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"

void ShakeGrassAnim::DeclareFields(Fields& fields) {
  fields("last_time", last_time)("end_more_time", end_more_time);
}

void ShakeGrassAnim::OnCreated() {
  animation_ = GetNode().Get<platform::SimpleAnimation>();
  if (animation_) animation_->SetEnabled(false);
}

void ShakeGrassAnim::PalyAnim(Action callback, float delay) {
  SetShaking(true);
  // With last_time 1, delay 0.5 and end_more_time 0.3, the callback comes at 1.5 and the shaking
  // lasts 1.8; the max keeps a longer play from being cut short.
  total_time_ = std::max(total_time_, last_time + delay + end_more_time);
  BattleManager::Instance()->delayTo->DelayToInvokeNoGcDo(std::move(callback), last_time + delay);
}

void ShakeGrassAnim::OnFrameStep() {
  start_time_ += platform::Clock::Delta();
  if (start_time_ > total_time_) SetShaking(false);
}

void ShakeGrassAnim::SetShaking(bool shaking) {
  start_time_ = 0;
  if (animation_) animation_->SetEnabled(shaking);
  SetEnabled(shaking);
}
