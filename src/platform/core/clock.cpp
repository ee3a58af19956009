/*
 * Keeps the frame's times in one record, which BeginFrame moves on and NextFixedStep then follows
 * in steps of kFixedStep. NextFixedStep is to be called until it answers false, because that last
 * answer clears inFixedStep and lets Delta give the frame's length again. The wall clock and the
 * monotonic reading do not touch the record.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/core/per_run.h"

namespace platform::Clock {
namespace {

/// A longer frame (a stall, a return from the background) counts as this long in scaled time.
constexpr float kLongestFrame = 1.f / 3;
constexpr float kLargestScale = 100;

struct FrameTime {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double time = 0;
  double realTime = 0;
  int64_t frame = 0;
  int64_t fixedSteps = 0;
  bool inFixedStep = false;
};

FrameTime now;
const ResetEachRun reset(now);

}  // namespace

float Delta() { return now.inFixedStep ? kFixedStep : now.delta; }
float UnscaledDelta() { return now.unscaledDelta; }
double Time() { return now.time; }
double RealTime() { return now.realTime; }
int64_t Frame() { return now.frame; }
float Scale() { return now.scale; }
// NaN fails the comparison as well, so it gives 0 just as a negative scale does.
void SetScale(float scale) { now.scale = scale > 0 ? std::min(scale, kLargestScale) : 0; }

DateTime LocalTime() { return LocalTimeAt(UnixMilliseconds()); }

DateTime LocalTimeAt(int64_t unixMilliseconds) {
  // Floored, so that a moment before 1970 keeps its milliseconds between 0 and 999.
  const int64_t rest = (unixMilliseconds % 1000 + 1000) % 1000;
  // For -1 the rest is 999 and the second is (-1 - 999) / 1000 = -1, a division without remainder.
  const std::time_t seconds = (unixMilliseconds - rest) / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,         local.tm_hour,
          local.tm_min,         local.tm_sec,     static_cast<int>(rest)};
}

int64_t UnixMilliseconds() {
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BeginFrame(float seconds) {
  now.unscaledDelta = seconds;
  // The cap comes before the scale: a stall of 2 seconds at scale 2 adds 2/3 of a second.
  now.delta = std::min(seconds, kLongestFrame) * now.scale;
  now.realTime += now.unscaledDelta;
  now.time += now.delta;
  ++now.frame;
}

bool NextFixedStep() {
  // Multiplying a step count avoids the error that summing 0.02 would build up. From a fresh
  // start, a time of 0.05 allows two steps, and the remaining 0.01 waits for later frames.
  now.inFixedStep = static_cast<double>(now.fixedSteps + 1) * kFixedStep <= now.time;
  now.fixedSteps += now.inFixedStep;
  return now.inFixedStep;
}

}  // namespace platform::Clock
