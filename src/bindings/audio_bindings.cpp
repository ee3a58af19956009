/*
 * Opens sound to Lua: clips, mixer groups, sources placed in the scene, and a free function that
 * plays a clip at a position. Volumes that a script leaves out count as 1.
 */
#include "bindings/bindings.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/lua/binder.h"

using namespace platform;

void BindAudio(lua::State& lua) {
  using Clip = std::shared_ptr<AudioClip>;
  using Volume = std::optional<float>;

  lua.Class<AudioClip>("AudioClip")
      .Property("length", &AudioClip::Length)
      .Property("channels", &AudioClip::Channels)
      .Property("sampleRate", &AudioClip::SampleRate);

  // A group's path is fixed for scripts, while its volume can be set; AudioMixer.FindGroups is the
  // way to look groups up.
  lua.Class<AudioGroup>("AudioGroup")
      .Property("path", &AudioGroup::Path)
      .Property("volume", &AudioGroup::Volume, &AudioGroup::SetVolume);

  lua.Class<AudioMixer>("AudioMixer").Method("FindGroups", &AudioMixer::FindGroups);

  // Play takes no clip, so the script sets `clip` first; PlayOneShot takes its clip as an
  // argument. Its wrapper exists for the optional volume: PlayOneShot(clip) passes 1,
  // PlayOneShot(clip, 0.5) passes 0.5.
  lua.Class<AudioSource>("AudioSource")
      .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
      .Method("Play", &AudioSource::Play)
      .Method("PlayOneShot", [](AudioSource& source, Clip clip,
                                Volume volume) { source.PlayOneShot(clip, volume.value_or(1)); })
      .Method("Stop", &AudioSource::Stop)
      .Property("isPlaying", &AudioSource::IsPlaying)
      .Property("time", &AudioSource::Time, &AudioSource::SetTime)
      .Property("loop", &AudioSource::IsLooping, &AudioSource::SetLooping)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
      .Property("spatial", &AudioSource::IsSpatial, &AudioSource::SetSpatial)
      .Property("group", &AudioSource::Group, &AudioSource::SetGroup);

  lua.Class<AudioListener>("AudioListener");

  // Needs no AudioSource from the script, only a clip and a position.
  lua.Namespace("Audio").Function("PlayAt", [](Clip clip, Vec3 position, Volume volume) {
    Audio::PlayAt(clip, position, volume.value_or(1));
  });
}
