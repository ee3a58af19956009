// Table rows, sides, units and points of the map.

#include <algorithm>
#include <stdexcept>

#include "battle/flow/battle_group.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/map_lookup.h"
#include "battle/presentation/effects/effect_shells.h"
#include "battle/presentation/models/pet_unit.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/map/map_conf.h"
#include "config/static_data_model.h"
#include "foundation/my_tools.h"

namespace {

// Answers what battle code asks about table rows, sides, units and map points, and passes unit
// changes on to the sides. Questions put from one side's view are first turned into a concrete
// side by `Opposite` and `AimedGroup`. A miss is met in three ways: table rows and `FindGroup`
// give null, `GetGroup` throws, and map look-ups fall back on the scene's centre. Rows need the
// data model from `OnStarted`, and map look-ups need the map from `InitMapConf`.
constexpr int32_t kSingleTargetAimPoint = 7;

template <class Record>
const Record* RowOf(const ConfigTable<int32_t, Record>& table, int32_t id) {
  // The shared pointer ends here and the plain one goes on, which holds as long as the table keeps
  // the row.
  return FindRecord(table, id).get();
}

GroupType Opposite(GroupType side) {
  if (side == GroupType::ATTACKER) return GroupType::DEFENCER;
  return side == GroupType::DEFENCER ? GroupType::ATTACKER : GroupType::NONE;
}

// HELP is the asking side itself and HARM the other one: for ATTACKER, HARM gives the defenders.
// The result is null for other behaviours or while that side has not spawned.
const BattleGroup* AimedGroup(const BattleManager& battle, BehaviorType behavior, GroupType side) {
  if (behavior == BehaviorType::HELP) return battle.FindGroup(side);
  return behavior == BehaviorType::HARM ? battle.GetOppsseGroup(side) : nullptr;
}

// The list getters return references, so the empty answer needs an object that outlives the call.
const UnitList kNobody;

}  // namespace

const HeroBaseStaticVO* BattleManager::GetHeroVo(int32_t heroId) const {
  const auto* row = RowOf(mStaticDataModel->roleInfoDic, heroId);
  if (!row) Debugger::Log("角色表中找不到[{0}]", heroId);
  return row;
}

const HeroBaseStaticVO* BattleManager::GetMonsterVo(int32_t monsterId) const {
  const auto* row = RowOf(mStaticDataModel->monsterInfoDic, monsterId);
  if (!row) Debugger::LogError("怪物表中找不到[{0}]", monsterId);
  return row;
}

const SkillBaseStaticVO* BattleManager::GetSkillVo(int32_t skillId) const {
  const auto* row = RowOf(mStaticDataModel->skillInfoDic, skillId);
  if (!row) Debugger::LogError("技能表中找不到[{0}]", skillId);
  return row;
}

const BuffBaseStaticVO* BattleManager::GetBuffVo(int32_t buffId) const {
  const auto* row = RowOf(mStaticDataModel->buffInfoDic, buffId);
  if (!row) Debugger::Log("效果表中找不到[{0}]", buffId);
  return row;
}

const SkillTriggerStaticVO* BattleManager::GetSkillTriggleVo(int32_t skillId, bool isHola) const {
  const auto* row = RowOf(mStaticDataModel->skillTriggerDic, skillId);
  if (!row && isHola) row = RowOf(mStaticDataModel->skillTriggerDic, 0);
  if (!row) Debugger::LogError("被动技能触发表中找不到[{0}]", skillId);
  return row;
}

float BattleManager::GetEffectDuration(Handle<Node> effect, const std::string& effectPath,
                                       float defaultSeconds) const {
  return EffectShells::GetEffectDuration(*mStaticDataModel, effect, effectPath, defaultSeconds);
}

std::string BattleManager::CommonGuid() { return MyTools::GUID(); }

BattleGroup* BattleManager::FindGroup(GroupType side) const {
  const auto found = battleGroups.find(side);
  return found == battleGroups.end() ? nullptr : found->second.get();
}

BattleGroup& BattleManager::GetOrAddGroup(GroupType side) {
  if (!FindGroup(side)) battleGroups.emplace(side, std::make_shared<BattleGroup>(*this, side));
  return GetGroup(side);
}

BattleGroup& BattleManager::GetGroup(GroupType side) const {
  BattleGroup* group = FindGroup(side);
  if (!group) throw std::logic_error("the battle has no side " + platform::EnumName(side));
  return *group;
}

BattleGroup* BattleManager::GetOppsseGroup(GroupType side) const {
  if (Opposite(side) == GroupType::NONE) Debugger::LogError("[GetOppsseGroup]错误的阵营类型");
  return FindGroup(Opposite(side));
}

const UnitList& BattleManager::GetGroupFootmans(BehaviorType behavior, GroupType side) const {
  const BattleGroup* group = AimedGroup(*this, behavior, side);
  return group ? group->AllAliveUnits().Values() : kNobody;
}

const UnitList& BattleManager::GetGroupDeadUnits(BehaviorType behavior, GroupType side) const {
  const BattleGroup* group = AimedGroup(*this, behavior, side);
  return group ? group->AllDeadUnits().Values() : kNobody;
}

size_t BattleManager::UnitRoom() const {
  size_t records = 0, onRosters = 0;
  for (const UnitInfoList& side : unitInfos.Values()) records += side.size();
  for (const auto& [side, group] : battleGroups) {
    if (group) onRosters += group->AllAliveUnits().Values().size() + group->AllDeadUnits().Values().size();
  }
  // Five attackers and twelve defenders in the table make 17; rosters with 5 living and 3 dead
  // make 8, so the answer is 17. The records include defenders of later nodes, who may not be on a
  // roster yet.
  return std::max(records, onRosters);
}

std::string BattleManager::GetUnitTag(BehaviorType behavior, GroupType side) {
  if (behavior == BehaviorType::HELP) return platform::EnumName(side);
  if (behavior != BehaviorType::HARM || Opposite(side) == GroupType::NONE) return "";
  return platform::EnumName(Opposite(side));
}

void BattleManager::AddFootman(std::shared_ptr<FightUnitInfo> info, bool hide, SpawnType addType,
                               UnitCallBack callBack) {
  // The side is found before `info` is moved away, as its `groupType` names it. This throws when
  // the side has not been made.
  BattleGroup& side = GetGroup(info->groupType);
  side.AddFootman(std::move(info), hide, addType, [this, callBack = std::move(callBack)](FightUnit& unit) {
    // The caller gets the unit before the halos do, so what it sets up is in place when they act
    // on it.
    if (callBack) callBack(unit);
    AddUnitToOtherHolaSkill(unit);
  });
}

void BattleManager::RemoveFootman(FightUnit& unit) { GetGroup(unit.groupType).FootmanDiedNoDeathState(unit); }

void BattleManager::UpdateOthersTriggleDeath(const FightUnit& dead) {
  const FightUnitType type = dead.unitInfo->localVo->unitType;
  // Each side hears of the death from its own view: the dead unit's side as HELP, the opponent as
  // HARM. Both must exist, since `GetGroup` throws otherwise.
  GetGroup(dead.groupType).UpdateOthersTriggleDeath(type, BehaviorType::HELP);
  GetGroup(Opposite(dead.groupType)).UpdateOthersTriggleDeath(type, BehaviorType::HARM);
}

void BattleManager::AddUnitToOtherHolaSkill(FightUnit& unit) {
  for (const auto& [side, group] : battleGroups) group->AddUnitToOtherHolaSkill(unit);
}

void BattleManager::RemoveUnitFromOtherHolaSkill(FightUnit& unit) {
  for (const auto& [side, group] : battleGroups) group->RemoveUnitFromOtherHolaSkill(unit);
}

bool BattleManager::CheckWorldBoss(const FightUnit& unit) const {
  return unit.unitInfo->localVo->unitType == FightUnitType::UNIT_WORLD_BOSS &&
         TriggerType == FightTriggerType::FightTrigger_WorldBoss;
}

// `at` throws for a slot outside 0 to 4. A slot is the job minus one, so job 3 goes to slot 2.
void BattleManager::SaveHeroFightUnit(int32_t slot, FightUnit& unit) { heroUnits.at(slot) = unit; }

void BattleManager::PlayPetSkillAnim(int32_t slot) {
  if (slot < 0 || slot >= std::ssize(heroUnits)) {
    throw std::out_of_range(fmt::format("hero slots are 0 to {}, not {}", kHeroSlots - 1, slot));
  }
  const Handle<FightUnit> hero = heroUnits[slot];
  if (hero && hero->petUnit) hero->petUnit->PlayAnimator(UnitStateEnum::idle02);
}

int32_t BattleManager::MapNode() const {
  // The index stops at the map's last node: with 3 nodes, `BattleNode` 4 gives min(4, 2) = 2. The
  // list is not empty, as `InitMapConf` has checked.
  return std::min(BattleNode, static_cast<int32_t>(mapConf->fight_round_node_list.size()) - 1);
}

int32_t BattleManager::GetEmptyMapIndex(GroupType side, FightUnitJob unitJob) const {
  return GetGroup(side).GetEmptyMapIndex(unitJob);
}

PosInfo BattleManager::GetPosInfoFromMapIndex(GroupType side, int32_t mapIndex) const {
  return GetGroup(side).GetPosInfoFromMapIndex(mapIndex);
}

PosInfo BattleManager::GetCameraEffectPosInfo() const {
  // `value_or` works out its argument even when the look-up succeeds, so `followTarget` has to
  // exist in either case.
  return TryMapLookUp([this] { return mapConf->GetCameraEffectPosinfo(MapNode()); })
      .value_or(SceneCenterPose());
}

PosInfo BattleManager::BattlePoint(GroupType side, int32_t mapIndex) const {
  return TryMapLookUp([&] { return mapConf->GetCurrentBattleNode(side, MapNode(), mapIndex); })
      .value_or(SceneCenterPose());
}

// Both sides aim at the same point; the side is not looked at.
PosInfo BattleManager::GetTMSkillAutoCastPos(GroupType) const { return GetCameraEffectPosInfo(); }

PosInfo BattleManager::GetTMSkillAutoCastPosDanti(GroupType side) const {
  return BattlePoint(side, kSingleTargetAimPoint);
}

PosInfo BattleManager::GetLastDeadUnitPosInfo(GroupType side) const { return GetGroup(side).LastDeadUnitPos; }

PosInfo BattleManager::GetSkillLastDeadUnitPosInfo(GroupType casterSide, BehaviorType behavior) const {
  // HARM asks for the last dead of the other side, and other behaviours for the caster's own. The
  // side asked must exist.
  return GetLastDeadUnitPosInfo(behavior == BehaviorType::HARM ? Opposite(casterSide) : casterSide);
}

Handle<Node> BattleManager::UnitParent(GroupType side) const {
  if (side == GroupType::ATTACKER) return atkParent;
  // Whatever is neither side lands under `deathParent`.
  return side == GroupType::DEFENCER ? defParent : deathParent;
}
