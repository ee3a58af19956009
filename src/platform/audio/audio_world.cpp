/*
 * Steps the run's live sources in each audio phase, and turns world positions into positions as
 * the listener hears them.
 */
#include "platform/audio/audio_world.h"

#include "platform/core/clock.h"
#include "platform/core/frame_phase.h"
#include "platform/scene/node.h"

namespace platform {

AudioWorld::AudioWorld() {
  EveryFrame(FramePhase::Audio, [this] {
    // Unscaled time keeps sounds at their own speed when game time is slowed or stopped.
    sources.StepEach([](AudioSource& source) { source.Advance(Clock::UnscaledDelta()); });
  });
}

Vec3 AudioWorld::ToListenerSpace(Vec3 position) const {
  if (listeners.Items().empty()) return position;
  const Node& ears = listeners.Items().front()->GetNode();
  // A source 3 units from the ears stays 3 units away; only the direction is turned.
  return ears.InverseTransformDirection(position - ears.Position());
}

}  // namespace platform
