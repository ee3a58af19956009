#pragma once

#include <cstdint>

namespace platform {

/// A generator whose sequence depends on its seed alone, on every machine.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  /// low <= result < high; `low` when they are equal. Reversed bounds give high < result <= low.
  int32_t Range(int32_t low, int32_t high);
  /// Between the two, both included.
  float Range(float low, float high);

 private:
  uint64_t state_;
};

/// The run's one random source. Every Range takes exactly one draw.
RandomSource& Random();

}  // namespace platform
