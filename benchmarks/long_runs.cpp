// The memory of the whole process while the sample is played for a long time.

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "benchmarks.h"
#include "figures.h"
#include "platform/core/files.h"
#include "playthrough.h"

namespace {

constexpr int kSecond = 60;
constexpr int kMinute = 60 * kSecond;
constexpr double kMiB = 1024 * 1024;

/// A figure of the kernel's about this process, in MiB.
double ProcessStatus(std::string_view name) {
  const std::string status = platform::Files::Read("/proc/self/status").value();
  return std::stod(status.substr(status.find(name) + name.size())) / 1024;
}

/// In MiB. A leak can hide in resident memory that start-up has freed, and fragmentation shows in nothing
/// else, so both views are taken. Only anonymous pages count as resident: the program's own files are paged
/// out and in again as the rest of the machine needs the page cache, which is no growth of ours.
struct Memory {
  static Memory Of(Playthrough& game) {
    const double scripts = game.Call("LiveBytes").AsNumber();
    const auto heap = mallinfo2();
    return {ProcessStatus("RssAnon:"), (static_cast<double>(heap.uordblks + heap.hblkhd) + scripts) / kMiB};
  }

  double resident = 0;
  double inUse = 0;
};

void PrintMemory(std::string_view work, Memory warm, Memory end) {
  const double peak = ProcessStatus("VmHWM:");
  PrintRow(fmt::format("{}: peak", work), fmt::format("{:.1f} MiB", peak), "", "80 MiB", peak <= 80);
  const double growth = std::max(end.resident - warm.resident, end.inUse - warm.inUse);
  PrintRow(fmt::format("{}: growth", work), fmt::format("{:.2f} MiB", growth),
           fmt::format("{:.1f} MiB anonymous after warm-up", warm.resident), "1 MiB", growth < 1);
}

/// Story and defence in turn. Each is left in mid-fight, for the home page and its idle battle.
void VisitBattles(Playthrough& game, int count) {
  for (int i = 0; i < count; ++i) {
    game.Call("Enter", {i % 2 ? "defence" : "story"});
    game.AwaitFight();
    game.Call("CastSkillsAutomatically");
    game.RunFrames(5 * kSecond);
    game.Call("Enter", {"idle"});
    game.AwaitFight();
  }
}

void PlayIdleMinute(Playthrough& game) {
  const double coins = game.Call("Coins").AsNumber();
  game.RunFrames(kMinute);
  Require(game.Call("Coins").AsNumber() > coins, "a wave is beaten every minute");
}

/// The script collector starts its first cycle by itself only once the heap has grown to twice what is
/// live, which idling takes about half an hour to reach; until then the heap is still finding its size.
void AwaitFirstCollection(Playthrough& game) {
  double heap = game.Call("HeapBytes").AsNumber();
  for (int minute = 0; minute < 120; ++minute) {
    PlayIdleMinute(game);
    if (const double now = game.Call("HeapBytes").AsNumber(); now < std::exchange(heap, now)) return;
  }
  Require(false, "the script collector runs within two hours");
}

}  // namespace

void MeasureIdleHour() {
  Playthrough game(SAMPLE_PACKAGE);
  game.ReachHomePage();
  game.RunFrames(5 * kMinute);
  AwaitFirstCollection(game);
  const Memory warm = Memory::Of(game);
  for (int minute = 0; minute < 60; ++minute) PlayIdleMinute(game);
  PrintMemory("an hour of idle battle", warm, Memory::Of(game));
  game.Finish();
}

void MeasureBattleVisits() {
  Playthrough game(SAMPLE_PACKAGE);
  game.ReachHomePage();
  VisitBattles(game, 20);
  const Memory warm = Memory::Of(game);
  VisitBattles(game, 200);
  PrintMemory("200 battles entered and left", warm, Memory::Of(game));
  game.Finish();
}
