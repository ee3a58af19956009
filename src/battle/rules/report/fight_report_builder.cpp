/*
 * Collects the events of a battle and passes them to the scripts in batches. The two add methods
 * build an event and share one path that numbers it, stores it and sends the list once it is long
 * enough. The caller sends what is left at the end, with a flag of its own. Init must run before
 * each battle, because it alone resets the numbering.
 */
#include "battle/rules/report/fight_report_builder.h"

#include <utility>

#include "battle/flow/battle_manager.h"
#include "bridge/script/lua_manager.h"
#include "bridge/util/script_calls.h"
#include "foundation/common.h"
#include "platform/core/log.h"

namespace {

// Marks a batch sent in mid-battle; the caller's flag goes with the last one.
constexpr int32_t kMoreToCome = 0;

/// The scripts own the table; each send fills it afresh. Empty, and logged, when they have none.
LuaTable EncodeLuaTable(const std::vector<FightEvent>& events, int32_t flag) {
  // Handles a missing manager, a missing Lua state and a missing table alike: the result is an
  // empty table, which Send tests before it calls the script.
  lua::State* lua = Common::luaManager ? Common::luaManager->Lua() : nullptr;
  const LuaTable report = lua ? lua->GetTable("BattleDataParser.FightEvents") : LuaTable();
  if (!report) return report;
  const LuaTable list = report.Set("flag", flag).NewTable("events");
  int32_t position = 0;
  for (const FightEvent& event : events) event.EncodeLuaTable(list.NewTable(++position));
  return report;
}

void Send(const std::vector<FightEvent>& events, int32_t flag) {
  platform::RunGuarded(platform::Activity{"the battle report"}, [&] {
    if (const LuaTable report = EncodeLuaTable(events, flag)) {
      Corvane::Util::CallMethodFullName("BattleDataParser.SendFightEventsRequst", report);
    }
  });
}

}  // namespace

// Asked on adding and again on the final send, so while it is false nothing is stored or sent.
bool FightReportBuilder::ReportEnable() {
  const BattleManager& battle = *BattleManager::Instance();
  return !battle.IsHook && battle.TriggerType != FightTriggerType::FightTrigger_NewStart;
}

void FightReportBuilder::Init() {
  fightEvents_.clear();
  index_ = 0;
}

int32_t FightReportBuilder::AddSkillEvent(int32_t timeStamp, std::string guid, int32_t skillId,
                                          SkillTypeEnum skillType) {
  return AddFightEvent({.time_stamp = timeStamp,
                        .type = EventTypeEnum::USE_SKILL,
                        .info = SkillInfo{std::move(guid), skillId, skillType}});
}

int32_t FightReportBuilder::AddEffectEvent(int32_t timeStamp, EventTypeEnum eventType,
                                           std::string attackerGuid, std::string targetGuid, int32_t skillId,
                                           int32_t effectId, std::string effectGuid, ImpactInfo change) {
  return AddFightEvent({.time_stamp = timeStamp,
                        .type = eventType,
                        .info = EffectInfo{std::move(attackerGuid), std::move(targetGuid), skillId, effectId,
                                           std::move(effectGuid), std::move(change)}});
}

// Answers the event's number, or 0 when reporting is off, which no stored event has since
// numbering starts at 1. Numbers run on across batches: if the first batch ends at 50, the next
// begins at 51.
int32_t FightReportBuilder::AddFightEvent(FightEvent event) {
  if (!ReportEnable()) return 0;
  // Kept in a local because the event is moved into the list and may already have been sent when
  // the number is returned.
  const int32_t index = event.index = ++index_;
  fightEvents_.push_back(std::move(event));
  CheckSendFightEventsDic();
  return index;
}

void FightReportBuilder::CheckSendFightEventsDic() {
  // The batch leaves the list first: the script may end the battle, whose last send must not repeat it.
  if (fightEvents_.size() >= CUT_LEN) Send(std::exchange(fightEvents_, {}), kMoreToCome);
}

// Sends even an empty list, so the flag still reaches the scripts when the last batch took all
// events. The list is kept, so a second call sends the same events again until Init clears them.
void FightReportBuilder::SendBattleReportToLua(int32_t flag) const {
  if (ReportEnable()) Send(fightEvents_, flag);
}
