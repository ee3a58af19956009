#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/rules/report/fight_event.h"
#include "foundation/singleton.h"

/// Numbers the events of a battle from 1 and hands them to the scripts in batches. A send that fails is
/// reported, and the battle goes on.
class FightReportBuilder : public Singleton<FightReportBuilder> {
 public:
  static constexpr size_t CUT_LEN = 50;

  /// Idle battles and the new-start battle keep no report.
  static bool ReportEnable();

  /// Starts the numbering again.
  void Init();

  /// Each answers the event's number, or 0 while the report is off. A full batch is sent at once.
  int32_t AddSkillEvent(int32_t timeStamp, std::string guid, int32_t skillId, SkillTypeEnum skillType);
  int32_t AddEffectEvent(int32_t timeStamp, EventTypeEnum eventType, std::string attackerGuid,
                         std::string targetGuid, int32_t skillId, int32_t effectId, std::string effectGuid,
                         ImpactInfo change);

  /// Sends the pending events and keeps them. The flag is 1 at the end of the battle.
  void SendBattleReportToLua(int32_t flag) const;
  /// The events since the last full batch.
  const std::vector<FightEvent>& Pending() const { return fightEvents_; }

 private:
  int32_t AddFightEvent(FightEvent event);
  void CheckSendFightEventsDic();

  std::vector<FightEvent> fightEvents_;
  int32_t index_ = 0;
};
