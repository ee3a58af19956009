/*
 * Plays one main clip and a list of one-shots as voices, and keeps their settings up to date.
 * While enabled, a source is in AudioWorld's list, whose audio phase calls Advance; that passes
 * fresh settings to the voices and drops those that have ended. Whether something plays is read
 * from the voices that remain. A time set in advance waits in startTime_ until Play uses it.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "platform/audio/audio_world.h"
#include "platform/audio/voice.h"
#include "platform/core/per_run.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

constexpr float kHighestPitch = 10;

/// 0..high; 0 for a value that is not a number.
float Limit(float value, float high) { return value > 0 ? std::min(value, high) : 0; }

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::DeclareFields(Fields& fields) {
  fields("clip", clip_)("playOnEnable", playOnEnable_)("loop", loop_)("volume", volume_)("pitch", pitch_);
  fields("spatial", spatial_)("fullVolumeDistance", fullVolumeDistance_);
}

void AudioSource::OnEnabled() {
  PerRun<AudioWorld>().sources.Add(*this);
  if (playOnEnable_) Play();
}

void AudioSource::OnDisabled() {
  PerRun<AudioWorld>().sources.Remove(*this);
  // Voices are dropped on disabling, so nothing resumes when the source is enabled again.
  Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the present clip again neither interrupts it nor loses a time set for it.
  if (clip == clip_) return;
  clip_ = std::move(clip);
  voice_.reset();
  // The waiting time was meant for the old clip and might lie past the end of the new one.
  startTime_ = 0;
}

void AudioSource::Play() {
  if (!clip_ || !IsLive()) return;
  // Replaces a voice that is already playing. The set time is used up here, so the next Play
  // starts from the beginning.
  voice_.emplace(Voice::Sound{clip_, group_}, std::exchange(startTime_, 0), Settings(loop_));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume) {
  if (!clip || !IsLive()) return;
  // The clip's own share of the volume stays with the voice, while the source's volume comes
  // through Settings and can change as it plays.
  oneShots_.emplace_back(Voice::Sound{std::move(clip), group_, Limit(volume, 1)}, 0, Settings(false));
}

void AudioSource::Stop() {
  voice_.reset();
  oneShots_.clear();
  startTime_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ || !oneShots_.empty(); }

float AudioSource::Time() const { return voice_ ? voice_->Time() : startTime_; }

void AudioSource::SetTime(float seconds) {
  // A time of 5 in a clip of 3 seconds becomes 3, and without a clip it becomes 0.
  startTime_ = Limit(seconds, clip_ ? clip_->Length() : 0);
  // Jumping restarts the clip with a new voice, which also uses up the time just set.
  if (voice_) Play();
}

void AudioSource::SetVolume(float volume) { volume_ = Limit(volume, 1); }

void AudioSource::Advance(float seconds) {
  if (voice_ && !voice_->Advance(seconds, Settings(loop_))) voice_.reset();
  // One-shots follow the source's volume, pitch and position but not its looping, or they would
  // not end.
  std::erase_if(oneShots_, [&](Voice& voice) { return !voice.Advance(seconds, Settings(false)); });
}

Sounding AudioSource::Settings(bool loop) const {
  // Limited here as well as in the setter, because DeclareFields gives direct access to the
  // members and SetPitch stores what it gets. A pitch of 12 becomes 10, and -1 becomes 0, which
  // holds the sound.
  Sounding sounding{Limit(volume_, 1), Limit(pitch_, kHighestPitch), loop};
  // Without a position the sound is not placed in the world, so the position is left unset.
  if (spatial_) {
    sounding.position = PerRun<AudioWorld>().ToListenerSpace(GetNode().Position());
    sounding.fullVolumeDistance = fullVolumeDistance_;
  }
  return sounding;
}

void AudioListener::OnEnabled() { PerRun<AudioWorld>().listeners.Add(*this); }

void AudioListener::OnDisabled() { PerRun<AudioWorld>().listeners.Remove(*this); }

}  // namespace platform
