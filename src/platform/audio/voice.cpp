/*
 * Plays one clip on a device channel while keeping a clock of its own, so a voice lasts its full
 * length even when no channel was free. Channel 0 means unheard, and after the constructor the
 * device is used only behind a non-zero channel.
 */
#include "platform/audio/voice.h"

#include <cmath>
#include <utility>

#include "platform/audio/audio_world.h"
#include "platform/core/per_run.h"

namespace platform {

Voice::Voice(Sound sound, float time, const Sounding& sounding)
    : sound_(std::move(sound)), time_(time), device_(PerRun<AudioWorld>().device) {
  if (device_) channel_ = device_->Start(sound_.clip, time, Mixed(sounding));
}

Voice::Voice(Voice&& other) noexcept
    : sound_(std::move(other.sound_)),
      time_(other.time_),
      device_(std::move(other.device_)),
      channel_(std::exchange(other.channel_, 0)) {}

Voice& Voice::operator=(Voice&& other) noexcept {
  if (this == &other) return *this;
  // The channel belongs to the old device, so it has to go back before device_ is overwritten.
  if (channel_) device_->Stop(channel_);
  sound_ = std::move(other.sound_);
  time_ = other.time_;
  device_ = std::move(other.device_);
  channel_ = std::exchange(other.channel_, 0);
  return *this;
}

Voice::~Voice() {
  if (channel_) device_->Stop(channel_);
}

bool Voice::Advance(float seconds, const Sounding& sounding) {
  if (channel_) device_->Adjust(channel_, Mixed(sounding));
  time_ += seconds * sounding.pitch;

  const float length = sound_.clip->Length();
  // At length 2 a time of 2.5 wraps to 0.5. Length 0 is kept out because fmod by 0 gives NaN.
  if (sounding.loop && length > 0) time_ = std::fmod(time_, length);
  if (time_ < length) return true;
  // Zeroing the channel keeps the destructor from stopping it and cutting off the tail.
  if (channel_) device_->Release(std::exchange(channel_, 0));
  return false;
}

Sounding Voice::Mixed(Sounding sounding) const {
  sounding.gain *= sound_.volume * (sound_.group ? sound_.group->Gain() : 1);
  return sounding;
}

}  // namespace platform
