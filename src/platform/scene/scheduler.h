#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// Runs the components' routines and timed calls, in the order they were started. Reached through
/// Component; one per run.
class Scheduler {
 public:
  enum class Moment { FixedStep, Frame, EndOfFrame };
  enum class Kind { Routine, Call };

  TaskId Start(Component& owner, Routine routine);
  /// Without an interval the call runs once.
  TaskId Schedule(Component& owner, float delay, std::optional<float> interval, Action call);
  void Stop(const Component& owner, TaskId id);
  void StopAll(const Component& owner, Kind kind);
  bool IsRunning(const Component& owner, TaskId id) const;

  void Run(Moment moment);
  /// Frees what has ended. Only between frames, since a stopped task may still be on the stack.
  void Sweep();

 private:
  struct Task {
    TaskId id;
    Component* owner;  ///< Null once the task has ended.
    std::optional<Routine> routine;
    const Wait* wait = nullptr;
    int64_t waitingSince = 0;  ///< A frame number.
    double due = 0;
    Action call;
    std::optional<float> interval;
  };

  Task& Add(Component& owner);
  Task* Find(const Component& owner, TaskId id) const;
  static bool IsReady(const Task& task, Moment moment);
  static void Advance(Task& task, Moment moment);
  static void Resume(Task& task);
  static void Call(Task& task);

  std::vector<std::unique_ptr<Task>> tasks_;  ///< Ascending ids.
  TaskId lastId_ = 0;
};

}  // namespace platform
