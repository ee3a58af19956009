#include "platform/core/per_run.h"

#include <vector>

namespace platform {
namespace {

using Steps = std::vector<std::function<void()>>;

// Reached through functions because both are filled during static initialisation.
Steps& CleanUps() {
  static Steps steps;
  return steps;
}

Steps& Resets() {
  static Steps steps;
  return steps;
}

/// A clean-up may touch state that is already gone and so bring it back; that then goes too.
void RunCleanUps() {
  while (!CleanUps().empty()) {
    const auto cleanUp = std::move(CleanUps().back());
    CleanUps().pop_back();
    cleanUp();
  }
}

}  // namespace

void AtEndOfRun(std::function<void()> cleanUp) { CleanUps().push_back(std::move(cleanUp)); }

void ResetEachRun::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void EndRun() {
  // Services go first: their threads may read the variables until they are joined.
  RunCleanUps();
  for (const auto& reset : Resets()) reset();
  RunCleanUps();
}

}  // namespace platform
