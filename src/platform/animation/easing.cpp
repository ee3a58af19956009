#include "platform/animation/easing.h"

#include <cmath>

#include "platform/core/math.h"

namespace platform {
namespace {

float Cube(float value) { return value * value * value; }

/// A ball that falls onto 1 and bounces three times, each bounce half as long as the one before.
float Bounce(float t) {
  float x = t * 2.75f;
  if (x < 1) return x * x;
  x -= 1;
  float duration = 1;
  while (x > duration && duration > 0.25f) {
    x -= duration;
    duration /= 2;
  }
  return 1 - x * (duration - x);
}

}  // namespace

float Ease(Easing easing, float progress) {
  if (!(progress > 0)) return 0;
  if (progress >= 1) return 1;
  switch (easing) {
    case Easing::Linear: break;
    case Easing::EaseIn: return 1 - std::cos(progress * kPi / 2);
    case Easing::EaseOut: return std::sin(progress * kPi / 2);
    case Easing::EaseInOut: return (1 - std::cos(progress * kPi)) / 2;
    case Easing::BounceIn: return 1 - Bounce(1 - progress);
    case Easing::BounceOut: return Bounce(progress);
    case Easing::EaseInOutCubic: return progress < 0.5f ? 4 * Cube(progress) : 1 - 4 * Cube(1 - progress);
  }
  return progress;
}

}  // namespace platform
