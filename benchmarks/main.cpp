/*
 * Runs the one group of benchmarks that the sole argument names and turns the outcome into an exit
 * status: 0 when it ran, 1 when it threw, 2 when the argument is missing or unknown. A missed
 * bound shows only in the printed row and leaves the status at 0.
 */
#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "benchmarks.h"
#include "figures.h"

namespace {

constexpr struct {
  std::string_view name;
  void (*measure)();
} kGroups[] = {
    {"scripts", MeasureScriptCalls}, {"fight", MeasureFightFrames},   {"tables", MeasureTableLoading},
    {"extract", MeasureExtraction},  {"download", MeasureDownload},   {"unpack", MeasureUnpacking},
    {"idle", MeasureIdleHour},       {"visits", MeasureBattleVisits},
};

bool Run(std::string_view argument) {
  if (argument == "--heading") PrintHeading();
  // Neither option matches a group's name, so both must count as known here, or main would answer
  // 2 after printing.
  bool isKnown = argument == "--heading" || argument == "--list";
  for (const auto& group : kGroups) {
    if (argument == "--list") fmt::print("{}\n", group.name);
    if (argument != group.name) continue;
    group.measure();
    isKnown = true;
  }
  return isKnown;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 2 && Run(argv[1])) return 0;
    fmt::print(stderr, "Give --heading, --list, or one of the groups that --list prints.\n");
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} cannot be measured: {}\n", argv[1], error.what());
    return 1;
  }
}
