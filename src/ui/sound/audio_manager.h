#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/engine_types.h"

namespace platform {
class AudioClip;
class AudioGroup;
class AudioSource;
}  // namespace platform

/// Plays the music and the sound effects. A clip is named by a key such as "UI/dianji", in any case, and a
/// group by its name in the mixer; an unknown group leaves the source's routing alone. A sound starts when
/// its clip is there, which may be some frames after the request.
class AudioManager : public Component {
 public:
  using Clip = std::shared_ptr<platform::AudioClip>;
  using Source = Handle<platform::AudioSource>;

  static constexpr const char* AUDIO_AB_PATH = "sound/sound";
  /// For the scripts; the service takes its music from AUDIO_AB_PATH too.
  static constexpr const char* BGM_AUDIO_AB_PATH = "sound/bgm_sound";
  /// The play types of PlayMuisc. Any other number stops the source and plays the clip once.
  static constexpr int32_t kMusic = 0, kOneShot = 1;

  /// Made on first use, on a node "AudioManager" that outlives scene loads.
  static Handle<AudioManager> Instance();

  /// The player's two switches. They are stored at once and hold for later runs.
  bool isPlayBGM() const { return isPlayBGM_; }
  void SetIsPlayBGM(bool on);
  bool isPlayEffectSound() const { return isPlayEffectSound_; }
  void SetIsPlayEffectSound(bool on);

  /// Calls back before returning when the clip is cached, and with null when there is no such clip.
  void getAudioClip(const std::string& key, std::function<void(Clip)> action);
  /// Caches every clip of the bundle. Calls back also when the bundle is missing.
  void LoadAllSoundClip(Action action);

  /// Loops a track on `Background`. Nothing when it is the track that was last asked for.
  void PlayBackgroundMusic(const std::string& key, const std::string& group, float vol = 1);
  /// Sets the volume of `Background`.
  void TiaoBackGroupVolMusic(float vol);

  /// Plays an effect on `OneShot`, at the effect volume.
  void PlayOneShotMusic(const std::string& key, const std::string& group);
  /// Makes `vol` the effect volume first. With a `duckVol` above 0, the music has that volume while the
  /// effect lasts.
  void PlayOneShotMusic(const std::string& path, const std::string& group, float duckVol, float vol);
  /// Plays an effect on the node's source, added when missing. Empty while effects are off.
  Source PlayMountMusic(Handle<Node> node, const std::string& path, const std::string& group, float duckVol);

  /// The general play. A missing clip is logged; a missing source plays nothing.
  void PlayMuisc(const std::string& path, Source source, const std::string& group, int32_t type, float vol);
  /// Also clears the source's clip.
  void stopMusic(Source source);

  void OnCreated() override;

  Source Background, OneShot;

 private:
  /// Orders keys as their lower-case forms do, so that a key in any case finds its clip without a copy.
  struct AnyCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
  };

  /// The cached clip of a key, or null.
  const Clip* Cached(std::string_view key) const;
  void PlayClip(const Clip& clip, const std::string& path, Source source, const std::string& group,
                int32_t type, float vol);
  void StartMusic(platform::AudioSource& source, const Clip& clip, const std::string& group, float vol);
  void StartEffect(platform::AudioSource& source, const Clip& clip, const std::string& group, int32_t type,
                   float vol);
  void Route(platform::AudioSource& source, const std::string& group) const;
  void Duck(const std::string& path, float duckVol);

  bool isPlayBGM_ = true;
  bool isPlayEffectSound_ = true;
  /// By lower-case key.
  std::map<std::string, Clip, AnyCaseLess> audioClip_Dics_;
  /// Where each resumable track was left, in seconds, by clip name.
  std::map<std::string, float> saveTime_dics_;
  std::map<std::string, std::shared_ptr<platform::AudioGroup>> mixerGroup_dics_;
  /// What the music returns to after ducking.
  float AudioBGVolume_ = 1;
  float AudioEffectVolume_ = 1;
  std::string last_bgm_name_;
};

namespace Common {

/// The sound service, also before start-up has filled `audioManager`.
inline Handle<AudioManager> audio() { return AudioManager::Instance(); }

}  // namespace Common
