/*
 * Converts floating-point values to integers and text to numbers, with a defined result for every
 * input. The integer functions round as doubles first and then share one saturating cast, while
 * ParseNumber trims the text before std::from_chars reads it.
 */
#include "platform/core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

template <class T>
T Saturate(double value) {
  using Limits = std::numeric_limits<T>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  // As a double the largest int64_t rounds up to 2^63, which the cast could not hold, so equality
  // has to saturate too.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<T>(value);
}

}  // namespace

int32_t ToInt32(double value) { return Saturate<int32_t>(value); }
int64_t ToInt64(double value) { return Saturate<int64_t>(value); }
int32_t FloorToInt(double value) { return ToInt32(std::floor(value)); }
int32_t CeilToInt(double value) { return ToInt32(std::ceil(value)); }
int32_t RoundToInt(double value) { return ToInt32(std::nearbyint(value)); }

int32_t SaturateToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  // For blank text both searches give npos: min cuts the whole text here, and npos + 1 wraps to 0
  // below.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // from_chars takes no plus sign. "+-5" keeps its plus and so fails, instead of passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template std::optional<int32_t> ParseNumber(std::string_view);
template std::optional<uint32_t> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<uint64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

}  // namespace platform
