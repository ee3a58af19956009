/*
 * Measures elapsed time, finds the wait until the next refresh hour and passes delayed calls on to
 * Common::act. Both refresh functions first reduce their moment to a second of the day in UTC+8,
 * and SecondsToNextHour does the rest.
 */
#include "bridge/util/times.h"

#include <fmt/core.h>

#include <chrono>

#include "foundation/common.h"
#include "foundation/delay_to_invoke.h"
#include "platform/core/clock.h"
#include "platform/core/numbers.h"
#include "platform/core/per_run.h"
#include "platform/text/regex.h"
#include "platform/text/strings.h"

namespace Corvane::Util {
namespace {

using namespace platform;

constexpr int64_t kHour = 3600, kDay = 24 * kHour, kServerZone = 8 * kHour;

// One stopwatch for all callers: a second TimeStart discards the first.
int64_t t_start = 0;
const ResetEachRun reset(t_start);

std::vector<int64_t> ParseHours(std::string_view hourStr) {
  // "9;12|18" becomes "9,12,18", so one split handles all three separators.
  const std::string list = ReplaceAll(ReplaceAll(hourStr, ";", ","), "|", ",");
  std::vector<int64_t> hours;
  for (const std::string_view entry : Split(list, ',')) {
    const auto hour = ParseNumber<int32_t>(entry);
    if (!hour) throw std::invalid_argument(fmt::format("\"{}\" is not a whole hour", entry));
    hours.push_back(*hour);
  }
  return hours;
}

int64_t ParseSecondOfDay(std::string_view text) {
  static const Regex form(
      R"(^([0-9]{4})[-/]([0-9]{1,2})[-/]([0-9]{1,2})(?:[ T]+([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?)?$)");
  if (const auto match = form.Find(Trim(text))) {
    const auto part = [&](size_t group) {
      // A group can be missing from the list or be there without a value. Both count as 0, so a
      // date alone means midnight.
      return group < match->groups.size() ? *ParseNumber<int32_t>(match->groups[group].value_or("0")) : 0;
    };
    // The date is only validated, which rejects 2024-02-30; the result depends on the time alone.
    const bool isDate = (std::chrono::year(part(1)) / part(2) / part(3)).ok();
    if (isDate && part(4) < 24 && part(5) < 60 && part(6) < 60)
      return part(4) * kHour + part(5) * 60 + part(6);
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not a date and time", text));
}

int32_t SecondsToNextHour(int64_t secondOfDay, std::string_view hourStr) {
  const std::vector<int64_t> hours = ParseHours(hourStr);
  // The hour must be strictly later. With "9,12,18", 12:00:00 waits for 18. At 19:30 none is left,
  // so the target is 9 + 24 = 33, and 118800 - 70200 gives 48600 seconds.
  const auto next = std::ranges::find_if(hours, [&](int64_t hour) { return hour > secondOfDay / kHour; });
  const int64_t target = next != hours.end() ? *next : hours.front() + 24;
  return SaturateToInt32(target * kHour - secondOfDay);
}

}  // namespace

void TimeStart() { t_start = Clock::UnixMilliseconds(); }
std::string TimeEnd() { return std::to_string(Clock::UnixMilliseconds() - t_start); }

int32_t GetNextReflushTimeSecond(int64_t curTimesecond, std::string_view hourStr) {
  // Adding a day keeps the sum positive for times before 1970, whose remainder is negative. Time 0
  // gives 28800, which is 8:00.
  return SecondsToNextHour((curTimesecond % kDay + kDay + kServerZone) % kDay, hourStr);
}

int32_t GetNextReflushTimeSecond(std::string_view datastr, std::string_view hourStr) {
  // The text is already in UTC+8, so no zone offset is added.
  return SecondsToNextHour(ParseSecondOfDay(datastr), hourStr);
}

int32_t DelayToInvokeNoGcDo(Action action, float delaySeconds) {
  return DelayToInvokeNoGcDoByName(std::move(action), delaySeconds, {});
}

int32_t DelayToInvokeNoGcDoByName(Action action, float delaySeconds, std::string pageName) {
  return Common::act->DelayToInvokeNoGcDo(std::move(action), delaySeconds, std::move(pageName));
}

void RemoveInvokeDo(int32_t index) { Common::act->RemoveDEvent(index); }
void RemoveInvokeDoByName(std::string_view pageName) { Common::act->RemoveDEventByName(pageName); }

}  // namespace Corvane::Util
