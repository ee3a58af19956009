// Whole frames of the host during a story battle of the sample, with its page, pets and commander skills.

#include <fmt/core.h>
#include <lua.hpp>

#include <cmath>

#include "battle/flow/battle_manager.h"
#include "battle/rules/report/fight_report_builder.h"
#include "battle/rules/unit/fight_unit.h"
#include "battle/rules/unit/fight_unit_info.h"
#include "benchmarks.h"
#include "bridge/script/lua_manager.h"
#include "figures.h"
#include "platform/lua/state.h"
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
  lua_State* Scripts() const { return Common::luaManager->Lua()->Thread(); }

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

/// What a frame with a cast, a hit or a spawn changes: the report records casts and hits, but not the
/// ticks of lasting impacts, which change HP or shields; a spawn makes objects.
struct Marks {
  static Marks Now() {
    Marks marks{.serial = Probe().Serial()};
    const std::vector<FightEvent>& report = FightReportBuilder::Shared()->Pending();
    // A full batch leaves the report, so its size alone can come back to what it was.
    marks.events = {report.size(), report.empty() ? 0 : report.back().index};
    for (const GroupType side : {GroupType::ATTACKER, GroupType::DEFENCER}) {
      for (const auto& unit : BattleManager::Instance()->GetGroupFootmans(BehaviorType::HELP, side)) {
        if (unit) marks.health.emplace_back(unit->unitInfo->AttrHp(), unit->unitInfo->ShieldValue());
      }
    }
    return marks;
  }

  /// Whether `later` is the next moment with nothing in between; the probe of this moment counts.
  bool IsQuietUntil(const Marks& later) const {
    return later.serial == serial + 1 && later.events == events && later.health == health;
  }

  uint64_t serial = 0;
  std::pair<size_t, int32_t> events;
  std::vector<std::pair<int64_t, int64_t>> health;
};

/// Counts the allocations of the script heap, which operator new does not see, while it lives.
class ScriptAllocations {
 public:
  explicit ScriptAllocations(lua_State* lua) : lua_(lua), inner_(lua_getallocf(lua, &innerData_)) {
    lua_setallocf(lua, &Allocate, this);
  }
  ScriptAllocations(const ScriptAllocations&) = delete;
  ScriptAllocations& operator=(const ScriptAllocations&) = delete;
  ~ScriptAllocations() { lua_setallocf(lua_, inner_, innerData_); }

  int64_t Count() const { return count_; }

 private:
  static void* Allocate(void* self, void* block, size_t oldSize, size_t size) {
    auto& counter = *static_cast<ScriptAllocations*>(self);
    counter.count_ += size > oldSize;
    return counter.inner_(counter.innerData_, block, oldSize, size);
  }

  lua_State* const lua_;
  void* innerData_ = nullptr;
  const lua_Alloc inner_;
  int64_t count_ = 0;
};

void MeasureQuietFrames() {
  LongFight fight(1);
  // Lists and pools find their sizes first.
  for (int frame = 0; frame < kMinute; ++frame) fight.RunFrame();
  int quiet = 0, native = 0, scripts = 0;
  {
    const ScriptAllocations scriptHeap(fight.Scripts());
    for (int frame = 0; frame < kMinute; ++frame) {
      const Marks before = Marks::Now();
      const int64_t nativeBefore = AllocationCount().value(), scriptsBefore = scriptHeap.Count();
      fight.RunFrame();
      const int64_t nativeAllocations = AllocationCount().value() - nativeBefore;
      const int64_t scriptAllocations = scriptHeap.Count() - scriptsBefore;
      if (!before.IsQuietUntil(Marks::Now())) continue;
      ++quiet;
      native += nativeAllocations > 0;
      scripts += scriptAllocations > 0;
    }
  }
  fight.Finish();
  Require(quiet > 0 && quiet < kMinute, "some frames are quiet and some are not");
  const std::string frames = fmt::format("{} such frames", quiet);
  PrintRow("quiet fight frames: native heap", fmt::format("{} allocate", native), frames, "none",
           native == 0);
  PrintRow("quiet fight frames: script heap", fmt::format("{} allocate", scripts), frames, "none",
           scripts == 0);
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
