/*
 * Pulls nodes and panels towards a target by exponential decay. Begin finds or adds the component,
 * sets its target and strength and enables it; from then on OnFrameStep takes one SpringStep per
 * frame and disables the component on arrival. SpringStep answers the exact target once it is
 * close, so plain equality is the test for arrival. A panel is moved through ScrollTo instead of
 * its node, and its callbacks come last.
 */
#include "platform/widgets/tweens/spring.h"

#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scrolling/scroll_view.h"

namespace platform {
namespace {

/// The next position, which is the target itself from a tenth of a unit away.
Vec3 SpringStep(Vec3 position, Vec3 target, float strength, float seconds) {
  const Vec3 next = SpringLerp(position, target, strength, seconds);
  // Far from the origin a step can be too small for a float to take.
  const bool isStuck = next == position && seconds > 0;
  // Without the snap the decay would only approach the target and the spring would stay enabled. A
  // step of zero seconds does not count as stuck, so a paused clock does not throw the node to its
  // target.
  return isStuck || glm::distance(next, target) < 0.1f ? target : next;
}

template <class Spring>
Spring& BeginSpring(Node& node, Vec3 target, float strength) {
  Spring& spring = node.GetOrAdd<Spring>();
  spring.target = target;
  spring.strength = strength;
  spring.SetEnabled(true);
  return spring;
}

}  // namespace

Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float seconds) {
  // With strength 10 and 0.1 s the share is 1 - e^-1, about 0.63 of the way.
  return Lerp(from, to, 1 - std::exp(-strength * seconds));
}

Vec3 SpringDampen(Vec3& momentum, float strength, float seconds) {
  if (strength <= 0) return momentum * (60 * seconds);
  const Vec3 before = std::exchange(momentum, momentum * std::exp(-strength * seconds));
  // The integral of the decaying speed, 60 times the momentum per second, over the step.
  return (before - momentum) * (60 / strength);
}

NodeSpring& NodeSpring::Begin(Node& node, Vec3 target, float strength) {
  return BeginSpring<NodeSpring>(node, target, strength);
}

void NodeSpring::Stop(Node& node) {
  if (const Handle<NodeSpring> spring = node.Get<NodeSpring>()) spring->SetEnabled(false);
}

void NodeSpring::DeclareFields(Fields& fields) {
  fields("target", target)("strength", strength)("ignoreTimeScale", ignoreTimeScale);
}

void NodeSpring::OnFrameStep() {
  const float seconds = ignoreTimeScale ? Clock::UnscaledDelta() : Clock::Delta();
  const Vec3 next = SpringStep(GetNode().LocalPosition(), target, strength, seconds);
  GetNode().SetLocalPosition(next);
  if (next == target) SetEnabled(false);
}

PanelSpring& PanelSpring::Begin(Node& panelNode, Vec3 target, float strength) {
  PanelSpring& spring = BeginSpring<PanelSpring>(panelNode, target, strength);
  // A reused component may still hold callbacks, so a caller sets its own after Begin.
  spring.onFinished = spring.onDraged = nullptr;
  return spring;
}

void PanelSpring::Stop(Node& panelNode) {
  if (const Handle<PanelSpring> spring = panelNode.Get<PanelSpring>()) spring->SetEnabled(false);
}

void PanelSpring::DeclareFields(Fields& fields) { fields("target", target)("strength", strength); }

void PanelSpring::OnFrameStep() {
  const Handle<Panel> panel = GetNode().Get<Panel>();
  if (!panel) return SetEnabled(false);
  const Handle<ScrollView> view = GetNode().Get<ScrollView>();
  const Vec3 next = SpringStep(GetNode().LocalPosition(), target, strength, Clock::UnscaledDelta());
  // Copies, since any callback may begin another movement.
  const Action stepped = onDraged, finished = next == target ? onFinished : nullptr;
  // Disabled before the callbacks run, so that a movement begun in one of them stays enabled.
  if (next == target) SetEnabled(false);
  panel->ScrollTo(next);
  if (view) view->UpdateScrollbars();
  if (view && stepped) stepped();
  if (finished) finished();
}

}  // namespace platform
