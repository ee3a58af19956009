#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/voice.h"
#include "platform/scene/component.h"

namespace platform {

/// Plays its clip, and any number of one-shots over it, while it is live. What is playing, and how far
/// it has come, follows real frame time and is the same with and without a sound device.
class AudioSource final : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  /// Another clip than the present one stops that one.
  void SetClip(std::shared_ptr<AudioClip> clip);
  /// Starts the clip at the time that was set since it last played, or else at its beginning.
  void Play();
  /// Plays a clip once at a share of the source's volume, beside whatever else is playing.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1);
  /// Stops the clip and the one-shots, and sets the time to 0.
  void Stop();
  /// The clip or a one-shot.
  bool IsPlaying() const;

  /// Seconds into the clip. Setting it while the clip plays jumps there.
  float Time() const;
  void SetTime(float seconds);
  bool IsLooping() const { return loop_; }
  void SetLooping(bool loop) { loop_ = loop; }
  /// 0..1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  /// A factor on speed and tone. At 0 the sound is held.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  /// Whether the sound comes from the node's place, and fades with its distance from the listener.
  bool IsSpatial() const { return spatial_; }
  void SetSpatial(bool spatial) { spatial_ = spatial; }
  /// May be null. A sound stays in the group that it started in.
  const std::shared_ptr<AudioGroup>& Group() const { return group_; }
  void SetGroup(std::shared_ptr<AudioGroup> group) { group_ = std::move(group); }

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

  /// For the audio phase.
  void Advance(float seconds);

 private:
  Sounding Settings(bool loop) const;

  std::shared_ptr<AudioClip> clip_;
  bool playOnEnable_ = false;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool spatial_ = false;
  float fullVolumeDistance_ = 10;

  std::shared_ptr<AudioGroup> group_;
  float startTime_ = 0;
  std::optional<Voice> voice_;
  /// By value, so that after the first few one-shots the list has room for the next.
  std::vector<Voice> oneShots_;
};

/// The ears for spatial sources. Of several live ones the oldest counts; without one they are at the origin.
class AudioListener final : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace platform
