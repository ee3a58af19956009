#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Arithmetic that is defined for every input, and number texts that ignore the locale.
namespace platform {

/// Float to integer: saturating, and NaN gives 0. The first two cut towards zero.
int32_t ToInt32(double value);
int64_t ToInt64(double value);
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);
/// Halves go to the even neighbour.
int32_t RoundToInt(double value);

int32_t SaturateToInt32(int64_t value);

/// Two's-complement arithmetic, for 32- and 64-bit values.
template <class T>
constexpr T WrapAdd(T a, T b) {
  return static_cast<T>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
template <class T>
constexpr T WrapSubtract(T a, T b) {
  return static_cast<T>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
template <class T>
constexpr T WrapMultiply(T a, T b) {
  return static_cast<T>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

/// The whole text as a decimal number with an optional sign and optional blanks around it. None for
/// anything else, and for a value that is not finite or does not fit. T is an integer of 32 or 64
/// bits, float or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

}  // namespace platform
