#pragma once

#include <bit>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/engine_types.h"
#include "platform/core/clock.h"
#include "platform/core/enum_names.h"

namespace GuidTool {

/// A new unique id: the Unix time in seconds, "_", and a counter that starts the run at 1.
std::string GUID_STR();

}  // namespace GuidTool

/// Everyday helpers. Main thread only. The namespace goes on in spatial_tools.h (geometry, navigation,
/// clips) and script_uint64.h (64-bit values for the scripts).
namespace MyTools {

using CallBack = Action;

inline std::string GUID() { return GuidTool::GUID_STR(); }

// Chance. A roll takes exactly one draw, whatever its rate.

bool ClacPercentRate(int32_t Rate);
bool ClacThousandthsRate(int32_t Rate);
/// The value raised by `Rate` per mille, in single precision: rounded down for 32 bits, cut towards
/// zero for 64. Values above 2^24 lose their low digits.
int32_t ClacThousandRateValue(int32_t value, int32_t Rate);
int64_t ClacThousandRateValue(int64_t value, int32_t Rate);
/// `num` distinct integers of [min, max), in draw order. Throws when the range has too few.
std::vector<int32_t> CreateRandomNoRepeat(int32_t min, int32_t max, int32_t num);

// Flag sets. A bit index is taken modulo 32.

constexpr bool CheckIntValue(int32_t value, int32_t index) { return (value >> (index & 31) & 1) != 0; }
constexpr int32_t BinNumberBitValue(int32_t num, int32_t index, bool oneValue) {
  const int32_t bit = 1 << (index & 31);
  return oneValue ? num | bit : num & ~bit;
}
constexpr int32_t BitCount(int32_t i) { return std::popcount(static_cast<uint32_t>(i)); }

// Scene objects. Each does nothing for an absent node.

/// Detaches the node and destroys it after `destroyTime` seconds, or with 0 at the end of the frame.
/// With 0 and `IsImmediate` it goes at once.
void Destroy(Handle<Node> go, float destroyTime = 0, bool IsImmediate = false);
/// Either way the node has no children when this returns.
void DestroyChildren(Handle<Node> go, bool IsImmediate = false);
void SetActive(Handle<Node> obj, bool isActive);
/// For the node and all its descendants, inactive ones included.
void SetObjectLayer(Handle<Node> unit, int32_t layer);
void SetObjectLayer(Handle<Node> unit, std::string_view layerStr);

// Time, counted from the Unix epoch.

int32_t GetTimeStamp();
/// The local date and time at `d` seconds. Throws when that is not in the years 1 to 9999.
platform::DateTime ConvertIntDateTime(double d);
double ConvertDateTimeInt(const platform::DateTime& time);

// Texts and numbers.

/// True for one or more CJK ideographs, ASCII letters and digits, and nothing else.
bool checkInput(std::string_view input);
/// Padded in front with "0" to four characters, sign or no sign: -5 gives "00-5".
std::string getFourStrByZero(int32_t num);
/// For num1 < num2 the largest k below `count` with k * (num2 / num1) < num1, or 0 when there is none;
/// count - 1 when the two are equal; otherwise 0.
int32_t GetMoleOfNumber(float num1, float num2, int32_t count);
template <platform::NamedEnum E>
int32_t GetEnumLength() {
  return static_cast<int32_t>(platform::EnumEntries<E>().size());
}

// Walks.

/// Calls `action(index, element)` with a copy of each element. Mind the flag: true walks forward, false
/// backward. The count is taken once, and an index that the list has lost by then is skipped.
template <class List, class Visit>
void ListForEachNoGC(const List& list, Visit&& action, bool IsReverse) {
  const auto count = static_cast<int32_t>(std::size(list));
  for (int32_t step = 0; step < count; ++step) {
    const int32_t index = IsReverse ? step : count - 1 - step;
    if (index >= std::ssize(list)) continue;
    const auto element = list[index];
    action(index, element);
  }
}
template <class Array, class Visit>
void ArrayForEachNoGC(const Array& ary, Visit&& action, bool IsReverse) {
  ListForEachNoGC(ary, action, IsReverse);
}

template <class T>
std::vector<T> Merge(std::vector<T> arr, const std::vector<T>& other) {
  arr.insert(arr.end(), other.begin(), other.end());
  return arr;
}

}  // namespace MyTools
