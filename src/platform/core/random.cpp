/*
 * Draws random numbers from a 64-bit counter, with both Range functions scaling one result of
 * Next().
 */
#include "platform/core/random.h"

#include "platform/core/per_run.h"

namespace platform {

// A counter scrambled by two multiply-and-fold rounds: every seed, 0 included, is a good one.
uint64_t RandomSource::Next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int32_t RandomSource::Range(int32_t low, int32_t high) {
  const int64_t span = int64_t{high} - low;
  // Drawn before the test for equal bounds, so the sequence advances there too. The shift keeps
  // the signed value from being negative.
  const auto draw = static_cast<int64_t>(Next() >> 1);
  if (span == 0) return low;
  // Range(5, 2) has a span of -3, so it gives 5, 4 or 3.
  return static_cast<int32_t>(span > 0 ? low + draw % span : low - draw % -span);
}

float RandomSource::Range(float low, float high) {
  constexpr uint32_t kLargest = (1 << 24) - 1;
  const double share = static_cast<double>(Next() >> 40) / kLargest;
  return static_cast<float>(low + (double{high} - low) * share);
}

RandomSource& Random() { return PerRun<RandomSource>(); }

}  // namespace platform
