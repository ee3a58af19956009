/*
 * Keeps routines and timed calls in one list and advances those that are due at each moment of the
 * frame. Start and Schedule append a task; Run takes each task that still has an owner through
 * Advance, which asks IsReady and then goes to Resume or Call. Ending a task just clears its
 * owner, so the list keeps its shape while it is walked and Sweep does the freeing.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace platform {

TaskId Scheduler::Start(Component& owner, Routine routine) {
  Task& task = Add(owner);
  task.routine.emplace(std::move(routine));
  // The first stretch runs before Start returns, so the id may already belong to an ended task.
  // The reference survives tasks added meanwhile, since each task has its own allocation.
  Advance(task, Moment::Frame);
  return task.id;
}

TaskId Scheduler::Schedule(Component& owner, float delay, std::optional<float> interval, Action call) {
  Task& task = Add(owner);
  task.due = Clock::Time() + delay;
  task.interval = interval;
  task.call = std::move(call);
  return task.id;
}

void Scheduler::Stop(const Component& owner, TaskId id) {
  if (Task* task = Find(owner, id)) task->owner = nullptr;
}

void Scheduler::StopAll(const Component& owner, Kind kind) {
  // Spares a component that never had a task the walk through the whole list.
  if (!owner.hasHadTasks_) return;
  for (const auto& task : tasks_) {
    if (task->owner == &owner && task->routine.has_value() == (kind == Kind::Routine)) task->owner = nullptr;
  }
}

bool Scheduler::IsRunning(const Component& owner, TaskId id) const { return Find(owner, id) != nullptr; }

void Scheduler::Run(Moment moment) {
  // Tasks added during the walk wait for the next Run. The index stays valid when the vector
  // grows.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (tasks_[i]->owner) Advance(*tasks_[i], moment);
  }
}

void Scheduler::Sweep() {
  // Freed only once the list is whole again: what a task captured may use the scheduler as it goes.
  std::vector<std::unique_ptr<Task>> ended;
  for (auto& task : tasks_) {
    if (!task->owner) ended.push_back(std::move(task));
  }
  std::erase(tasks_, nullptr);
}

Scheduler::Task& Scheduler::Add(Component& owner) {
  owner.hasHadTasks_ = true;
  return *tasks_.emplace_back(new Task{.id = ++lastId_, .owner = &owner});
}

Scheduler::Task* Scheduler::Find(const Component& owner, TaskId id) const {
  // The binary search relies on Add appending rising ids and on Sweep keeping the order.
  const auto found = std::ranges::lower_bound(tasks_, id, {}, [](const auto& task) { return task->id; });
  return found != tasks_.end() && (*found)->id == id && (*found)->owner == &owner ? found->get() : nullptr;
}

bool Scheduler::IsReady(const Task& task, Moment moment) {
  if (!task.routine) return moment == Moment::Frame && Clock::Time() >= task.due;
  if (!task.wait) return true;
  const Wait& wait = *task.wait;
  if (std::holds_alternative<NextFixedStep>(wait)) return moment == Moment::FixedStep;
  if (std::holds_alternative<EndOfFrame>(wait)) return moment == Moment::EndOfFrame;
  // A routine that yielded in this frame is not resumed until a later one.
  if (moment != Moment::Frame || Clock::Frame() == task.waitingSince) return false;
  if (std::holds_alternative<Seconds>(wait)) return Clock::Time() >= task.due;
  if (std::holds_alternative<RealSeconds>(wait)) return Clock::RealTime() >= task.due;
  const auto* until = std::get_if<Until>(&wait);
  return !until || until->condition();
}

void Scheduler::Advance(Task& task, Moment moment) {
  const Component& owner = *task.owner;
  try {
    // The owner is tested again because an Until condition, run by IsReady, may have stopped the
    // task.
    if (IsReady(task, moment) && task.owner) task.routine ? Resume(task) : Call(task);
  } catch (const std::exception& error) {
    // A routine that threw cannot go on, but a repeating call stays, its next time already set.
    if (task.routine) task.owner = nullptr;
    Log::Unhandled(error.what(), owner.Name());
  }
}

void Scheduler::Resume(Task& task) {
  task.wait = task.routine->Resume();
  task.waitingSince = Clock::Frame();
  if (!task.wait) task.owner = nullptr;
  if (const auto* scaled = std::get_if<Seconds>(task.wait)) task.due = Clock::Time() + scaled->seconds;
  if (const auto* real = std::get_if<RealSeconds>(task.wait)) task.due = Clock::RealTime() + real->seconds;
}

void Scheduler::Call(Task& task) {
  if (task.interval) {
    // Counting from the due time keeps the rhythm: due 1.0, interval 0.5, called at 1.1, next at
    // 1.5. After a stall until 3.2 the next is 3.2, so missed rounds are not all made up.
    task.due = std::max(task.due + *task.interval, Clock::Time());
  } else {
    task.owner = nullptr;
  }
  task.call();
}

}  // namespace platform
