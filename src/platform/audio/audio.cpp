/*
 * Opens the run's one sound output, pulls recorded sound from it, and plays sounds that need no
 * source of their own. Speakers and recorder share the device slot in AudioWorld, so whichever
 * opens first stays.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_world.h"
#include "platform/core/numbers.h"
#include "platform/core/per_run.h"
#include "platform/scene/node.h"

namespace platform::Audio {
namespace {

Routine DestroyWhenSilent(Handle<AudioSource> source) {
  while (source->IsPlaying()) co_await NextFrame{};
  source->GetNode().Destroy();
}

}  // namespace

bool OpenDevice() {
  auto& device = PerRun<AudioWorld>().device;
  // A failed attempt leaves the slot null, so a later call tries again.
  if (!device) device = SoundDevice::OpenSpeakers();
  if (!device) Log::WarningOnce("there is no sound device, so the game plays without sound");
  return device != nullptr;
}

bool OpenRecorder() {
  auto& device = PerRun<AudioWorld>().device;
  if (!device) device = SoundDevice::OpenRecorder(kRecordingRate);
  return device != nullptr;
}

std::vector<Vec2> Record(float seconds) {
  const auto& device = PerRun<AudioWorld>().device;
  if (!device) return {};
  // Half a second asks for 22050 frames. A device opened for speakers answers with an empty list.
  return device->Mix(RoundToInt(seconds * kRecordingRate));
}

void PlayAt(std::shared_ptr<AudioClip> clip, Vec3 position, float volume) {
  if (!clip) return;
  Node& node = Node::Create("Sound " + clip->Name());
  node.SetPosition(position);
  AudioSource& source = node.Add<AudioSource>();
  // Set before the sound starts, because a source that is not spatial ignores its node's position.
  source.SetSpatial(true);
  source.PlayOneShot(std::move(clip), volume);
  // Started after the sound, since a source with nothing playing counts as silent and its node
  // would be destroyed.
  source.StartRoutine(DestroyWhenSilent(source));
}

}  // namespace platform::Audio
