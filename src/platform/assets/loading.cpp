/*
 * Collects work in one queue per run and runs it, in the order it was added, when the loading
 * phase of a frame comes.
 */
#include "platform/assets/loading.h"

#include <utility>
#include <vector>

#include "platform/core/frame_phase.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"

namespace platform {
namespace {

struct LoadQueue {
  LoadQueue() {
    EveryFrame(FramePhase::Loading, [this] {
      // The list is emptied before its work runs, so work that queues more work leaves it for the
      // next phase instead of growing the list being walked.
      for (const auto& work : std::exchange(waiting, {})) RunGuarded(Activity{"loading"}, work);
    });
  }

  std::vector<std::function<void()>> waiting;
};

}  // namespace

void InNextLoadingPhase(std::function<void()> work) {
  PerRun<LoadQueue>().waiting.push_back(std::move(work));
}

}  // namespace platform
