#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/buffs/buff_attrs.h"
#include "battle/rules/unit/attributes.h"
#include "battle/rules/unit/jump_unit_info.h"
#include "config/battle_enums.h"
#include "config/map/pos_info.h"
#include "config/records/hero_base_static_vo.h"
#include "foundation/super_dictionary.h"

namespace platform::lua {
class Table;
}

class DurationBuff;
class FightUnit;
struct BuffBaseStaticVO;

/// How a unit enters its battle node: on a fixed point, jumping out of hiding before or during the fight,
/// or at a pose that its creator has set.
NAMED_ENUM(SpawnType, NORMAL_FIXED, BEFORE_FIGHT, IN_FIGHT, FIGHT_DYNAMIC);

/// What a marked unit answers with when an impact of the mark's kind reaches it.
struct AttackMark {
  int32_t level = 0;
  std::vector<int32_t> buffIds;
};

/// The stacks of one row that a thief takes, newest first.
struct StolenBuffs {
  int32_t buffId = 0;
  std::vector<BuffAttrs> stacks;
};

/// The record of one battle unit: who it is, its attributes, immunities and buffs. Held by shared_ptr;
/// a change of HP or of the buffs can set off triggers, so the caller keeps the record alive.
class FightUnitInfo {
 public:
  /// From a unit table of the scripts. Throws std::runtime_error, naming the unit and the key, when the
  /// table is malformed or a unit that would be spawned has no row.
  static std::shared_ptr<FightUnitInfo> CreateUnitInfo(const platform::lua::Table& data, GroupType groupType,
                                                       int32_t battleNode, int32_t round,
                                                       SpawnType spawnType);
  /// From the unit's table row, grown to the level. Null without a row.
  static std::shared_ptr<FightUnitInfo> CreateLocalUnit(GroupType groupType, int32_t battleNode,
                                                        int32_t localId, int32_t mapIndex,
                                                        FightUnitType unitType, int32_t level);
  /// The growth at a level, from steps of (last level, growth per level). It stops at the last step.
  static float ClacGrowValue(int32_t level, const std::vector<GrowthStep>& steps);

  // Who the unit is.

  bool isBoss() const;
  bool isGod() const { return fightUnitTypeEnum == FightUnitType::UNIT_OFFICER; }
  bool havePet() const { return petId > 0; }
  bool ShouldHide() const { return spawnType != SpawnType::NORMAL_FIXED; }
  void SetFightUnit(Handle<FightUnit> unit) { mainUnit = unit; }
  Handle<FightUnit> GetFightUnit() const { return mainUnit; }
  void SetJumpInfo(JumpUnitInfo jumpInfo) { JumpInfo = std::move(jumpInfo); }
  /// Takes the node's pose and its agent's speed, moved onto the walkable ground within 20.
  void TakeWalkablePose(const Node& place);

  // Attributes.

  /// Base plus added; attack and both defences are then scaled by their added percentage.
  int32_t TotalAttrValue(AttrType attrType) const;
  /// For Attr_HP and Attr_MaxHP. The maximum is scaled likewise, in single precision.
  int64_t TotalMaxHPValue(AttrType attrType) const;

  int64_t AttrHp() const { return hp_; }
  /// No clamp and no trigger.
  void SetAttrHp(int64_t hp) { hp_ = hp; }
  int64_t AttrMaxHp() const { return TotalMaxHPValue(AttrType::Attr_MaxHP); }
  /// The sum of the points left in the unit's shields.
  int64_t ShieldValue() const { return shieldValue_; }
  int64_t AttrShield() const { return shieldValue_; }
  int64_t AttrTotalMaxHp() const;
  bool EmptyHp() const { return hp_ == 0; }
  /// Added to the rate of the unit's active skills.
  int32_t MainSkillRate() const { return mainSkillRate_; }

  int32_t AttrAttack() const { return TotalAttrValue(AttrType::Attr_Attack); }
  int32_t AttrPhysicalDefense() const { return TotalAttrValue(AttrType::Attr_PhysicalDefense); }
  int32_t AttrMagicDefense() const { return TotalAttrValue(AttrType::Attr_MagicDefense); }
  int32_t AttrHit() const { return TotalAttrValue(AttrType::Attr_Hit); }
  int32_t AttrMiss() const { return TotalAttrValue(AttrType::Attr_Miss); }
  int32_t AttrCrit() const { return TotalAttrValue(AttrType::Attr_Crit); }
  int32_t AttrCritResist() const { return TotalAttrValue(AttrType::Attr_CritResist); }
  int32_t AttrSuck() const { return TotalAttrValue(AttrType::Attr_Suck); }
  int32_t AttrImpactHit() const { return TotalAttrValue(AttrType::Attr_Impact_Hit); }
  int32_t AttrImpactResist() const { return TotalAttrValue(AttrType::Attr_Impact_Resist); }
  int32_t AttrPhysicalDamageAdd() const { return TotalAttrValue(AttrType::Attr_PhysicalDamageAdd); }
  int32_t AttrMagicDamageAdd() const { return TotalAttrValue(AttrType::Attr_MagicDamageAdd); }
  int32_t AttrPhysicalDamageReduce() const { return TotalAttrValue(AttrType::Attr_PhysicalDamageReduce); }
  int32_t AttrMagicDamageReduce() const { return TotalAttrValue(AttrType::Attr_MagicDamageReduce); }
  int32_t AttreRoleED() const { return TotalAttrValue(AttrType::Attr_eRoleED); }
  int32_t AttreMonsterED() const { return TotalAttrValue(AttrType::Attr_eMonsterED); }
  int32_t AttreCallED() const { return TotalAttrValue(AttrType::Attr_eCallED); }
  int32_t AttreBossED() const { return TotalAttrValue(AttrType::Attr_eBossED); }
  int32_t AttreTowerED() const { return TotalAttrValue(AttrType::Attr_eTowerED); }
  int32_t AttrSpeed() const;       ///< -700..2000.
  int32_t AttrCritDamage() const;  ///< With the 1500 that every unit has.
  int32_t AttrReflect_P() const;   ///< 0..1000.
  int32_t AttrReflect_M() const;   ///< 0..1000.
  int32_t AttrHeathAdd() const;    ///< At least -750.
  bool isSpeedNorlmal() const { return AttrSpeed() == 0; }
  bool isSpeedSlowDown() const { return AttrSpeed() < 0; }

  /// By the element of a damage: extra damage (with the bonus against the target's type), damage
  /// reduction, reflection and defence.
  int32_t TotalED(ElementType element, FightUnitType targetType) const;
  int32_t TotalRD(ElementType element) const;
  int32_t RotalRef(ElementType element) const;
  int32_t TotalDefence(ElementType element) const;

  /// The fills of the head bar; each is 0 for a unit without any maximum.
  float HpSliderProcess() const;
  float ShieldSliderProcess() const;
  float HpRateValue() const;
  /// For debugging.
  std::string SerializeAttrs() const;

  /// Changes HP itself, or the added part of any other attribute. HP that is added or reduced is clamped
  /// and raises HP_CHANGE. Answers what the shields absorbed of a reduction of HP, else 0.
  int64_t UpdateAttr(AttrType attrType, int64_t value, AttrUpdateType updateType, bool ignoreShield = false);
  /// Sets HP to `ratio` per mille of the maximum, with no trigger, and answers it.
  int64_t RecoverState(int32_t ratio);
  void UpdateShieldAttr(AttrUpdateType updateType, int64_t value);
  void UpdateMainSkillRateAttr(AttrUpdateType updateType, int32_t value);
  /// Forgets the added attributes and the immunities.
  void InitAttrs();

  // Immunities. Each kind is counted, and is in force while its count is not 0.

  int32_t mImmuneValue() const { return immuneValue_; }
  bool CheckImmune(ImmuneType type) const;
  /// For every kind in the mask; a mask of 0 or less does nothing.
  void UpdateBuffImmuneStatistics(int32_t mask, AttrUpdateType updateType);
  void UpdateBuffImmuneStatu(ImmuneType type, AttrUpdateType updateType);

  // Buffs. Ending one only marks it: it leaves at the next tick, and its undo action runs then.

  /// Pushes out the oldest stack of a row at its cap, shows the effect and raises the count triggers.
  /// `attacker` and `undo` may be empty.
  std::shared_ptr<DurationBuff> AddDurationBuff(const std::string& buffGuid, Handle<FightUnit> attacker,
                                                FightUnit& target, const BuffBaseStaticVO& buffVo,
                                                int32_t skillLevel, Action undo = {});
  /// The tick, from the newest position, row and stack to the oldest.
  void UpdateDurationBuffs(float deltaTime);
  void OnUpdate(float deltaTime) { UpdateDurationBuffs(deltaTime); }
  /// Marked buffs count until they leave.
  bool CheckHaveBuff(BuffSubType buffSubType) const;
  /// Every buff that has not left, in the order in which shields absorb.
  std::vector<std::shared_ptr<DurationBuff>> Buffs() const;

  /// Ends the buffs of a kind, of any row when `buffId` is 0, clearable or not. Answers their guids.
  std::vector<std::string> DispelBuffs(BuffSubType buffType, int32_t buffId);
  /// Ends all stacks of up to `rowCount` clearable rows; of all such rows for 0. Answers their guids.
  std::vector<std::string> DispelBuffs(BehaviorType behaviorType, int32_t rowCount);
  /// Ends all live stacks of up to `rowCount` helpful rows that can be stolen and have any.
  std::vector<StolenBuffs> StealBuffs(int32_t rowCount);
  /// A trigger consumes every stack of the row.
  void RemoveBuffs(int32_t buffId);

  void AddMarkedTargetDic(const std::string& buffGuid, BuffSubType buffType, AttackMark mark);
  void DelMarkedTargetDic(const std::string& buffGuid, BuffSubType buffType);
  /// The marks that answer impacts of that kind, oldest first.
  std::vector<AttackMark> CheckBuffTypeInMarkedTargetList(BuffSubType buffType) const;

  /// Drops every buff and its shown effect. No undo action runs, and the marks stay.
  void ClearAllBuffs();
  /// Drops every buff and mark, and touches nothing else.
  void Clear();

  std::string guid;
  GroupType groupType = GroupType::NONE;
  int32_t battleNode = 0;
  int32_t round = 0;    ///< The wave within the node.
  int32_t localId = 0;  ///< The id of the table row.
  int32_t level = 0;
  int32_t mapIndex = 0;  ///< The unit's place in the map's point lists.
  FightUnitType fightUnitTypeEnum = FightUnitType::UNIT_INVALID;
  SpawnType spawnType = SpawnType::NORMAL_FIXED;
  PosInfo posInfo;
  AttrValues baseAttrs;  ///< Its HP slots are only reported.
  std::vector<Skill> baseSkills;
  int32_t petId = 0;
  int32_t petLevel = 0;
  Skill petSkill;
  int32_t fight_ability = 0;  ///< Combat power, as the scripts give it.
  /// A hero row for a hero, else a monster row. Null only for a kind of unit that no side spawns.
  const HeroBaseStaticVO* localVo = nullptr;
  Handle<FightUnit> mainUnit;  ///< The unit that is bound to this record.
  std::optional<JumpUnitInfo> JumpInfo;

 private:
  /// The stacks of one row, oldest first, and the rows at one position. A walk holds them by pointer,
  /// since the work of a tick can drop them from the record.
  using Stacks = std::vector<std::shared_ptr<DurationBuff>>;
  using Rows = SuperDictionary<int32_t, std::shared_ptr<Stacks>>;

  void ReadScriptTable(const platform::lua::Table& data);
  void CreateLoaclVo();
  void GrowFromRow();

  int64_t UpdateHp(int64_t value, AttrUpdateType updateType, bool ignoreShield);
  void UpdateMaxHp(int64_t value, AttrUpdateType updateType);
  int32_t TypeBonus(FightUnitType targetType) const;
  void SetSelfStatus(ImmuneType type, bool on);
  void Raise(SkillTriggleType type, int32_t condition, int32_t value) const;

  static void CheckActiveBuffCount(const Stacks& stacks, int32_t maxCount);
  void TickPosition(BuffPosType position, Rows& rows, float deltaTime);
  void TickStacks(Stacks& stacks, float deltaTime);
  void RetireBuff(DurationBuff& buff);
  void UpdateBuffTypeCount(BuffSubType buffSubType, bool inc);
  void PlayBuffEffect(const std::shared_ptr<DurationBuff>& buff);
  void DestroyBuffEffect(DurationBuff& buff);
  /// Answers the damage that the shields leave over.
  int64_t CostShieldValue(int64_t damage);
  /// The stacks of up to `rowCount` rows that `accept` allows, newest first throughout.
  template <class Accept>
  std::vector<Stacks> SelectRows(int32_t rowCount, Accept accept) const;
  void DropBuffs();

  int64_t hp_ = 0;
  int64_t baseMaxHp_ = 0;
  int64_t addMaxHp_ = 0;
  int64_t shieldValue_ = 0;
  AttrValues addAttrs_;
  int32_t mainSkillRate_ = 0;
  int32_t immuneValue_ = 0;
  std::array<int32_t, static_cast<size_t>(ImmuneType::TYPE_NUM)> immuneStatistics_{};

  SuperDictionary<BuffPosType, std::shared_ptr<Rows>> buffList_;
  SuperDictionary<std::string, Action> destroyCallBackDic_;
  std::map<BuffSubType, int32_t> buffTypeCount_;
  std::map<BuffPosType, std::shared_ptr<DurationBuff>> buffShowingDic_;
  std::map<BuffSubType, SuperDictionary<std::string, AttackMark>> markedTargetDic_;
};
