#pragma once

#include <memory>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_device.h"

namespace platform {

/// One playing of a clip. It keeps its own time, and is heard when there is a device with a free channel.
/// Destroying it cuts the sound off. Moving it moves the channel, so that voices can be kept by value.
class Voice {
 public:
  struct Sound {
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioGroup> group;
    float volume = 1;
  };

  Voice(Sound sound, float time, const Sounding& sounding);
  Voice(Voice&& other) noexcept;
  Voice& operator=(Voice&& other) noexcept;
  ~Voice();

  /// Answers false when the clip has ended.
  bool Advance(float seconds, const Sounding& sounding);
  float Time() const { return static_cast<float>(time_); }

 private:
  Sounding Mixed(Sounding sounding) const;

  Sound sound_;
  double time_;
  std::shared_ptr<SoundDevice> device_;
  SoundDevice::Channel channel_ = 0;
};

}  // namespace platform
