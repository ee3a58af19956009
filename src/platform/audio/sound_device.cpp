/*
 * Plays clips through OpenAL, either to the speakers or into a loopback device that mixes on
 * request. Both ways of opening go through Adopt, which makes the context current for the calls
 * that follow. A channel is an OpenAL source and shares its clip's buffer with other channels.
 * Starting a sound first clears away released channels that have finished, and then buffers whose
 * clips are gone.
 */
#include "platform/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "platform/core/quiet_errors.h"

namespace platform {
namespace {

// Positions are already relative to the listener, so OpenAL's own listener can stay at the origin.
// A sound without a position is put there too, at distance 0, where it does not fade.
void Configure(ALuint source, const Sounding& sounding) {
  const Vec3 position = sounding.position.value_or(Vec3());
  alSourcef(source, AL_GAIN, sounding.gain);
  alSourcef(source, AL_PITCH, sounding.pitch);
  alSourcei(source, AL_LOOPING, sounding.loop);
  // OpenAL's listener looks along -z.
  alSource3f(source, AL_POSITION, position.x, position.y, -position.z);
  alSourcef(source, AL_REFERENCE_DISTANCE, sounding.fullVolumeDistance);
}

ALint StateOf(ALuint source) {
  // A failed query leaves this value as it is, so a channel that cannot be asked counts as
  // stopped.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

struct SoundDevice::Connection {
  ALCdevice* device;
  bool isRecorder;
  ALCcontext* context = nullptr;
};

std::shared_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
  // The sound libraries complain in many lines while they look for a device; the caller says in one
  // line what matters of it.
  const QuietErrors quiet;
  return Adopt({alcOpenDevice(nullptr), false}, nullptr);
}

std::shared_ptr<SoundDevice> SoundDevice::OpenRecorder(int sampleRate) {
  // Pairs of a key and a value, ended by 0. Stereo floats match the layout of Vec2, so Mix can
  // have frames written straight into its list.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               0};
  return Adopt({alcLoopbackOpenDeviceSOFT(nullptr), true}, attributes);
}

std::shared_ptr<SoundDevice> SoundDevice::Adopt(Connection connection, const int* attributes) {
  if (!connection.device) return nullptr;
  connection.context = alcCreateContext(connection.device, attributes);
  if (!connection.context) {
    // No SoundDevice exists yet whose destructor would close it.
    alcCloseDevice(connection.device);
    return nullptr;
  }
  alcMakeContextCurrent(connection.context);
  return std::shared_ptr<SoundDevice>(new SoundDevice(connection));
}

SoundDevice::SoundDevice(const Connection& connection)
    : connection_(std::make_unique<Connection>(connection)) {}

// The order matters: a buffer cannot be deleted while a source uses it, both need the current
// context, and a context must not be current when it is destroyed. The device closes last because
// the context belongs to it.
SoundDevice::~SoundDevice() {
  for (const Channel channel : released_) Stop(channel);
  for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(connection_->context);
  alcCloseDevice(connection_->device);
}

SoundDevice::Channel SoundDevice::Start(const std::shared_ptr<AudioClip>& clip, float time,
                                        const Sounding& sounding) {
  CollectUnused();
  ALuint source = 0;
  alGenSources(1, &source);
  // OpenAL leaves the name at 0 when it has no source to give, and 0 then tells the caller that no
  // channel was started.
  if (source == 0) return 0;

  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  // Set before the channel plays, so the offset takes effect when playback starts.
  alSourcef(source, AL_SEC_OFFSET, time);
  // Also starts the new channel, unless the pitch is 0; then it waits in its initial state until a
  // later call raises the pitch.
  Adjust(source, sounding);
  return source;
}

void SoundDevice::Adjust(Channel channel, const Sounding& sounding) {
  Configure(channel, sounding);
  const ALint state = StateOf(channel);
  // A stopped channel is left alone, so a sound that has reached its end is not started again by a
  // change of settings.
  if (sounding.pitch > 0 && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel);
  if (sounding.pitch <= 0 && state == AL_PLAYING) alSourcePause(channel);
}

void SoundDevice::Stop(Channel channel) {
  alSourceStop(channel);
  alDeleteSources(1, &channel);
}

// Uploads a clip's samples the first time it is played and finds the same buffer afterwards. The
// entry holds the clip weakly, so this list does not keep it loaded.
uint32_t SoundDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
  // Comparing locked pointers rather than addresses means that the entry of a deleted clip cannot
  // match a new clip at the same address.
  const auto known =
      std::ranges::find_if(buffers_, [&](const Buffer& buffer) { return buffer.clip.lock() == clip; });
  if (known != buffers_.end()) return known->name;

  ALuint name = 0;
  alGenBuffers(1, &name);
  // OpenAL copies the samples, so the buffer stays valid after the clip is gone.
  alBufferData(name, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->Samples().data(),
               static_cast<ALsizei>(clip->Samples().size() * sizeof(int16_t)), clip->SampleRate());
  buffers_.push_back({clip, name});
  return name;
}

// Channels are cleared before buffers, because deleting a finished channel frees its buffer for
// deletion in the same pass.
void SoundDevice::CollectUnused() {
  std::erase_if(released_, [this](Channel channel) {
    // A paused channel counts as over too, since nothing here would resume it once it is released.
    const bool over = StateOf(channel) != AL_PLAYING;
    if (over) Stop(channel);
    return over;
  });
  std::erase_if(buffers_, [](const Buffer& buffer) {
    // Deleting fails while a released channel still plays the buffer; it is tried again next time.
    if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
    // The entry goes only when OpenAL no longer knows the buffer, so a failed deletion keeps the
    // name for another try.
    return !alIsBuffer(buffer.name);
  });
}

std::vector<Vec2> SoundDevice::Mix(int frames) {
  // Only a loopback device can render on request; speakers are fed by OpenAL itself.
  if (!connection_->isRecorder || frames <= 0) return {};
  // One Vec2 holds one frame, so 100 frames take 100 elements and not 200.
  std::vector<Vec2> mix(frames);
  alcRenderSamplesSOFT(connection_->device, mix.data(), frames);
  return mix;
}

}  // namespace platform
