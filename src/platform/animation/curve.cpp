/*
 * Reads, sorts and evaluates keyed curves. The constructor puts the keys in order of time, which
 * the binary search in Evaluate and the neighbour slopes in Smooth depend on. Between two keys the
 * curve is a cubic shaped by the slope out of the first and into the second.
 */
#include "platform/animation/curve.h"

#include <algorithm>

#include "platform/scene/fields.h"

namespace platform {
namespace {

float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
  return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

Curve::Key ReadKey(const Json& json, Linker& linker) {
  std::vector<float> numbers;
  ReadField(numbers, json, linker);
  if (numbers.size() < 2 || numbers.size() > 4) json.Reject("a time, a value and at most two slopes");
  if (numbers.size() == 2) return {numbers[0], numbers[1]};
  return {numbers[0], numbers[1], numbers[2], numbers.back()};
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stable, so that two keys at the same time keep their given order, which sets the direction of
  // the jump.
  std::ranges::stable_sort(keys_, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Smooth(std::vector<Key> keys) {
  Curve curve(std::move(keys));
  std::vector<Key>& all = curve.keys_;
  for (size_t i = 0; i < all.size(); ++i) {
    // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5; at a peak, where the signs differ, the key is
    // flat.
    const float before = i > 0 ? SlopeBetween(all[i - 1], all[i]) : 0;
    const float after = i + 1 < all.size() ? SlopeBetween(all[i], all[i + 1]) : 0;
    // The harmonic mean is at most twice the gentler slope, which keeps each stretch between its keys.
    all[i].slopeIn = all[i].slopeOut = before * after > 0 ? 2 * before * after / (before + after) : 0;
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The first key later than time, so at a jump the last key applies, and span below is above 0.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;

  const Key &a = next[-1], &b = *next;
  const float span = b.time - a.time, rise = b.value - a.value, t = (time - a.time) / span;
  // A cubic, written as the straight line plus what each slope adds to it.
  const float bendOut = a.slopeOut ? *a.slopeOut * span - rise : 0;
  const float bendIn = b.slopeIn ? *b.slopeIn * span - rise : 0;
  // From 0 to 1 in one second with both slopes 0, each bend is -1, and t = 0.25 gives 0.15625
  // rather than 0.25.
  return a.value + rise * t + t * (1 - t) * (bendOut * (1 - t) - bendIn * t);
}

void ReadField(Curve& field, const Json& json, Linker& linker) {
  std::vector<Curve::Key> keys;
  for (const Json& key : json.AsList()) keys.push_back(ReadKey(key, linker));
  field = Curve(std::move(keys));
}

}  // namespace platform
