#include "battle/flow/states/state_fight.h"

#include "battle/flow/battle_group.h"
#include "battle/flow/state_sub_hide_jump.h"
#include "battle/rules/report/fight_report_builder.h"

void StateFight::Enter(GameStateType, const StateData&) {
  BattleManager::Instance()->CallLuaMethodFullName("ToggleBossHpBar", Defenders().haveBoss(),
                                                   Defenders().bossHeadIcon());
  Attackers().ChangeFootmanToBattle();
  Defenders().ChangeFootmanToBattle();
  EnterHideJump(GameStateType::FIGHT);
}

void StateFight::Update(float deltaTime) {
  UpdateSides(deltaTime);
  // Those that jump in during the fight wait for the first round of those that jump in before it.
  const auto earlier = Defenders().SubHideJump(GameStateType::WALK);
  if (earlier) earlier->Update(deltaTime);
  if (!earlier || earlier->complete()) UpdateHideJump(GameStateType::FIGHT, deltaTime);
  mTime_ += deltaTime;
  if (mTime_ <= CheckInterval) return;
  mTime_ = 0;
  // Both are taken first: the scripts may answer the attackers' defeat by destroying the scene.
  for (BattleGroup* side : {&Attackers(), &Defenders()}) side->CheckRoundOver();
}

void StateFight::FixedUpdate(float deltaTime) {
  Attackers().OnFixedUpdate(deltaTime);
  Defenders().OnFixedUpdate(deltaTime);
}

void StateFight::Exit(GameStateType) {
  BattleManager::Instance()->CallLuaMethodFullName("ToggleBossHpBar", false, 0);
}

void StateResult::Enter(GameStateType, const StateData&) {
  constexpr int32_t kLastBatch = 1;
  const FightTriggerType type = BattleManager::Instance()->TriggerType;
  const bool isKnown = (type >= FightTriggerType{} && type <= FightTriggerType::FightTrigger_Defence) ||
                       type == FightTriggerType::FightTrigger_NewStart;
  if (!isKnown) return Debugger::LogError("战斗类型[{0}]未添加!", platform::EnumName(type));
  FightReportBuilder::Shared()->SendBattleReportToLua(kLastBatch);
}
