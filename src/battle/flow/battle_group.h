#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "battle/flow/battle_manager.h"
#include "battle/flow/game_state_type.h"
#include "config/map/hide_jump.h"

class StateSubHideJump;

/// One side's roster: its units on the field, hidden and dead. Walks go from the last unit to the first.
/// A unit joins once its model has arrived, or has turned out to be missing.
class BattleGroup : public std::enable_shared_from_this<BattleGroup> {
 public:
  using Roster = SuperDictionary<std::string, Handle<FightUnit>>;
  using Team = SuperDictionary<std::string, std::shared_ptr<FightUnitInfo>>;

  /// The manager owns the side.
  BattleGroup(BattleManager& battle, GroupType groupType);

  /// The template library's unit shell. Throws when it has none.
  static Node& ShellTemplate();

  const Roster& AllAliveUnits() const { return footmans_; }
  const Roster& AllDeadUnits() const { return deaths_; }

  // The defenders' boss of this battle node.

  bool haveBoss() const { return groupType_ == GroupType::DEFENCER && bossInfo_; }
  int32_t bossHeadIcon() const { return haveBoss() ? bossInfo_->localVo->iconID : 0; }
  std::string bossEffect() const { return haveBoss() ? bossInfo_->localVo->bossEffect : ""; }
  bool haveEffect() const { return !bossEffect().empty(); }
  PosInfo bossEffectInfo() const { return battle_.GetCameraEffectPosInfo(); }

  // Spawning and reviving.

  /// Spawns the side's units of the current battle node, and calls back when all have joined. When the birth
  /// plot follows, attackers wait for it hidden.
  void InitUnits(Action callback, bool bornPlotFollows = false);
  /// The same for those that jump in during the fight.
  void InitJumpUnits(Action callback);
  /// Forgets the boss and the hidden units.
  void RoundClear();
  /// Destroys the shells of the dead.
  void ClearDeadUnits();

  /// Places the unit, revives or creates it, and calls back when it has joined.
  void AddFootman(std::shared_ptr<FightUnitInfo> unitInfo, bool hide, SpawnType addType,
                  UnitCallBack callBack);
  /// Puts the unit on the field.
  void AddFootman(FightUnit& unit);
  /// A random index for a summoned unit, whatever its job and whoever stands there.
  int32_t GetEmptyMapIndex(FightUnitJob unitJob) const;
  /// That spawn point; a random one for an index that has none.
  PosInfo GetPosInfoFromMapIndex(int32_t mapIndex) const;
  /// Revives the dead unit with the record's id. False when there is none, or it is being revived already.
  /// With `fromJump` the callback decides where the unit joins.
  bool CheckResurgeUnit(std::shared_ptr<FightUnitInfo> newInfo, bool fromJump, UnitCallBack callBack);
  /// Nothing when nobody is dead.
  void ResurgeRandomUnit(UnitCallBack callBack);
  /// Revives every dead hero that is not locked.
  void ResurgenceGroupFromDeathUnits();
  /// A hidden unit has landed.
  void AddJumpToFootman(FightUnit& unit);
  /// What releases the hidden units of that phase, WALK or FIGHT; null once all have landed.
  std::shared_ptr<StateSubHideJump> SubHideJump(GameStateType phase) const;
  /// The current battle node's groups of hiding places for that phase.
  HideJumpListInfo::Rounds JumpRounds(GameStateType phase) const;

  /// The idle team refresh. It waits until no model of the side is loading, so that it meets every unit.
  void UpdateHookFightData(Team unitInfos);
  /// The defence refresh, from the manager's new records.
  void UpdateAttrsRevive();

  // Death.

  /// Both do nothing for a unit that is dead already. `killer` may be empty.
  void FootmanDied(FightUnit& target, Handle<Node> killer);
  void FootmanDiedNoDeathState(FightUnit& target);
  /// Nobody is on the field or hidden, and every death has played out.
  bool CheckUnitsAllDied() const;
  /// Reports a wipe-out to the manager, unless a model is loading.
  void CheckRoundOver();

  // Walks and commands.

  void OnUpdate(float deltaTime);
  /// Reaches only the dead.
  void OnFixedUpdate(float deltaTime);
  /// Starts the fight for all but those that jump in during it.
  void ChangeFootmanToBattle();
  /// Sends every living unit that is neither fighting nor under control into the fight.
  void JumpChangePlayerToBattle();
  void UpdateFootmanSpeed();
  /// A unit of that type has died: a friend for HELP, a foe for HARM.
  void UpdateOthersTriggleDeath(FightUnitType targetType, BehaviorType behaviorType);
  void AddUnitToOtherHolaSkill(FightUnit& target);
  void RemoveUnitFromOtherHolaSkill(FightUnit& target);
  /// Sets every HP to `ratio` per mille of its maximum.
  void RecoverHealth(int32_t ratio);
  void AddBuffImpact(int32_t buffId);
  /// Each does nothing for an id that no living unit has.
  void SelectGodSkill(const std::string& guid);
  void CastGodSkill(const std::string& guid);
  void SelectGodCancel(const std::string& guid);

  void OnDestroy();

  /// Created and invisible; on neither roster until they land.
  UnitList hideJumpList;
  std::map<GameStateType, std::shared_ptr<StateSubHideJump>> subHideJumpstateDics;
  /// Where the last unit died or retired.
  PosInfo LastDeadUnitPos;

 private:
  using OnNodeLoaded = std::function<void(Handle<Node>)>;

  static bool IsCreated(const FightUnitInfo& info);
  static void PlayAppearEffect(Handle<Node> effect, FightUnit& unit);
  /// For a loader's callback, which can outlast the battle.
  OnNodeLoaded WhileInBattle(OnNodeLoaded call);
  void LoadfxApearEffect(OnNodeLoaded call);

  void Spawn(bool jumpersOnly, bool bornPlotFollows, Action callback);
  void SpawnUnit(const std::shared_ptr<FightUnitInfo>& info, Handle<Node> effect, bool bornPlotFollows,
                 const Action& arrived);
  void Place(FightUnitInfo& info, SpawnType addType) const;
  bool PlaceInHiding(FightUnitInfo& info, GameStateType phase) const;
  void InstanceUnit(const std::shared_ptr<FightUnitInfo>& info, const UnitCallBack& callBack);
  void AddFootmanCallBack(FightUnit& unit, bool hide, SpawnType addType);
  void ResurgeUnit(FightUnit& unit, const std::shared_ptr<FightUnitInfo>& info, Handle<Node> model,
                   bool fromJump);
  /// Counts the load, and hands over the row's template, which may be missing, if the unit still exists.
  void LoadModel(FightUnit& unit, const FightUnitInfo& info,
                 std::function<void(FightUnit&, Handle<Node>)> onLoaded);
  void CreateModel(FightUnit& unit, const std::shared_ptr<FightUnitInfo>& info, Handle<Node> model) const;
  void CreateHeadBar(FightUnit& unit) const;

  void RunWaitingRefreshes();
  void RefreshUnit(const std::shared_ptr<FightUnitInfo>& data, Handle<Node> effect);
  void SwapHero(FightUnit& unit, const std::shared_ptr<FightUnitInfo>& data, Handle<Node> effect);

  void MoveUnitToDeathDic(FightUnit& target);

  /// A team refresh whose appear effect has arrived.
  struct Refresh {
    Team team;
    Handle<Node> effect;
  };

  BattleManager& battle_;
  const GroupType groupType_;
  Roster footmans_;
  Roster deaths_;
  UnitList reviving_;
  std::vector<PosInfo> posInfos_;
  std::shared_ptr<const HideJumpListInfo> hideJumpListInfo_;  ///< Null when the node has no hiding places.
  std::shared_ptr<FightUnitInfo> bossInfo_;
  std::deque<Refresh> waitingRefreshes_;
  int32_t FootmanAdding_ = 0;  ///< The models that are loading.
};
