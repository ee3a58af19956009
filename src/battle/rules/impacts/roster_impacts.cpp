// The impacts that bring units onto the field. A side loads a model first, so each finishes in a callback.

#include "battle/flow/battle_group.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/impacts/damage_utility.h"
#include "battle/rules/impacts/impact.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/buff_base_static_vo.h"
#include "foundation/my_tools.h"

namespace DamageUtility {
namespace {

/// Summoned units belong to no battle node.
constexpr int32_t kNoBattleNode = -1;

/// A summon whose unit is on its way.
struct Summon {
  void Arrive(FightUnit& unit) const;
  void Place(FightUnit& unit) const;
  void BindToCaster(FightUnit& unit) const;
  void ResolveFollowUps(FightUnit& unit) const;

  std::string guid;
  bool isBigSkill;
  const SkillBaseStaticVO* skillVo;
  // The caster can be gone when the model has loaded, so Arrive tests this handle before using it.
  Handle<FightUnit> caster;
  // Copying a Summon into the callback does not copy the row, so this row, like the one behind
  // `skillVo`, has to outlive the loading.
  const BuffBaseStaticVO& buffVo;
  // Shared ownership keeps this reading alive even if the row is read again in the meantime.
  std::shared_ptr<const ImpactArguments> arguments;
  int32_t skillLevel;
  UnitList targets;
  std::shared_ptr<PosInfo> posInfo;
};

ImpactInfo Describe(const FightUnit& unit) {
  ImpactInfo change;
  change.AddUnit(*unit.unitInfo);
  return change;
}

void Dismiss(Handle<FightUnit> summoned, const ImpactReport& report) {
  // The caster's buff may outlast the unit. A unit that is gone or already dead is not killed a
  // second time, and no DEL_EFFECT is added for it here.
  if (!summoned || summoned->isDied) return;
  FightUnit& unit = *summoned;
  unit.BreakCurrentAction(true);
  BattleManager::Instance()->GetGroup(unit.groupType).FootmanDied(unit, nullptr);
  report.Add(EventTypeEnum::DEL_EFFECT, Describe(unit));
}

// The unit gets its position and its tie to the caster before it enters the fight state, and its
// follow-up impacts come last. Without a caster it still fights, but has no buff to end it and no
// events.
void Summon::Arrive(FightUnit& unit) const {
  Place(unit);
  if (caster) BindToCaster(unit);
  unit.ChangeFightState();
  ResolveFollowUps(unit);
}

void Summon::Place(FightUnit& unit) const {
  // Without a given position the camera's effect position is used. The position is corrected by
  // GetNavPosition before the pose is written to the node, since the node is not touched again
  // afterwards.
  const auto pose =
      posInfo ? posInfo : std::make_shared<PosInfo>(BattleManager::Instance()->GetCameraEffectPosInfo());
  pose->FixPostion(GetNavPosition(pose->position));
  pose->SetPosInfoExceptScale(unit.GetNode());
}

/// The unit lives as long as a buff on its caster.
void Summon::BindToCaster(FightUnit& unit) const {
  // The caster stands as both source and target because the buff sits on it. The summoned unit
  // appears in the event's content instead, and buff and event share one guid.
  const ImpactReport report({isBigSkill, skillVo, *caster, buffVo, *arguments, *caster, skillLevel}, guid);
  caster->unitInfo->AddDurationBuff(
      guid, caster, *caster, buffVo, skillLevel,
      [summoned = Handle<FightUnit>(unit), report] { Dismiss(summoned, report); });
  report.Add(EventTypeEnum::ADD_EFFECT, Describe(unit));
}

void Summon::ResolveFollowUps(FightUnit& unit) const {
  if (targets.empty()) return;
  // Starts at 1 because field 0 names the monster. With "301,41,42" and two targets, rows 41 and
  // 42 are tried on both, each with its own hit roll, so up to four impacts follow.
  for (size_t field = 1; field < arguments->fields.size(); ++field) {
    const BuffBaseStaticVO* row = BattleManager::Instance()->GetBuffVo(arguments->fields[field]);
    if (!row) continue;
    for (const Handle<FightUnit>& target : targets) {
      // The summoned unit is the source of these impacts, not its caster.
      if (row->ClacHitChance()) CalculateImpact(isBigSkill, skillVo, unit, *row, target, skillLevel);
    }
  }
}

/// The nearest free unit of that row on the unit's side, which may be the unit itself.
Handle<FightUnit> FindMergePartner(const FightUnit& unit, int32_t rowId) {
  const UnitList& side = BattleManager::Instance()->GetGroupFootmans(BehaviorType::HELP, unit.groupType);
  return FindNearest(side, unit, [rowId](const FightUnit& other) {
    return !other.isDied && !other.isLockState && other.unitInfo->localVo->id == rowId;
  });
}

}  // namespace

void ImpactSummon(bool isBigSkill, const SkillBaseStaticVO* skillVo, FightUnit& from,
                  const BuffBaseStaticVO& buffVo, int32_t skillLevel, const UnitList& targets,
                  const std::shared_ptr<PosInfo>& posInfo) {
  const auto arguments = ImpactArguments::Of(buffVo);
  // A malformed row, or a monster id that is not found below, ends the summon before a unit is
  // created.
  if (!arguments) return;
  const Summon summon{MyTools::GUID(), isBigSkill, skillVo, from,   buffVo,
                      arguments,       skillLevel, targets, posInfo};

  BattleManager& battle = *BattleManager::Instance();
  const HeroBaseStaticVO* monster = battle.GetMonsterVo(arguments->fields.front());
  if (!monster) return;
  // The slot is picked from the caster's side and the monster's job when the impact resolves, not
  // when the model arrives.
  const int32_t mapIndex = battle.GetEmptyMapIndex(from.groupType, monster->unitJob);
  // The callback holds a copy of the summon, since this function has returned by the time a loaded
  // unit arrives.
  battle.AddFootman(FightUnitInfo::CreateLocalUnit(from.groupType, kNoBattleNode, monster->id, mapIndex,
                                                   FightUnitType::UNIT_CALL, skillLevel),
                    false, SpawnType::NORMAL_FIXED, [summon](FightUnit& unit) { summon.Arrive(unit); });
}

void ImpactHt(const Impact& impact) {
  FightUnit& leader = impact.target;
  // A locked unit could not lead, and its partner would wait for ever.
  if (leader.isLockState) return;
  // The partner must match the row id in field 0. Without one nothing has changed yet, so
  // returning leaves the leader as it was.
  const Handle<FightUnit> partner = FindMergePartner(leader, impact.Field(0));
  if (!partner) return;
  const int32_t newId = impact.Field(1);
  // The two states point at each other and differ in the flag: true for the leader, false for the
  // partner. The new row id goes to both, but just the leader gets the caster, skill and buff ids.
  leader.ChangeHTState(
      {partner, true, newId, impact.from.unitInfo->guid, impact.SkillId(), impact.buffVo.buffId});
  partner->ChangeHTState({leader, false, newId});
}

void ImpactResurge(const Impact& impact) {
  BattleGroup& side = BattleManager::Instance()->GetGroup(impact.from.groupType);
  // The side is the caster's while the unit info is the target's. The ratio is read now, because
  // the callback may run after the impact is gone, and health is restored after ReviveCall.
  side.CheckResurgeUnit(impact.target.unitInfo, false, [ratio = impact.Field(0)](FightUnit& unit) {
    unit.ReviveCall();
    RecoverHealth(unit, true, ratio);
  });
}

}  // namespace DamageUtility
