/*
 * Each round waits for its delay, sends its units off to jump, and ends when all of them have
 * landed, died or gone. Update drives the wait and drops the dead, JumpEnd takes the landings, and
 * whichever of the two empties the list calls EndRound.
 */
#include "battle/flow/state_sub_hide_jump.h"

#include <algorithm>

#include "battle/flow/battle_group.h"
#include "battle/rules/unit/fight_unit.h"

void StateSubHideJump::Enter() {
  jump_node_list_ = side_.JumpRounds(phase_);
  round_ = 0;
  total_delay_time_ = 0;
  BeginRound();
  Debugger::Log("hideJumpNodeInfo.delay_time=={0},,,{1}", RoundDelay(), platform::EnumName(phase_));
}

void StateSubHideJump::Update(float deltaTime) {
  if (stage_ == Stage::Waiting) {
    total_delay_time_ += deltaTime;
    // With delays 2 and 5 the second round jumps at 5, not 7. With no living unit left on the
    // side, the wait is cut short.
    if (total_delay_time_ >= RoundDelay() || side_.AllAliveUnits().Count() == 0) StartJump();
  }
  if (stage_ != Stage::Jumping) return;
  // The dead never land.
  std::erase_if(cur_hidejump_list_, [](const Handle<FightUnit>& unit) { return !unit || unit->isDied; });
  if (cur_hidejump_list_.empty()) EndRound();
}

void StateSubHideJump::JumpEnd(FightUnit& unit) {
  if (std::erase(cur_hidejump_list_, Handle<FightUnit>(unit)) > 0 && cur_hidejump_list_.empty()) EndRound();
}

// Without any rounds, 0 + 1 >= 0 holds, so round 0 is also the last and takes every unit recorded
// for the phase.
bool StateSubHideJump::IsLastRound() const { return round_ + 1 >= std::ssize(jump_node_list_); }

bool StateSubHideJump::IsOfThisRound(const FightUnit& unit) const {
  const FightUnitInfo& info = *unit.unitInfo;
  if (!info.JumpInfo) {
    return round_ == 0 && (info.spawnType == SpawnType::BEFORE_FIGHT) == (phase_ == GameStateType::WALK);
  }
  const int32_t round = info.JumpInfo->round;
  return info.JumpInfo->gameState == phase_ && (round == round_ || (round > round_ && IsLastRound()));
}

float StateSubHideJump::RoundDelay() const {
  return jump_node_list_.empty() ? 0 : jump_node_list_[round_]->delay_time;
}

void StateSubHideJump::BeginRound() {
  stage_ = Stage::Waiting;
  cur_hidejump_list_ = side_.hideJumpList;
  std::erase_if(cur_hidejump_list_,
                [this](const Handle<FightUnit>& unit) { return !unit || !IsOfThisRound(*unit); });
}

void StateSubHideJump::StartJump() {
  stage_ = Stage::Jumping;
  int32_t index = 0;
  for (const Handle<FightUnit>& unit : UnitList(cur_hidejump_list_)) {
    if (unit) unit->ChangeHideJump({shared_from_this(), index});
    ++index;
  }
}

void StateSubHideJump::EndRound() {
  const bool wasLast = IsLastRound();
  ++round_;
  if (!wasLast) return BeginRound();
  stage_ = Stage::Off;
  // This entry may hold the last reference to the object, so no member is used afterwards.
  side_.subHideJumpstateDics.erase(phase_);
}
