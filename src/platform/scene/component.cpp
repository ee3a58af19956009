/*
 * Moves a component through its life and passes its routines and timed calls to the run's
 * Scheduler. CatchUp compares the flags with the node's state and takes the steps that are due, so
 * callers change a flag first and then call it. Destruction sets dying_, lets CatchUp switch the
 * component off, drops its tasks and hands its memory to the Graveyard.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/scene/graveyard.h"
#include "platform/scene/node.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/step_lists.h"

namespace platform {

const std::string& Component::Name() const { return node_->Name(); }

std::shared_ptr<const void> Component::Keeper() const { return node_->Keeper(); }

void Component::SetEnabled(bool enabled) {
  // Before creation the flag is only stored; CatchUp reads it once the node is active.
  if (std::exchange(enabled_, enabled) != enabled && created_) CatchUp();
}

void Component::Destroy(float delay) { PerRun<Graveyard>().DestroyLater(*this, delay); }

void Component::DestroyNow() {
  // OnDisabled or OnDestroyed may call this again; dying_ is already set by then, so the second
  // call does nothing.
  if (dying_) return;
  TakeLastSteps();
  Dismantle();
  auto& siblings = node_->components_;
  // Looked up only after the last steps have run, since those may add or remove siblings and so
  // move the entries.
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
  // The object is moved to the graveyard, not freed, because its own methods may still be on the
  // call stack.
  PerRun<Graveyard>().Bury(std::move(*self));
  siblings.erase(self);
}

TaskId Component::StartRoutine(Routine routine) {
  if (IsDestroyed() || !node_->IsActiveInHierarchy()) {
    Log::Error("A routine cannot start on the inactive node " + Name());
    return 0;
  }
  return PerRun<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { PerRun<Scheduler>().StopAll(*this, Scheduler::Kind::Routine); }

TaskId Component::CallAfter(float delay, Action call) {
  // No interval means a single call.
  return IsDestroyed() ? 0 : PerRun<Scheduler>().Schedule(*this, delay, std::nullopt, std::move(call));
}

TaskId Component::CallRepeatedly(float delay, float interval, Action call) {
  return IsDestroyed() ? 0 : PerRun<Scheduler>().Schedule(*this, delay, interval, std::move(call));
}

void Component::CancelAllCalls() { PerRun<Scheduler>().StopAll(*this, Scheduler::Kind::Call); }

void Component::StopTask(TaskId task) { PerRun<Scheduler>().Stop(*this, task); }

bool Component::IsTaskRunning(TaskId task) const { return PerRun<Scheduler>().IsRunning(*this, task); }

void Component::CatchUp() {
  // Evaluated afresh at each use, because OnCreated may deactivate the node or destroy this
  // component.
  const auto isActive = [this] { return !dying_ && node_->IsActiveInHierarchy(); };
  if (!created_ && isActive()) {
    created_ = true;
    RunGuarded(*this, [this] { OnCreated(); });
  }
  if (live_ == (enabled_ && isActive())) return;
  // The flag and the step lists change before the hook runs, so a hook that calls SetEnabled finds
  // a consistent state.
  live_ = !live_;
  live_ ? PerRun<StepLists>().Join(*this) : PerRun<StepLists>().Leave(*this);
  RunGuarded(*this, [this] { live_ ? OnEnabled() : OnDisabled(); });
}

void Component::TakeLastSteps() {
  if (std::exchange(dying_, true)) return;
  // With dying_ set, isActive is false, so this cannot create the component; it can only take a
  // live one through OnDisabled, ahead of OnDestroyed.
  CatchUp();
  if (created_) RunGuarded(*this, [this] { OnDestroyed(); });
}

void Component::Dismantle() {
  if (hasHadTasks_) {
    StopAllRoutines();
    CancelAllCalls();
  }
  Retire();
}

}  // namespace platform
