#pragma once

#include <cstdint>
#include <memory>

#include "battle/flow/game_state_type.h"
#include "battle/rules/unit/unit_list.h"
#include "config/map/hide_jump.h"

class BattleGroup;

/// Releases the hidden units of one phase round by round, and then takes itself off the side's list. A
/// unit without a jump record goes with the first round, and one of a round that the map lacks with the
/// last. Held by shared_ptr.
class StateSubHideJump : public std::enable_shared_from_this<StateSubHideJump> {
 public:
  /// `phase` is WALK or FIGHT.
  StateSubHideJump(BattleGroup& side, GameStateType phase) : side_(side), phase_(phase) {}

  /// Starts again from the first round.
  void Enter();
  void Update(float deltaTime);
  /// The unit has landed. Never called from within FightUnit::ChangeHideJump.
  void JumpEnd(FightUnit& unit);

  /// Whether a round has landed since Enter.
  bool complete() const { return round_ > 0; }

 private:
  enum class Stage { Off, Waiting, Jumping };

  bool IsLastRound() const;
  bool IsOfThisRound(const FightUnit& unit) const;
  float RoundDelay() const;
  void BeginRound();
  void StartJump();
  void EndRound();

  BattleGroup& side_;
  const GameStateType phase_;
  Stage stage_ = Stage::Off;
  int32_t round_ = 0;
  HideJumpListInfo::Rounds jump_node_list_;
  UnitList cur_hidejump_list_;  ///< Those of this round that have not landed.
  float total_delay_time_ = 0;  ///< Seconds waited since Enter; every round's delay counts from there.
};
