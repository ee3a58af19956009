/*
 * Registers the audio components, and ties the file extensions .wav and .mixer to the asset types
 * that read them.
 */
#include "platform/audio/audio_components.h"

#include "platform/assets/asset_kind.h"
#include "platform/audio/audio_source.h"

namespace platform {

void RegisterAudioComponents() {
  RegisterComponents<AudioSource, AudioListener>();
  RegisterAssetKind<AudioClip>(".wav");
  RegisterAssetKind<AudioMixer>(".mixer");
}

}  // namespace platform
