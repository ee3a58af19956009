/*
 * Shakes a node up and down along a curve. The event picks the node, reuses or adds a
 * BrenvoShakeAnim on it, copies its settings there and enables it; the late step then moves the
 * node until the time is up. isShakeing marks a shake as taken, even while it is paused, and the
 * enabled flag decides whether its time runs.
 */
#include "battle/presentation/camera/brenvo_shake.h"

#include <utility>

#include "battle/flow/state_manager.h"
#include "battle/presentation/camera/follow_helper.h"
#include "battle/presentation/camera/rts_camera.h"
#include "platform/core/clock.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"

namespace {

/// Easing would swallow the shake of a followed node, and the node's agent would undo it.
void HoldStill(RtsCamera& camera, BrenvoShakeAnim& shake) {
  if (!camera.IsAloneSmooth) camera.Smoothing = false;
  const auto agent = shake.GetNode().Get<platform::NavAgent>();
  if (!agent) return;
  // The agent's former state is kept for the end of the shake, but only given back during the
  // fight; in other states the agent is left as it is.
  shake.endFunc = [agent, oldennale = agent->IsEnabled()] {
    if (agent && StateManager::Instance().InFightState()) agent->SetEnabled(oldennale);
  };
  agent->SetEnabled(false);
}

}  // namespace

void BrenvoShakeEvent::DeclareFields(Fields& fields) {
  fields("shakeCurve", shakeCurve)("delay", delay)("duration", duration)("zhenfu", zhenfu);
  fields("IsNormalized", IsNormalized)("shakeCamera", shakeCamera)("IsForcePlay", IsForcePlay);
}

void BrenvoShakeEvent::ToggleCameraShakeComponent(bool flag) {
  const auto camera = shakeCamera ? shakeCamera : platform::Camera::Main();
  if (!flag || !camera) return;
  const Handle<Node> followed = FollowHelper::TargetOn(camera->GetNode());
  Node& shaken = followed ? *followed : camera->GetNode();

  if (const auto earlier = shaken.Get<BrenvoShakeAnim>(); earlier && IsForcePlay) earlier->DestroyNow();
  auto& shake = shaken.GetOrAdd<BrenvoShakeAnim>();
  if (shake.isShakeing) return;
  shake.Initialize(*this);
  // Only a followed node needs this; when the camera's own node shakes, no following is involved.
  if (const auto rts = camera->GetNode().Get<RtsCamera>(); rts && followed) HoldStill(*rts, shake);
  shake.SetEnabled(true);
}

void BrenvoShakeAnim::Initialize(const BrenvoShakeEvent& event) {
  isShakeing = true;
  offsetCurve = event.shakeCurve;
  delay = event.delay;
  duration = event.duration;
  // With a duration of 2, half a second after the delay reads a normalized curve at 0.25 and a
  // plain one at 0.5. A duration of 0 must not become the divisor.
  NormalizedRote = event.IsNormalized && duration > 0 ? duration : 1;
  zhenfu = event.zhenfu;
  movementStart = 0;
  oldPos = GetNode().LocalPosition();
}

void BrenvoShakeAnim::OnLateStep() {
  movementStart += platform::Clock::Delta();
  // Negative during the delay: a delay of 0.2 and a duration of 1 move the node from 0.2 to 1.2
  // seconds.
  const float shaking = movementStart - delay;
  if (shaking < 0) return;
  if (!offsetCurve.IsEmpty()) {
    // The offset is added to the rest position, not to the last one, so the steps do not add up.
    GetNode().SetLocalPosition(oldPos + Vec3(0, offsetCurve.Evaluate(shaking / NormalizedRote) * zhenfu, 0));
  }
  if (shaking <= duration) return;
  if (endFunc) std::exchange(endFunc, nullptr)();
  isShakeing = false;
  SetEnabled(false);
}

void BrenvoShakeAnim::StopShake() {
  if (!std::exchange(isShakeing, false)) return;
  SetEnabled(false);
  GetNode().SetLocalPosition(oldPos);
  // Dropped without being run, so the caller decides what becomes of the node's agent.
  endFunc = nullptr;
}

void BrenvoShakeAnim::PauseShake() {
  if (isShakeing) SetEnabled(false);
}

void BrenvoShakeAnim::ResumeShake() {
  if (isShakeing) SetEnabled(true);
}
