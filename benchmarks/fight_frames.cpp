// Whole frames of the host during a story battle of the sample, with its page, pets and commander skills.

#include <fmt/core.h>

#include <cmath>

#include "battle/flow/battle_manager.h"
#include "battle/rules/report/fight_report_builder.h"
#include "benchmarks.h"
#include "figures.h"
#include "playthrough.h"
#include "support/config/config_builder.h"
#include "support/platform/allocations.h"

using namespace platform;

namespace {

constexpr int kTeamSize = 5;
constexpr int kMinute = 60 * 60;
constexpr double kFrameSeconds = 1.0 / 60;

/// Ranks of ten that fill from the middle, the first one `front` from the centre and the others behind it.
ConfigBuilder::Points Ranks(int count, float front) {
  constexpr float kGap = 2;
  ConfigBuilder::Points points;
  for (int i = 0; i < count; ++i) {
    const auto file = static_cast<float>((i % 10 + 1) / 2 * (i % 2 ? 1 : -1));
    points.push_back({file * kGap, 0, front + std::copysign(static_cast<float>(i / 10) * kGap, front)});
  }
  return points;
}

/// A game in the fight of `teams` times five heroes against twice as many monsters.
class LongFight {
 public:
  explicit LongFight(int teams) : heroes_(teams * kTeamSize) {
    const std::string wave = ConfigBuilder::Wave(Ranks(heroes_, -3), Ranks(2 * heroes_, 3));
    PackSample(package_.Path(),
               {{"config/maps/map_story.txt", ConfigBuilder::Map(Ranks(heroes_, -5), {wave})}});
    game_.emplace(package_.Path());
    game_->ReachHomePage();
    game_->Call("EnterLongFight", {teams});
    game_->AwaitFight();
    game_->Call("CastSkillsAutomatically");
  }

  void RunFrame() { game_->RunFrame(); }

  void Finish() {
    const auto standing = [](GroupType side) {
      return std::ssize(BattleManager::Instance()->GetGroupFootmans(BehaviorType::HELP, side));
    };
    Require(game_->Call("IsFighting").AsBool() && standing(GroupType::ATTACKER) >= heroes_ &&
                standing(GroupType::DEFENCER) == 2 * heroes_,
            "every unit fights to the end");
    game_->Finish();
  }

 private:
  const int heroes_;
  TempFolder package_;
  std::optional<Playthrough> game_;
};

std::vector<double> FrameTimes(int teams) {
  LongFight fight(teams);
  std::vector<double> times(2 * kMinute);
  for (double& time : times) time = ProcessorTime([&fight] { fight.RunFrame(); });
  fight.Finish();
  return times;
}

/// Made only for its serial number, which tells how many objects there have been.
struct Probe : Object {
  const std::string& Name() const override { return name; }
  void DestroyNow() override {}
  std::string name;
};

/// Whether the work casts or hits, which the report records, or spawns, which makes objects.
bool IsEventful(const Work& work) {
  const std::vector<FightEvent>& report = FightReportBuilder::Shared()->Pending();
  const size_t events = report.size();
  const uint64_t serial = Probe().Serial();
  work();
  return report.size() != events || Probe().Serial() != serial + 1;
}

void MeasureQuietFrames() {
  LongFight fight(1);
  // Lists and pools find their sizes first.
  for (int frame = 0; frame < kMinute; ++frame) fight.RunFrame();
  int quiet = 0, allocating = 0;
  for (int frame = 0; frame < kMinute; ++frame) {
    int64_t allocations = 0;
    const auto countedFrame = [&] {
      const int64_t before = AllocationCount().value();
      fight.RunFrame();
      allocations = AllocationCount().value() - before;
    };
    if (IsEventful(countedFrame)) continue;
    ++quiet;
    allocating += allocations > 0;
  }
  fight.Finish();
  Require(quiet > 0 && quiet < kMinute, "some frames are quiet and some are not");
  PrintRow("fight frames with no cast, hit or spawn", fmt::format("{} allocate", allocating),
           fmt::format("{} such frames", quiet), "none", allocating == 0);
}

void PrintFrameTime(std::string_view work, double time, double bound) {
  PrintRow(work, fmt::format("{} = {:.2f} %", TimeText(time), 100 * time / kFrameSeconds),
           TimeText(kFrameSeconds) + " frame at 60 Hz", TimeText(bound), time <= bound);
}

}  // namespace

void MeasureFightFrames() {
  const std::vector<double> times = FrameTimes(1);
  PrintFrameTime("fight frame, 5 against 10: median", Percentile(times, 50), 100e-6);
  PrintFrameTime("fight frame, 5 against 10: 99th percentile", Percentile(times, 99), 1e-3);
  PrintRatio("fight frame, 50 against 100: median", {Percentile(FrameTimes(10), 50), Percentile(times, 50)},
             "5 against 10", 20);
  MeasureQuietFrames();
}
