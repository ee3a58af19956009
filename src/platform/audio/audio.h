#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class AudioClip;

/// The run's sound output. Until one is opened, everything plays unheard. A run opens only one: after
/// that, opening changes nothing and answers true.
namespace Audio {

inline constexpr int kRecordingRate = 44100;

/// Opens the machine's sound device. Without one, that is reported once and the answer is false.
bool OpenDevice();
/// Opens an output that mixes only when Record asks.
bool OpenRecorder();
/// The next stretch of the mix, as (left, right) at kRecordingRate. Empty without a recorder.
std::vector<Vec2> Record(float seconds);

/// Plays a clip once at a world position, from a node that goes away afterwards. Nothing for null.
void PlayAt(std::shared_ptr<AudioClip> clip, Vec3 position, float volume = 1);

}  // namespace Audio
}  // namespace platform
