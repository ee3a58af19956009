#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/flow/battle_manager.h"

/// One side's roster: its units on the field, hidden and dead. Walks go from the last unit to the first.
class BattleGroup {
 public:
  using Roster = SuperDictionary<std::string, Handle<FightUnit>>;

  explicit BattleGroup(GroupType groupType);

  const Roster& AllAliveUnits() const { return footmans_; }
  const Roster& AllDeadUnits() const { return deaths_; }

  void OnUpdate(float deltaTime);
  /// Reaches only the dead.
  void OnFixedUpdate(float deltaTime);

  /// Loads the unit's model, at once or in a later frame, and then calls back.
  void AddFootman(std::shared_ptr<FightUnitInfo> unitInfo, bool hide, SpawnType addType,
                  UnitCallBack callBack);
  /// Revives the dead unit with the record's id, likewise. False when this side has none.
  bool CheckResurgeUnit(std::shared_ptr<FightUnitInfo> newInfo, bool fromJump, UnitCallBack callBack);
  /// A hidden unit has landed.
  void AddJumpToFootman(FightUnit& unit);
  /// Sends every living unit that is neither fighting nor under control into the fight.
  void JumpChangePlayerToBattle();

  /// Both do nothing for a unit that is dead already. `killer` may be empty.
  void FootmanDied(FightUnit& target, Handle<Node> killer);
  void FootmanDiedNoDeathState(FightUnit& target);

 private:
  Roster footmans_;
  Roster deaths_;
};
