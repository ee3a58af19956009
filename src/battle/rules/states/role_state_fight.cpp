/*
 * Picks and casts skills on a timer: Update lets the clock pass the attack interval,
 * StartFindSkill chooses, and PlayNextSkill settles the target and then casts or sends the unit to
 * close in. A normal attack leaves the clock running, while any other skill sets waitMainSkill_,
 * which holds Update back until SkillPlayOver clears it.
 */
#include "battle/rules/states/role_state_fight.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/state_manager.h"
#include "battle/rules/skills/skill_context.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/skill_base_static_vo.h"

void RoleStateFight::Enter(RoleStateType, const RoleStateData&) {
  unit_.ResetNormalSkillIndex();
  // The clock starts full, so the first update with a positive step already chooses a skill.
  time_ = unit_.AttackInterval();
}

void RoleStateFight::HardEnter(const RoleStateData&) { unit_.ResetNormalSkillIndex(); }

void RoleStateFight::Update(float deltaTime) {
  if (target_ && target_->isDied) target_ = {};
  if (waitMainSkill_) return;
  time_ += deltaTime;
  if (time_ <= unit_.AttackInterval()) return;
  StartFindSkill();
  if (currentSkill_) PlayNextSkill();
}

void RoleStateFight::Exit(RoleStateType nextType) {
  unit_.ResetSpeet();
  if (nextType != RoleStateType::MOVE || !continueMoveToFight_) target_ = {};
}

void RoleStateFight::StartFindSkill() {
  time_ = 0;
  currentSkill_ = unit_.ChooseCastSkill();
  waitMainSkill_ = currentSkill_ && !currentSkill_->localVo->IsNormalSkill();
}

void RoleStateFight::PlayNextSkill() {
  FindNormalAttackTarget();
  const bool inFight = StateManager::Instance().InFightState();
  if (inFight && unit_.GetTauntTarget()) target_ = unit_.GetTauntTarget();
  if (!inFight || !target_) {
    waitMainSkill_ = false;
    return;
  }

  const bool hasClosedIn = std::exchange(continueMoveToFight_, false);
  if (currentSkill_->localVo->IsNormalSkill()) {
    // Its timeline may outlast the interval, and its end must not cut short the wait for a later skill.
    if (hasClosedIn || CheckReach()) unit_.PlayEffect(currentSkill_, target_, {});
    return;
  }
  unit_.PlayEffect(currentSkill_, target_, [weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->SkillPlayOver();
  });
}

void RoleStateFight::FindNormalAttackTarget() {
  if (target_) return;
  // A new target has not been approached yet, so the pass that skips the range test must not carry
  // over to it.
  continueMoveToFight_ = false;
  target_ = FindNearest(BattleManager::Instance()->GetGroupFootmans(BehaviorType::HARM, unit_.groupType),
                        unit_, [](const FightUnit& enemy) { return !enemy.isDied; });
}

bool RoleStateFight::CheckReach() {
  const float reach = unit_.MaxAttackDistance(*target_);
  if (unit_.DistanceTo(*target_) <= reach) return true;
  if (unit_.IsTowerUnit()) {
    target_ = {};
  } else {
    // Set before the state change, because Exit runs inside that change and drops the target
    // unless this flag is up.
    continueMoveToFight_ = true;
    unit_.ChangeMoveState(ChaseOrder{target_, reach});
  }
  return false;
}

void RoleStateFight::SkillPlayOver() {
  waitMainSkill_ = false;
  // With an interval of 1.5 the clock is put at 1.5, so the next positive step passes the test in
  // Update.
  time_ = unit_.AttackInterval();
}
