#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/rules/unit/attributes.h"
#include "platform/core/numbers.h"

/// The arithmetic that the battle's formulas share. Each function is defined for every input.
namespace BattleMath {

inline constexpr float kPerMille = 0.001f;
inline constexpr float kPerCent = 0.01f;

/// A table value at a level: value + growth x (level - 1), in wrapping 32-bit arithmetic.
constexpr int32_t AtLevel(int32_t value, int32_t growth, int32_t level) {
  return platform::WrapAdd(value, platform::WrapMultiply(growth, platform::WrapSubtract(level, 1)));
}

/// HP amounts stop at the ends of their range, so a huge heal never reads as a loss.
constexpr int64_t AddHp(int64_t a, int64_t b) {
  using Limits = std::numeric_limits<int64_t>;
  if (b > 0 && a > Limits::max() - b) return Limits::max();
  if (b < 0 && a < Limits::min() - b) return Limits::min();
  return a + b;
}

constexpr int64_t SubtractHp(int64_t a, int64_t b) {
  return b == std::numeric_limits<int64_t>::min() ? AddHp(AddHp(a, 1), -(b + 1)) : AddHp(a, -b);
}

constexpr int64_t UpdatedHp(int64_t current, int64_t value, AttrUpdateType updateType) {
  if (updateType == AttrUpdateType::INC) return AddHp(current, value);
  return updateType == AttrUpdateType::REDUCE ? SubtractHp(current, value) : value;
}

/// The same for an amount, such as shield points, that a reduction can only use up.
constexpr int64_t UpdatedStock(int64_t current, int64_t value, AttrUpdateType updateType) {
  const int64_t updated = UpdatedHp(current, value, updateType);
  return updateType == AttrUpdateType::REDUCE ? std::max<int64_t>(updated, 0) : updated;
}

/// part / whole in single precision; 0 for a whole of 0.
constexpr float Fraction(int64_t part, int64_t whole) {
  return whole == 0 ? 0.f : static_cast<float>(part) / static_cast<float>(whole);
}

/// The same in whole per cent, rounded down.
inline int32_t Percent(int64_t part, int64_t whole) {
  return platform::FloorToInt(Fraction(part, whole) * 100.f);
}

constexpr float Seconds(int32_t milliseconds) { return static_cast<float>(milliseconds) * kPerMille; }

}  // namespace BattleMath
