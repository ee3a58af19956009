/*
 * Checks how battle events are collected, cut into batches and handed to the scripts. The fixture
 * puts its own Lua receiver in place of the sending function, so a case adds events or ends the
 * battle and then reads back a short log of the batches. The last events stay readable as Lua
 * tables, which Dump turns into text for comparison.
 */
#include <fmt/core.h>

#include "battle/rules/report/fight_report_builder.h"
#include "support/battle/skirmish.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class BattleReport : public Skirmish {
 public:
  BattleReport() {
    // The receiver logs flag, index of the first event and number of events, so "0:51+50" is a
    // batch of 50 that starts at event 51, and an empty batch shows index 0. Dump sorts the parts
    // of a table because pairs has no fixed order.
    Run(R"(
      batches = ''
      function BattleDataParser.SendFightEventsRequst(report)
        local events = report.events
        batches = batches .. string.format('%d:%d+%d ', report.flag, events[1] and events[1].index or 0, #events)
        if onBatch then onBatch() end
      end
      function Dump(value)
        if type(value) ~= 'table' then return tostring(value) end
        if value.hiUint then return value.hiUint .. '_' .. value.lowUint end
        local parts = {}
        for key, item in pairs(value) do parts[#parts + 1] = key .. '=' .. Dump(item) end
        table.sort(parts)
        return '{' .. table.concat(parts, ' ') .. '}'
      end)");
  }

  void AddCasts(int count) {
    for (int i = 0; i < count; ++i) report.AddSkillEvent(0, "1_2", 3, SkillTypeEnum::COMMANDER_SKILL);
  }
  std::string Batches() { return Run("return batches").AsText(); }
  std::string Sent(const std::string& path) {
    return Run("return Dump(BattleDataParser.FightEvents.events" + path + ")").AsText();
  }

  FightReportBuilder& report = FightReportBuilder::Instance();
};

TEST_F(BattleReport, GoesOutInBatchesOfFiftyAndTheRestAtTheResult) {
  AddCasts(120);
  Battle().BattleTimeOver(GroupType::ATTACKER);
  EXPECT_EQ(Batches(), "0:1+50 0:51+50 1:101+20 ");
}

TEST_F(BattleReport, TheNewStartBattleKeepsNone) {
  Battle().TriggerType = FightTriggerType::FightTrigger_NewStart;
  AddCasts(60);
  report.SendBattleReportToLua(1);
  EXPECT_EQ(Batches(), "");
}

// The first callback clears itself before it fails, so it fails only once. The second ends the
// battle from inside a send: the closing batch must then be empty, "1:0+0", rather than repeat the
// 50 events being sent. That batch calls back as well, and ending the battle again must add no
// further one.
TEST_F(BattleReport, AScriptThatFailsOrEndsTheBattleGetsNoEventTwice) {
  Run("function onBatch() onBatch = nil error('no line') end");
  AddCasts(50);
  EXPECT_THAT(TakeUnhandled(), ElementsAre(HasSubstr("no line")));

  Lua().Globals().Set("onBatch", Action([this] { Battle().BattleTimeOver(GroupType::ATTACKER); }));
  AddCasts(50);
  EXPECT_EQ(Batches(), "0:1+50 0:51+50 1:0+0 ");
}

TEST_F(BattleReport, EncodesEachKindOfEvent) {
  const int32_t damage = AddImpact(BuffSubType::DAMAGE), summon = AddImpact(BuffSubType::SUMMON);
  const int32_t row = AddMonsterRow({.normalSkills = {7}, .baseAttack = 42});
  const auto summoned =
      FightUnitInfo::CreateLocalUnit(GroupType::ATTACKER, 0, row, 5, FightUnitType::UNIT_CALL, 2);
  // 4,000,000,000 does not fit a signed 32-bit number and must arrive unchanged. The high half
  // 4294967295 arrives as -1 in the list of effects but unsigned in attacker_guid. The unit added
  // below is left out of the damage event and goes out only with the summon.
  ImpactInfo change{.param_2 = 4'000'000'000, .effects = {"4294967295_6"}};
  change.AddTypeValue(AttrType::Attr_HP, -9);
  change.AddUnit(*summoned);

  AddCasts(1);
  report.AddEffectEvent(0, EventTypeEnum::PERFORM_EFFECT, "4294967295_1", "2_3", 4, damage, "0_0", change);
  report.AddEffectEvent(0, EventTypeEnum::ADD_EFFECT, "1_1", "1_1", 4, summon, "5_6", {.unit = change.unit});
  report.SendBattleReportToLua(1);

  EXPECT_EQ(Sent("[1]"),
            "{index=1 skill_info={attacker_guid=1_2 skill_id=3 skill_type=COMMANDER_SKILL} time_stamp=0_0 "
            "type=USE_SKILL}");
  EXPECT_EQ(Sent("[2].effect_info"),
            "{attacker_guid=4294967295_1 change={attrs={1={type=0 value=-9}} effects={1=-1_6} param_1=0 "
            "param_2=4000000000 param_3=0 param_4=0} effect_guid=0_0 effect_id=" +
                std::to_string(damage) + " skill_id=4 target_guid=2_3}");
  EXPECT_EQ(Sent("[3].effect_info.change.attrs"), "nil");
  EXPECT_EQ(Sent("[3].effect_info.change.unit.attrs[3]"), "42");
  EXPECT_THAT(
      Sent("[3].effect_info.change.unit"),
      HasSubstr(fmt::format("guid={} id={} level=2 pos_index=5 skills={{1={{id=7 level=2}}}} type=UNIT_CALL",
                            summoned->guid, row)));
}

}  // namespace
