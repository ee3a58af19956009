#pragma once

#include <functional>

#include "platform/core/enum_names.h"

namespace platform {

/// Where the engine's modules work within a frame, in the order they run.
NAMED_ENUM(FramePhase,
           // Before the components' start, fixed and frame steps.
           Input, WidgetEvents, Loading,
           // After routines and timed calls.
           Animation, Tweens, Navigation, Contacts,
           // After the late steps.
           Layout, Effects, Audio, Drawing);

/// Runs `work` in that phase of every frame until the run ends. A module calls this from the
/// constructor of its PerRun state, so a module that nothing uses costs nothing.
void EveryFrame(FramePhase phase, std::function<void()> work);

/// For the engine's frame loop.
void RunPhase(FramePhase phase);

}  // namespace platform
