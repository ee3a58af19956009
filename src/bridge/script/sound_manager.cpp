/*
 * Caches clips by key, loops one background clip on the node's audio source and plays effects at a
 * position. OnStarted must come before PlayBacksound, which uses the source fetched there. Play
 * consults the stored setting itself, while PlayBacksound leaves that choice to its caller.
 */
#include "bridge/script/sound_manager.h"

#include "platform/assets/built_in.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/device/stored_settings.h"
#include "resources/settings/app_const.h"

namespace {

// A setting that was never stored counts as on; a stored value other than 1 is off.
bool IsSwitchedOn(const std::string& setting) {
  return platform::StoredSettings::GetInt(AppConst::AppPrefix + setting, 1) == 1;
}

}  // namespace

void SoundManager::OnStarted() { audio_ = GetNode().Get<platform::AudioSource>(); }

SoundManager::Clip SoundManager::LoadAudioClip(const std::string& path) {
  // Add drops null, so a failed load is not remembered and the next call tries again.
  if (!Get(path)) Add(path, platform::BuiltIn::Load<platform::AudioClip>(path));
  return Get(path);
}

void SoundManager::Add(const std::string& key, Clip clip) {
  if (clip) sounds_.emplace(key, std::move(clip));
}

SoundManager::Clip SoundManager::Get(const std::string& key) const {
  const auto found = sounds_.find(key);
  return found == sounds_.end() ? nullptr : found->second;
}

bool SoundManager::CanPlayBackSound() const { return IsSwitchedOn("BackSound"); }
bool SoundManager::CanPlaySoundEffect() const { return IsSwitchedOn("SoundEffect"); }

void SoundManager::PlayBacksound(const std::string& name, bool canPlay) {
  platform::AudioSource& audio = *audio_;
  if (!canPlay) {
    audio.Stop();
    audio.SetClip(nullptr);
  } else if (!audio.Clip() || name.find(audio.Clip()->Name()) == name.npos) {
    // Reached only for a change of clip: with "town" set, "music/town" does not restart it.
    audio.SetLooping(true);
    audio.SetClip(LoadAudioClip(name));
    audio.Play();
  }
}

void SoundManager::Play(Clip clip, Vec3 position) const {
  if (CanPlaySoundEffect()) platform::Audio::PlayAt(std::move(clip), position);
}
