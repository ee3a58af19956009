/*
 * Keeps a list of work for each frame phase and runs it in the order it was added. A piece that
 * throws a std::exception is reported, and the next one still runs.
 */
#include "platform/core/frame_phase.h"

#include <array>
#include <deque>

#include "platform/core/log.h"
#include "platform/core/per_run.h"

namespace platform {
namespace {

// Drawing sets the array's size, so it must stay the last phase.
struct Phases {
  /// Deques, so that work can be added while other work runs.
  std::array<std::deque<std::function<void()>>, static_cast<size_t>(FramePhase::Drawing) + 1> work;
};

struct PhaseActivity {
  FramePhase phase;
  std::string Name() const { return "the frame phase " + EnumName(phase); }
};

auto& WorkOf(FramePhase phase) { return PerRun<Phases>().work.at(static_cast<size_t>(phase)); }

}  // namespace

void EveryFrame(FramePhase phase, std::function<void()> work) { WorkOf(phase).push_back(std::move(work)); }

void RunPhase(FramePhase phase) {
  const auto& work = WorkOf(phase);
  // The size is read anew each time, so work added to this phase meanwhile runs in the same pass.
  for (size_t i = 0; i < work.size(); ++i) RunGuarded(PhaseActivity{phase}, work[i]);
}

}  // namespace platform
