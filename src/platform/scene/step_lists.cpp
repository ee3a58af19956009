/*
 * Calls the step methods of components from one list per step, and starts each component before
 * its first step. Join queues a component until RunPendingStarts enlists it, or enlists it
 * directly if it has started before. Leave writes null into the slots the component remembers, so
 * no other slot shifts during a run; Compact closes the gaps before the next one.
 */
#include "platform/scene/step_lists.h"

#include "platform/core/log.h"
#include "platform/scene/component_type.h"

namespace platform {

void StepLists::Join(Component& component) {
  if (component.started_) return Enlist(component);
  pendingStarts_.push_back(component);
}

void StepLists::Leave(Component& component) {
  for (const Step step : {kFixed, kFrame, kLate}) {
    const int32_t slot = std::exchange(component.stepSlots_[step], -1);
    if (slot >= 0) lists_[step][slot] = nullptr;
  }
}

void StepLists::RunPendingStarts() {
  // The size is read afresh each time, because a start may append to this list.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* component = pendingStarts_[i].Get();
    // The component may be gone, disabled again, or queued twice.
    if (!component || !component->live_ || component->started_) continue;
    // Marked and enlisted before the callback, so that a component that leaves during its own
    // start has slots to clear.
    component->started_ = true;
    Enlist(*component);
    RunGuarded(*component, [component] { component->OnStarted(); });
  }
  pendingStarts_.clear();
}

void StepLists::Run(Step step) {
  static constexpr std::array kMethods{&Component::OnFixedStep, &Component::OnFrameStep,
                                       &Component::OnLateStep};
  RunPendingStarts();
  Compact(step);
  for (size_t i = 0, count = lists_[step].size(); i < count; ++i) {
    if (Component* component = lists_[step][i])
      RunGuarded(*component, [=] { (component->*kMethods[step])(); });
  }
}

void StepLists::Enlist(Component& component) {
  for (const Step step : {kFixed, kFrame, kLate}) {
    if (!component.Type().hasStep[step]) continue;
    component.stepSlots_[step] = static_cast<int32_t>(lists_[step].size());
    lists_[step].push_back(&component);
  }
}

void StepLists::Compact(Step step) {
  if (std::erase(lists_[step], nullptr) == 0) return;
  int32_t slot = 0;
  for (Component* component : lists_[step]) component->stepSlots_[step] = slot++;
}

}  // namespace platform
