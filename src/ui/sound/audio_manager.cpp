/*
 * Fetches clips from one sound bundle, caches them and plays them as looping music or as effects.
 * A play request looks in the cache first: a cached clip is used at once, another when the bundle
 * arrives, in a callback that holds a handle to the service. StartMusic and StartEffect then set
 * up the source, and Route picks its mixer group. Ducking lowers the volume of Background for the
 * length of an effect, then restores the volume that StartMusic last recorded.
 */
#include "ui/sound/audio_manager.h"

#include <algorithm>
#include <array>

#include "foundation/debugger.h"
#include "foundation/delay_to_invoke.h"
#include "platform/assets/built_in.h"
#include "platform/assets/bundle.h"
#include "platform/audio/audio_source.h"
#include "platform/device/stored_settings.h"
#include "platform/text/strings.h"
#include "resources/loaders/resource_manager.h"

using Corvane::ResourceManager;
using platform::AudioClip;
using platform::AudioSource;
namespace StoredSettings = platform::StoredSettings;

namespace {

constexpr char kMusicSetting[] = "isPlayBGM";
constexpr char kEffectSetting[] = "isPlayEffectSound";
constexpr char kSoundFolder[] = "assets/gameres/buildres/sound/";
/// The tracks that go on where they were left.
constexpr std::array<std::string_view, 1> needsaveMusicPathList{"bgm_main"};

Handle<AudioManager> instance;

void StoreSwitch(const char* key, bool on) {
  StoredSettings::SetInt(key, on);
  StoredSettings::Save();
}

// "assets/gameres/buildres/sound/ui/dianji.ogg" becomes "ui/dianji", the form in which sounds are
// asked for. The cut is at the first dot, and a name without one is kept whole.
std::string KeyOfAsset(const std::string& assetName) {
  const std::string key = platform::ReplaceAll(assetName, kSoundFolder, "");
  return key.substr(0, key.find('.'));
}

/// Plain attacks have a volume of their own.
std::string GroupFor(const AudioClip& clip, const std::string& group) {
  // With the group "skills", a clip "hero_attack" goes to "actions", while "hero_fire" stays in
  // "skills".
  return group == "skills" && clip.Name().ends_with("_attack") ? "actions" : group;
}

}  // namespace

Handle<AudioManager> AudioManager::Instance() {
  if (!instance) {
    Node& node = Node::Create("AudioManager");
    node.Add<platform::AudioListener>();
    // OnCreated may run inside this call, before the two sources below exist, so it must not use
    // them.
    instance = node.Add<AudioManager>();
    instance->Background = node.Add<AudioSource>();
    instance->OneShot = node.Add<AudioSource>();
  }
  return instance;
}

void AudioManager::OnCreated() {
  GetNode().KeepAcrossScenes();
  isPlayBGM_ = StoredSettings::GetInt(kMusicSetting, 1) != 0;
  isPlayEffectSound_ = StoredSettings::GetInt(kEffectSetting, 1) != 0;
  if (const auto mixer = platform::BuiltIn::Load<platform::AudioMixer>("GameAudioMixer")) {
    for (const auto& group : mixer->FindGroups("Master")) mixerGroup_dics_[group->Name()] = group;
  }
}

void AudioManager::SetIsPlayBGM(bool on) {
  // Asking for the present state must not start the running track again.
  if (on == isPlayBGM_) return;
  isPlayBGM_ = on;
  if (Background) {
    Background->SetEnabled(on);
    on ? Background->Play() : Background->Stop();
  }
  StoreSwitch(kMusicSetting, on);
}

void AudioManager::SetIsPlayEffectSound(bool on) {
  isPlayEffectSound_ = on;
  StoreSwitch(kEffectSetting, on);
}

bool AudioManager::AnyCaseLess::operator()(std::string_view left, std::string_view right) const {
  const auto lower = [](char c) {
    // Folds ASCII letters only. Bytes of 128 and above compare as unsigned, so the order does not
    // depend on whether char is signed.
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  };
  return std::ranges::lexicographical_compare(left, right, {}, lower, lower);
}

// A clip that has been destroyed counts as missing, so getAudioClip loads it again. The pointer
// leads into the map and holds while the entry stays there.
const AudioManager::Clip* AudioManager::Cached(std::string_view key) const {
  const auto cached = audioClip_Dics_.find(key);
  return cached != audioClip_Dics_.end() && !cached->second->IsDestroyed() ? &cached->second : nullptr;
}

void AudioManager::getAudioClip(const std::string& anyCaseKey, std::function<void(Clip)> action) {
  if (!action) action = [](const Clip&) {};
  if (const Clip* cached = Cached(anyCaseKey)) return action(*cached);

  const auto takeClip = [self = Handle(this), key = platform::ToLower(anyCaseKey),
                         action](const ResourceManager::BundlePtr& bundle) {
    // The actions of the play methods use their own handle without a check, so none may be called
    // once the service is gone.
    if (!self) return;
    // "ui/dianji" is loaded as "dianji". Without a slash, rfind gives npos, which wraps to 0 when
    // 1 is added, and the whole key is the name.
    const Clip clip = bundle ? bundle->Load<AudioClip>(key.substr(key.rfind('/') + 1)) : nullptr;
    if (clip) self->audioClip_Dics_[key] = clip;
    action(clip);
  };
  ResourceManager::Instance().LoadBuddleAsyc(AUDIO_AB_PATH, takeClip);
}

void AudioManager::LoadAllSoundClip(Action action) {
  const auto takeClips = [self = Handle(this), action](const ResourceManager::BundlePtr& bundle) {
    if (self && bundle) {
      for (const std::string& name : bundle->AssetNames()) {
        if (Clip clip = bundle->Load<AudioClip>(name)) self->audioClip_Dics_.emplace(KeyOfAsset(name), clip);
      }
    }
    // Outside the check above, so that the caller hears of the end even when the service is gone.
    if (action) action();
  };
  ResourceManager::Instance().LoadBuddleAsyc(AUDIO_AB_PATH, takeClips);
}

void AudioManager::PlayBackgroundMusic(const std::string& key, const std::string& group, float vol) {
  if (key == last_bgm_name_) return;
  last_bgm_name_ = key;
  // With the music switched off, the track is still loaded and set on the disabled source, ready
  // for SetIsPlayBGM to play.
  if (Background) Background->SetEnabled(isPlayBGM_);
  getAudioClip(key, [self = Handle(this), group, vol](const Clip& clip) {
    if (clip && self->Background) self->StartMusic(*self->Background, clip, group, vol);
  });
}

void AudioManager::TiaoBackGroupVolMusic(float vol) {
  if (Background) Background->SetVolume(vol);
}

void AudioManager::PlayOneShotMusic(const std::string& key, const std::string& group) {
  if (!isPlayEffectSound_) return;
  getAudioClip(key, [self = Handle(this), group](const Clip& clip) {
    if (clip && self->OneShot)
      self->StartEffect(*self->OneShot, clip, group, kOneShot, self->AudioEffectVolume_);
  });
}

void AudioManager::PlayOneShotMusic(const std::string& path, const std::string& group, float duckVol,
                                    float vol) {
  if (!isPlayEffectSound_) return;
  // Stays in force for later effects too, those of PlayMountMusic included. It is set before the
  // call below because a cached clip plays inside it.
  AudioEffectVolume_ = vol;
  PlayOneShotMusic(path, group);
  Duck(path, duckVol);
}

AudioManager::Source AudioManager::PlayMountMusic(Handle<Node> node, const std::string& path,
                                                  const std::string& group, float duckVol) {
  if (!isPlayEffectSound_ || !node) return {};
  const Source source = node->GetOrAdd<AudioSource>();
  PlayMuisc(path, source, group, kOneShot, AudioEffectVolume_);
  Duck(path, duckVol);
  return source;
}

void AudioManager::PlayMuisc(const std::string& path, Source source, const std::string& group, int32_t type,
                             float vol) {
  if (!(type == kMusic ? isPlayBGM_ : isPlayEffectSound_)) return;
  // A cached clip plays at once, without keeping the request for later: skills play sounds in fight frames,
  // which should not allocate.
  if (const Clip* cached = Cached(path)) return PlayClip(*cached, path, source, group, type, vol);
  getAudioClip(path, [=, self = Handle(this)](const Clip& clip) {
    self->PlayClip(clip, path, source, group, type, vol);
  });
}

void AudioManager::PlayClip(const Clip& clip, const std::string& path, Source source,
                            const std::string& group, int32_t type, float vol) {
  if (!clip) return Debugger::LogError("声音加载失败：" + path);
  if (!source) return;
  if (type == kMusic) return StartMusic(*source, clip, GroupFor(*clip, group), vol);
  StartEffect(*source, clip, GroupFor(*clip, group), type, vol);
}

void AudioManager::stopMusic(Source source) {
  if (!source) return;
  source->Stop();
  source->SetClip(nullptr);
}

void AudioManager::StartMusic(AudioSource& source, const Clip& clip, const std::string& group, float vol) {
  // The position has to be read before the clip is cleared. Leave "bgm_main" at 42.5 seconds for
  // another track, and its next start sets the time to 42.5; tracks outside the list start at 0.
  if (const Clip& old = source.Clip(); old && std::ranges::count(needsaveMusicPathList, old->Name())) {
    saveTime_dics_[old->Name()] = source.Time();
  }
  const auto saved = saveTime_dics_.find(clip->Name());
  // Also when it is the same clip: the time set below must be where it starts, not a jump before a restart.
  source.SetClip(nullptr);
  source.SetClip(clip);
  source.SetTime(saved == saveTime_dics_.end() ? 0 : saved->second);
  source.SetLooping(true);
  source.SetVolume(vol);
  AudioBGVolume_ = vol;
  Route(source, group);
  if (source.IsEnabled()) source.Play();
}

void AudioManager::StartEffect(AudioSource& source, const Clip& clip, const std::string& group, int32_t type,
                               float vol) {
  // The switch may have changed while the clip was on its way.
  if (!isPlayEffectSound_) return;
  Route(source, group);
  if (type == kOneShot) return source.PlayOneShot(clip, vol);
  source.Stop();
  source.SetLooping(false);
  source.SetVolume(vol);
  source.SetClip(clip);
  source.Play();
}

void AudioManager::Route(AudioSource& source, const std::string& group) const {
  if (const auto found = mixerGroup_dics_.find(group); found != mixerGroup_dics_.end()) {
    source.SetGroup(found->second);
  }
}

void AudioManager::Duck(const std::string& path, float duckVol) {
  // The negated test also turns NaN away.
  if (!(duckVol > 0)) return;
  TiaoBackGroupVolMusic(duckVol);
  // Reads AudioBGVolume_ when it runs, so a track started in the meantime keeps its own volume.
  // Music at 0.8, ducked to 0.3 for an effect of 2 seconds, is back at 0.8 when 2 seconds have
  // passed since the clip was there.
  const auto restore = [self = Handle(this)] {
    if (self) self->TiaoBackGroupVolMusic(self->AudioBGVolume_);
  };
  getAudioClip(path, [restore](const Clip& clip) {
    // Without a clip there is no length to wait for, so the volume returns at once.
    if (!clip) return restore();
    Common::act->DelayToInvokeNoGcDo(restore, clip->Length());
  });
}
