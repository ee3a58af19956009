#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/base.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

/// A small sound helper that scripts can add to a node with an audio source.
class SoundManager : public Manager {
 public:
  using Clip = std::shared_ptr<platform::AudioClip>;

  /// The cached clip, else the built-in one at that path, which is then cached. May be null.
  Clip LoadAudioClip(const std::string& path);
  /// The first clip for a key stays; null is ignored.
  void Add(const std::string& key, Clip clip);
  Clip Get(const std::string& key) const;

  /// The player's stored choices, which all users of the device share.
  bool CanPlayBackSound() const;
  bool CanPlaySoundEffect() const;

  /// Loops the clip, unless `name` contains the name of the one that is set. Without `canPlay` it stops
  /// whatever is set.
  void PlayBacksound(const std::string& name, bool canPlay);
  void Play(Clip clip, Vec3 position) const;

  void OnStarted() override;

 private:
  Handle<platform::AudioSource> audio_;
  std::map<std::string, Clip> sounds_;
};
