#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace platform {

/// A sound, decoded in memory.
class AudioClip final : public Asset {
 public:
  /// One or two channels, interleaved. Throws std::invalid_argument for another count or a bad rate.
  AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);
  /// Reads a WAV file with whole samples of 8 to 32 bits, and 32-bit floats. Throws std::exception with the
  /// reason.
  static std::shared_ptr<AudioClip> Decode(std::string_view bytes);

  /// Seconds.
  float Length() const;
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  const std::vector<int16_t>& Samples() const { return samples_; }

 private:
  std::vector<int16_t> samples_;
  int channels_;
  int sampleRate_;
};

}  // namespace platform
