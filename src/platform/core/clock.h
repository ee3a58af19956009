#pragma once

#include <cstdint>

namespace platform {

struct DateTime {
  int year, month, day, hour, minute, second, millisecond;

  /// 1..12.
  int Hour12() const { return (hour + 11) % 12 + 1; }
};

/// Frame time, in seconds. It moves only when a frame runs, so equal frames give equal times.
namespace Clock {

inline constexpr float kFixedStep = 0.02f;

/// The frame's length times the scale; kFixedStep during a fixed step.
float Delta();
float UnscaledDelta();
/// Sum of the scaled frame lengths.
double Time();
/// Sum of the unscaled frame lengths: "real time since start".
double RealTime();
/// 0 before the first frame.
int64_t Frame();

float Scale();
void SetScale(float scale);

/// The wall clock; any thread.
DateTime LocalTime();
/// The local calendar time of a moment in milliseconds since 1970, also before it.
DateTime LocalTimeAt(int64_t unixMilliseconds);
int64_t UnixMilliseconds();
/// A steady reading for stopwatches and network time-outs; any thread.
double MonotonicSeconds();

/// For the engine's frame loop.
void BeginFrame(float seconds);
/// Enters the next fixed step that is due, or leaves the fixed steps and answers false.
bool NextFixedStep();

}  // namespace Clock
}  // namespace platform
