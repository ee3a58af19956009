/*
 * Reads a clock before and after a piece of work, reduces repeated readings to a percentile and
 * prints each result as one row of a table. A failed expectation throws and so ends the
 * measurement, while a missed bound is only marked in its row and lets the run go on.
 */
#include "figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace {

// The heading and the rows share these widths, which keeps them aligned. A longer text is not cut
// but pushes the rest of its row to the right.
constexpr char kColumns[] = "{:<44}{:<22}{:<36}{:<10}{}\n";

double TimeOn(clockid_t clock, const Work& work) {
  timespec start, end;
  clock_gettime(clock, &start);
  work();
  clock_gettime(clock, &end);
  // The nanosecond part may be negative, and the sum is still right: from 1.9 s to 2.1 s it is 1 -
  // 0.8 = 0.2 s.
  return static_cast<double>(end.tv_sec - start.tv_sec) +
         static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9;
}

}  // namespace

double ProcessorTime(const Work& work) { return TimeOn(CLOCK_THREAD_CPUTIME_ID, work); }

double ElapsedTime(const Work& work) { return TimeOn(CLOCK_MONOTONIC, work); }

void Shell(const std::string& command) { Require(std::system(command.c_str()) == 0, command + " succeeds"); }

void Require(bool condition, std::string_view expectation) {
  if (!condition) throw std::runtime_error(fmt::format("expected that {}", expectation));
}

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  // The index rounds down: 21 values at 50 percent give index 10, the middle one. An empty list or
  // 100 percent lies past the end, where at() throws.
  return values.at(values.size() * percent / 100);
}

Comparison Compare(int rounds, const Trial& ours, const Trial& yardstick) {
  std::vector<double> times, yardsticks;
  for (int round = 0; round < rounds; ++round) {
    times.push_back(ours());
    yardsticks.push_back(yardstick());
  }
  return {Percentile(times, 50), Percentile(yardsticks, 50)};
}

std::string TimeText(double seconds) {
  if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
  if (seconds < 1e-3) return fmt::format("{:.0f} us", seconds * 1e6);
  return fmt::format("{:.1f} ms", seconds * 1e3);
}

void PrintHeading() { fmt::print(kColumns, "work", "figure", "yardstick", "bound", ""); }

void PrintRow(std::string_view work, std::string_view figure, std::string_view yardstick,
              std::string_view bound, bool isMet) {
  fmt::print(kColumns, work, figure, yardstick, bound, isMet ? "met" : "MISSED");
}

void PrintRatio(std::string_view work, Comparison times, std::string_view yardstick, double factor) {
  const double ratio = times.time / times.yardstick;
  PrintRow(work, fmt::format("{} = {:.2f} x", TimeText(times.time), ratio),
           fmt::format("{} {}", TimeText(times.yardstick), yardstick), fmt::format("{} x", factor),
           ratio <= factor);
}
