#pragma once

#include <optional>
#include <vector>

namespace platform {

class Json;
class Linker;

/// A value over time, given by keys. Before the first key and after the last it keeps their values.
/// As a field it is a list of keys, each [time, value], [time, value, slope] or
/// [time, value, slope in, slope out].
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// Value per second. Without one, the curve points straight at the neighbouring key.
    std::optional<float> slopeIn, slopeOut;
  };

  Curve() = default;
  /// The keys are put in order of time; two at the same time make a jump.
  explicit Curve(std::vector<Key> keys);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  /// Rounded through the keys without swinging past them, and flat at both ends.
  static Curve Smooth(std::vector<Key> keys);

  /// 0 without keys.
  float Evaluate(float time) const;
  bool IsEmpty() const { return keys_.empty(); }
  /// The time of the last key; 0 without keys.
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Key> keys_;
};

void ReadField(Curve& field, const Json& json, Linker&);

}  // namespace platform
