#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/engine_types.h"

/// Clocks and delayed calls for the scripts.
namespace Corvane::Util {

/// A stopwatch: TimeEnd gives the milliseconds since the last TimeStart.
void TimeStart();
std::string TimeEnd();

/// Seconds to the next refresh hour in UTC+8. `hourStr` lists whole hours in ascending order, separated
/// by ",", ";" or "|". The moment is a Unix time, or a UTC+8 text such as "2024-03-01 19:30:00" (with
/// "-" or "/"; the time and its seconds are optional). A malformed text throws.
int32_t GetNextReflushTimeSecond(int64_t curTimesecond, std::string_view hourStr);
int32_t GetNextReflushTimeSecond(std::string_view datastr, std::string_view hourStr);

/// Delayed calls on Common::act. Each answers the call's index.
int32_t DelayToInvokeNoGcDo(Action action, float delaySeconds);
int32_t DelayToInvokeNoGcDoByName(Action action, float delaySeconds, std::string pageName);
inline constexpr auto DelayToInvokeDo = DelayToInvokeNoGcDo;
void RemoveInvokeDo(int32_t index);
void RemoveInvokeDoByName(std::string_view pageName);

}  // namespace Corvane::Util
