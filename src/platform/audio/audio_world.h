#pragma once

#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_device.h"
#include "platform/scene/live_list.h"

namespace platform {

/// The run's device, sources and listeners.
struct AudioWorld {
  AudioWorld();

  Vec3 ToListenerSpace(Vec3 position) const;

  std::shared_ptr<SoundDevice> device;  ///< Null while nothing is heard.
  LiveList<AudioSource> sources;
  LiveList<AudioListener> listeners;
};

}  // namespace platform
