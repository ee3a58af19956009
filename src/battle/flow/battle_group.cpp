// A side's deaths, and its walks over the rosters.

#include "battle/flow/battle_group.h"

#include <algorithm>

#include "battle/flow/state_sub_hide_jump.h"
#include "battle/presentation/commander/pet_effect_play.h"
#include "battle/rules/impacts/damage_utility.h"
#include "battle/rules/unit/fight_unit.h"
#include "foundation/hub/app_facade.h"
#include "foundation/hub/note_names.h"

namespace {

/// A shell that somebody else has destroyed is passed over.
template <class Visit>
void ForEach(const BattleGroup::Roster& roster, const Visit& visit) {
  roster.NoGCForEach([&](const Handle<FightUnit>& unit) {
    if (unit) visit(*unit);
  });
}

// The flag is tested as well as the roster, because isDied and roster membership are changed in
// separate steps.
template <class Visit>
void ForEachLiving(const BattleGroup::Roster& roster, const Visit& visit) {
  ForEach(roster, [&](FightUnit& unit) {
    if (!unit.isDied) visit(unit);
  });
}

// Null when the unit or its player is missing. The caller holds a shared pointer of its own, so
// the object outlasts the call even if CreateModel gives the unit a new one meanwhile.
std::shared_ptr<PetEffectPlay> CommanderOf(Handle<FightUnit> unit) {
  return unit ? unit->petEffectPlay : nullptr;
}

}  // namespace

// LastDeadUnitPos is declared before battle_ and so is initialised first, which is why it reads
// the parameter. The manager's followTarget must be set before a side is built.
BattleGroup::BattleGroup(BattleManager& battle, GroupType groupType)
    : LastDeadUnitPos(*battle.followTarget), battle_(battle), groupType_(groupType) {}

std::shared_ptr<StateSubHideJump> BattleGroup::SubHideJump(GameStateType phase) const {
  const auto found = subHideJumpstateDics.find(phase);
  return found == subHideJumpstateDics.end() ? nullptr : found->second;
}

void BattleGroup::FootmanDied(FightUnit& target, Handle<Node> killer) {
  if (target.isDied) return;
  if (groupType_ == GroupType::ATTACKER) {
    Common::facade->SendNotification(BattleNote::BATTLE_GOD_SKILL_CANCEL, target.unitInfo->guid);
  }
  target.UpdatePetSkillState(true);
  // Recorded while the unit is still where it fell, since the next steps move it under another
  // parent and start its removal.
  LastDeadUnitPos.UpdatePosInfo(target.GetNode(), true);
  target.CheckTargetAction();
  // The unit changes rosters before its removal starts. Until isDestroy is set, its entry among
  // the dead keeps CheckUnitsAllDied false, so the round cannot end in the middle of a death.
  MoveUnitToDeathDic(target);
  target.DeleteUnit(killer);
}

// The short way out: no cancel notification, no pet state and no killer, and DestroyUnit takes the
// place of DeleteUnit.
void BattleGroup::FootmanDiedNoDeathState(FightUnit& target) {
  if (target.isDied) return;
  LastDeadUnitPos.UpdatePosInfo(target.GetNode(), true);
  MoveUnitToDeathDic(target);
  target.DestroyUnit();
}

void BattleGroup::MoveUnitToDeathDic(FightUnit& target) {
  // ResurgenceGroupFromDeathUnits passes over locked units, so one that died under a lock would
  // otherwise miss that revival.
  target.isLockState = false;
  const std::string guid = target.unitInfo->guid;
  // By the unit and not by its id: one whose id was taken when it came is on no roster.
  if (footmans_.ValueOrDefault(guid).Get() == &target) {
    target.ChangeUnitParent(battle_.deathParent);
    target.RebackHolaSkillBuff();
    footmans_.Remove(guid);
    deaths_.Add(guid, target);
  } else {
    // A unit that dies in hiding leaves the hidden list, which would otherwise keep the side from
    // counting as wiped out. It does not join the dead, so CheckResurgeUnit will not find it.
    std::erase(hideJumpList, Handle<FightUnit>(target));
    Debugger::LogError("[footmans]中找不到死亡的目标:{0}/{1}", guid, platform::EnumName(target.roleState()));
  }
  target.StopAllRoutines();
}

bool BattleGroup::CheckUnitsAllDied() const {
  // A dead unit whose shell is already gone counts as finished, just like one with isDestroy set.
  const auto isDying = [](const Handle<FightUnit>& unit) { return unit && !unit->isDestroy; };
  return footmans_.Count() == 0 && hideJumpList.empty() && std::ranges::none_of(deaths_.Values(), isDying);
}

void BattleGroup::CheckRoundOver() {
  // A unit whose model is loading may be on no roster yet. If the last fighter dies while one
  // summoned unit loads, FootmanAdding_ is 1 and the round goes on.
  if (FootmanAdding_ == 0 && CheckUnitsAllDied()) battle_.RoundOver(groupType_);
}

void BattleGroup::RoundClear() {
  bossInfo_ = nullptr;
  hideJumpList.clear();
}

void BattleGroup::ClearDeadUnits() {
  ForEach(deaths_, [](FightUnit& unit) { unit.GetNode().Destroy(); });
  deaths_.Clear();
}

void BattleGroup::OnUpdate(float deltaTime) {
  ForEach(footmans_, [=](FightUnit& unit) { unit.OnUpdate(deltaTime); });
}

void BattleGroup::OnFixedUpdate(float deltaTime) {
  ForEach(deaths_, [=](FightUnit& unit) { unit.OnFixedUpdate(deltaTime); });
}

void BattleGroup::ChangeFootmanToBattle() {
  ForEachLiving(footmans_, [](FightUnit& unit) {
    if (unit.unitInfo->spawnType != SpawnType::IN_FIGHT) unit.ChangeFightState();
  });
}

void BattleGroup::JumpChangePlayerToBattle() {
  ForEachLiving(footmans_, [](FightUnit& unit) {
    const RoleStateType state = unit.roleState();
    if (state != RoleStateType::FIGHT && state != RoleStateType::LOST) unit.ChangeFightState();
  });
}

void BattleGroup::UpdateFootmanSpeed() {
  ForEach(footmans_, [](FightUnit& unit) {
    unit.UpdateAgentSpeed();
    unit.UpdateEffectSpeed();
  });
}

void BattleGroup::UpdateOthersTriggleDeath(FightUnitType targetType, BehaviorType behaviorType) {
  if (behaviorType != BehaviorType::HELP && behaviorType != BehaviorType::HARM) return;
  const SkillTriggleType trigger =
      behaviorType == BehaviorType::HELP ? SkillTriggleType::DEATH_HELP : SkillTriggleType::DEATH_HARM;
  // The second argument tells the two triggers apart: a dead hero raises both 0 and 1, a unit of
  // another type only 0.
  ForEachLiving(footmans_, [=](FightUnit& unit) {
    unit.UpdateTriggleSkillConditon(trigger, 0, 1);
    if (targetType == FightUnitType::UNIT_HERO) unit.UpdateTriggleSkillConditon(trigger, 1, 1);
  });
}

void BattleGroup::AddUnitToOtherHolaSkill(FightUnit& target) {
  ForEach(footmans_, [&](FightUnit& unit) { unit.AddUnitToHolaSkill(target); });
}

void BattleGroup::RemoveUnitFromOtherHolaSkill(FightUnit& target) {
  ForEach(footmans_, [&](FightUnit& unit) { unit.RemoveUnitFromHolaSkill(target); });
}

void BattleGroup::RecoverHealth(int32_t ratio) {
  ForEach(footmans_, [=](FightUnit& unit) { DamageUtility::RecoverHealth(unit, true, ratio); });
}

void BattleGroup::AddBuffImpact(int32_t buffId) {
  const BuffBaseStaticVO* row = battle_.GetBuffVo(buffId);
  if (row) ForEachLiving(footmans_, [=](FightUnit& unit) { DamageUtility::ImpactItemBuff(*row, unit); });
}

void BattleGroup::SelectGodSkill(const std::string& guid) {
  if (const auto commander = CommanderOf(footmans_.ValueOrDefault(guid))) commander->SelectSkill();
}

void BattleGroup::CastGodSkill(const std::string& guid) {
  if (const auto commander = CommanderOf(footmans_.ValueOrDefault(guid))) commander->PlayEffect();
}

void BattleGroup::SelectGodCancel(const std::string& guid) {
  if (const auto commander = CommanderOf(footmans_.ValueOrDefault(guid))) commander->CancelSelect();
}

// Drops the handles and the queued refreshes without destroying a shell, unlike ClearDeadUnits.
// Loads still under way are stopped by the check in WhileInBattle.
void BattleGroup::OnDestroy() {
  footmans_.Clear();
  deaths_.Clear();
  waitingRefreshes_.clear();
}
