#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace platform {

/// How a sound is to be heard at this moment.
struct Sounding {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  /// In the listener's space. None for a sound that comes from nowhere in particular.
  std::optional<Vec3> position;
  float fullVolumeDistance = 1;
};

/// An open OpenAL device. There is at most one at a time.
class SoundDevice {
 public:
  /// Names a sound while it has the channel; 0 names none.
  using Channel = uint32_t;

  /// Each is null when there is no such device.
  static std::shared_ptr<SoundDevice> OpenSpeakers();
  static std::shared_ptr<SoundDevice> OpenRecorder(int sampleRate);
  ~SoundDevice();

  /// 0 when every channel is taken.
  Channel Start(const std::shared_ptr<AudioClip>& clip, float time, const Sounding& sounding);
  void Adjust(Channel channel, const Sounding& sounding);
  /// Silences the channel and gives it back.
  void Stop(Channel channel);
  /// Gives the channel back once its sound has run out; the device is always a little behind the frames.
  void Release(Channel channel) { released_.push_back(channel); }

  /// Stereo frames from a recorder; empty from speakers.
  std::vector<Vec2> Mix(int frames);

 private:
  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    uint32_t name;
  };

  struct Connection;

  explicit SoundDevice(const Connection& connection);
  static std::shared_ptr<SoundDevice> Adopt(Connection connection, const int* attributes);
  uint32_t BufferOf(const std::shared_ptr<AudioClip>& clip);
  void CollectUnused();

  std::unique_ptr<Connection> connection_;
  std::vector<Buffer> buffers_;
  std::vector<Channel> released_;
};

}  // namespace platform
