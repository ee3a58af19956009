#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// The live components that have a fixed, frame or late step, in the order they were enabled, and those
/// that wait for their start. One per run.
class StepLists {
 public:
  enum Step { kFixed, kFrame, kLate };

  void Join(Component& component);
  void Leave(Component& component);

  /// Also starts the components that those starts enable.
  void RunPendingStarts();
  /// A component that joins meanwhile waits for the next round.
  void Run(Step step);

 private:
  void Enlist(Component& component);
  void Compact(Step step);

  /// A component that leaves is replaced by null until the list is next compacted.
  std::array<std::vector<Component*>, 3> lists_;
  std::vector<Handle<Component>> pendingStarts_;
};

}  // namespace platform
