#include "platform/scene/engine.h"

#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/core/frame_phase.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/per_run.h"
#include "platform/core/random.h"
#include "platform/scene/graveyard.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/step_lists.h"

namespace platform {
namespace {

bool isRunning = false;

void RunPhases(FramePhase first, FramePhase last) {
  for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
    RunPhase(static_cast<FramePhase>(phase));
  }
}

/// Routines go first: their locals may still point at the components that own them.
void FreeMemory() {
  PerRun<Scheduler>().Sweep();
  PerRun<Graveyard>().FreeMemory();
}

}  // namespace

Engine::Engine(uint64_t seed) {
  if (std::exchange(isRunning, true)) throw std::logic_error("the engine is already running");
  // Made first, so that it outlasts every service that still holds a template.
  PerRun<Graveyard>();
  AtEndOfRun([] { PerRun<Graveyard>().FreeMemory(); });
  Random() = RandomSource(seed);
}

Engine::~Engine() {
  Scenes::DestroyAll();
  FreeMemory();
  MainThread::DropPosted();
  EndRun();
  // The services' threads could post until they were joined.
  MainThread::DropPosted();
  Log::Reset();
  isRunning = false;
}

void Engine::RunFrame(float seconds) {
  StepLists& steps = PerRun<StepLists>();
  Scheduler& scheduler = PerRun<Scheduler>();

  Clock::BeginFrame(seconds);
  MainThread::RunPosted();
  RunPhases(FramePhase::Input, FramePhase::Loading);
  steps.RunPendingStarts();
  while (Clock::NextFixedStep()) {
    steps.Run(StepLists::kFixed);
    scheduler.Run(Scheduler::Moment::FixedStep);
  }
  steps.Run(StepLists::kFrame);
  scheduler.Run(Scheduler::Moment::Frame);
  RunPhases(FramePhase::Animation, FramePhase::Contacts);
  steps.Run(StepLists::kLate);
  // Nothing is drawn before it has started.
  steps.RunPendingStarts();
  RunPhases(FramePhase::Layout, FramePhase::Drawing);
  scheduler.Run(Scheduler::Moment::EndOfFrame);
  PerRun<Graveyard>().DestroyWhatIsDue();
  FreeMemory();
}

}  // namespace platform
