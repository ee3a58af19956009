/*
 * Works out a unit's effective numbers and applies the changes that battle makes to them. Totals
 * are computed on each call from a base part and an added part, so a change shows in the next read
 * with nothing to refresh. Changes enter through UpdateAttr, which sends HP and maximum HP to
 * their own 64-bit fields and the rest to 32-bit slots. A loss of HP passes through the shields
 * first, and triggers are raised through the bound unit. Immunities are kept twice, as a count per
 * kind and as a mask derived from the counts.
 */
#include "battle/rules/unit/fight_unit_info.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/rules/battle_math.h"
#include "battle/rules/unit/fight_unit.h"
#include "foundation/my_tools.h"
#include "foundation/spatial_tools.h"

namespace {

using BattleMath::AddHp;
using BattleMath::Fraction;
using BattleMath::UpdatedHp;
using platform::WrapAdd;

// Sums wrap on overflow. An update type other than INC and REDUCE replaces the value.
int32_t Updated(int32_t current, int32_t value, AttrUpdateType updateType) {
  if (updateType == AttrUpdateType::INC) return WrapAdd(current, value);
  return updateType == AttrUpdateType::REDUCE ? platform::WrapSubtract(current, value) : value;
}

// An element that is neither physical nor magic yields 0.
int32_t ByElement(ElementType element, int32_t physical, int32_t magic) {
  if (element == ElementType::Physical) return physical;
  return element == ElementType::Magic ? magic : 0;
}

std::string Join(const AttrValues& values) {
  std::string text;
  for (const int32_t value : values.slots) text += fmt::format("{}{}", text.empty() ? "" : "|", value);
  return text;
}

}  // namespace

bool FightUnitInfo::isBoss() const {
  return fightUnitTypeEnum == FightUnitType::UNIT_BOSS || fightUnitTypeEnum == FightUnitType::UNIT_WORLD_BOSS;
}

void FightUnitInfo::TakeWalkablePose(const Node& place) {
  constexpr float kReach = 20;
  posInfo.UpdatePosInfo(place, true);
  // Samples around the pose taken just above, so the two steps cannot be swapped.
  posInfo.FixPostion(MyTools::SamplePosition(posInfo.position, kReach));
}

int32_t FightUnitInfo::TotalAttrValue(AttrType attrType) const {
  const int32_t sum = WrapAdd(baseAttrs[attrType], addAttrs_[attrType]);
  // The rate comes from the added part alone; a base value in a percentage slot does not scale
  // anything here.
  const auto scaledBy = [&](AttrType rate) { return MyTools::ClacThousandRateValue(sum, addAttrs_[rate]); };
  switch (attrType) {
    case AttrType::Attr_Attack: return scaledBy(AttrType::Attr_Attack_Percentage);
    case AttrType::Attr_PhysicalDefense: return scaledBy(AttrType::Attr_PD_Percentage);
    case AttrType::Attr_MagicDefense: return scaledBy(AttrType::Attr_MD_Percentage);
    default: return sum;
  }
}

int64_t FightUnitInfo::TotalMaxHPValue(AttrType attrType) const {
  // Every type but Attr_MaxHP answers the current HP.
  if (attrType != AttrType::Attr_MaxHP) return hp_;
  return MyTools::ClacThousandRateValue(AddHp(baseMaxHp_, addMaxHp_),
                                        addAttrs_[AttrType::Attr_HP_Percentage]);
}

int64_t FightUnitInfo::AttrTotalMaxHp() const { return AddHp(AttrMaxHp(), shieldValue_); }

int32_t FightUnitInfo::AttrSpeed() const {
  return std::clamp(TotalAttrValue(AttrType::Attr_Speed), -700, 2000);
}

int32_t FightUnitInfo::AttrCritDamage() const {
  return WrapAdd(TotalAttrValue(AttrType::Attr_CritDamage), 1500);
}

int32_t FightUnitInfo::AttrReflect_P() const {
  return std::clamp(TotalAttrValue(AttrType::Attr_Reflect_P), 0, 1000);
}

int32_t FightUnitInfo::AttrReflect_M() const {
  return std::clamp(TotalAttrValue(AttrType::Attr_Reflect_M), 0, 1000);
}

int32_t FightUnitInfo::AttrHeathAdd() const {
  return std::max(TotalAttrValue(AttrType::Attr_HeathAdd), -750);
}

int32_t FightUnitInfo::TypeBonus(FightUnitType targetType) const {
  switch (targetType) {
    case FightUnitType::UNIT_HERO: return AttreRoleED();
    case FightUnitType::UNIT_CALL: return AttreCallED();
    case FightUnitType::UNIT_MONSTER: return AttreMonsterED();
    case FightUnitType::UNIT_BOSS:
    case FightUnitType::UNIT_WORLD_BOSS: return AttreBossED();
    case FightUnitType::UNIT_TOWER: return AttreTowerED();
    default: return 0;
  }
}

int32_t FightUnitInfo::TotalED(ElementType element, FightUnitType targetType) const {
  // The type bonus does not depend on the element, so it still counts when the element itself
  // contributes 0.
  return WrapAdd(ByElement(element, AttrPhysicalDamageAdd(), AttrMagicDamageAdd()), TypeBonus(targetType));
}

int32_t FightUnitInfo::TotalRD(ElementType element) const {
  return ByElement(element, AttrPhysicalDamageReduce(), AttrMagicDamageReduce());
}

int32_t FightUnitInfo::RotalRef(ElementType element) const {
  return ByElement(element, AttrReflect_P(), AttrReflect_M());
}

int32_t FightUnitInfo::TotalDefence(ElementType element) const {
  return ByElement(element, AttrPhysicalDefense(), AttrMagicDefense());
}

// The head bar is measured against maximum plus shield, HpRateValue against the maximum alone.
// With 600 HP, a maximum of 1000 and a shield of 200, the HP fill is 600/1200, the shield fill
// 800/1200 and the HP rate 600/1000.
float FightUnitInfo::HpSliderProcess() const { return Fraction(hp_, AttrTotalMaxHp()); }

float FightUnitInfo::ShieldSliderProcess() const {
  return shieldValue_ <= 0 ? 0 : Fraction(AddHp(hp_, shieldValue_), AttrTotalMaxHp());
}

float FightUnitInfo::HpRateValue() const { return Fraction(hp_, AttrMaxHp()); }

std::string FightUnitInfo::SerializeAttrs() const {
  return fmt::format("基础属性:{0} 附加属性:{1}", Join(baseAttrs), Join(addAttrs_));
}

int64_t FightUnitInfo::UpdateAttr(AttrType attrType, int64_t value, AttrUpdateType updateType,
                                  bool ignoreShield) {
  if (attrType == AttrType::Attr_HP) return UpdateHp(value, updateType, ignoreShield);
  if (attrType == AttrType::Attr_MaxHP) {
    UpdateMaxHp(value, updateType);
    return 0;
  }
  // These slots hold 32 bits, so the value is narrowed before it is applied.
  addAttrs_[attrType] = Updated(addAttrs_[attrType], static_cast<int32_t>(value), updateType);
  // Told after the slot is written, so that the unit can read the new speed. A record without a
  // unit skips this.
  if (attrType == AttrType::Attr_Speed && mainUnit) mainUnit->UpdateEffectSpeed();
  return 0;
}

// With 100 HP, a loss of 250 and shields that absorb 50, `rest` is 200, HP passes through -100 and
// ends at 0, and the answer is 50. A gain, or a loss that ignores shields, leaves `rest` equal to
// `value` and so answers 0.
int64_t FightUnitInfo::UpdateHp(int64_t value, AttrUpdateType updateType, bool ignoreShield) {
  const bool isLoss = updateType == AttrUpdateType::REDUCE;
  const int64_t rest = isLoss && !ignoreShield ? CostShieldValue(value) : value;
  hp_ = UpdatedHp(hp_, rest, updateType);
  // Replacing HP ends here, with neither clamp nor trigger.
  if (updateType == AttrUpdateType::COVER) return 0;

  // The triggers see an overheal and an overkill as they were before the clamp.
  const int32_t percent = BattleMath::Percent(hp_, AttrMaxHp());
  hp_ = isLoss ? std::max<int64_t>(hp_, 0) : std::min(hp_, AttrMaxHp());
  // The clamped HP must be stored before this call, since a trigger may cast at once and change HP
  // again. The condition is 0 for a loss and 1 for a gain.
  Raise(SkillTriggleType::HP_CHANGE, isLoss ? 0 : 1, percent);
  return value - rest;
}

// A higher maximum does not heal. A reduced one pulls HP down with it: at 900 of 1000, taking 300
// off the maximum leaves 700 of 700 when no percentage applies.
void FightUnitInfo::UpdateMaxHp(int64_t value, AttrUpdateType updateType) {
  addMaxHp_ = UpdatedHp(addMaxHp_, value, updateType);
  if (updateType == AttrUpdateType::REDUCE) hp_ = std::min(hp_, AttrMaxHp());
}

void FightUnitInfo::Raise(SkillTriggleType type, int32_t condition, int32_t value) const {
  if (mainUnit) mainUnit->UpdateTriggleSkillConditon(type, condition, value);
}

int64_t FightUnitInfo::RecoverState(int32_t ratio) {
  const int64_t max = AttrMaxHp();
  // A full ratio takes the maximum directly, because the single-precision path cannot hold every
  // large integer exactly. A ratio of 300 on a maximum of 2000 gives 600.
  hp_ = ratio > 999 ? max
                    : platform::ToInt64(static_cast<float>(platform::WrapMultiply<int64_t>(max, ratio)) *
                                        BattleMath::kPerMille);
  return hp_;
}

void FightUnitInfo::UpdateShieldAttr(AttrUpdateType updateType, int64_t value) {
  shieldValue_ = BattleMath::UpdatedStock(shieldValue_, value, updateType);
}

void FightUnitInfo::UpdateMainSkillRateAttr(AttrUpdateType updateType, int32_t value) {
  mainSkillRate_ = Updated(mainSkillRate_, value, updateType);
}

// The mask and its counts are reset together, since one is derived from the other. Current HP, the
// shield sum and the main skill rate stay.
void FightUnitInfo::InitAttrs() {
  addAttrs_ = {};
  addMaxHp_ = 0;
  immuneValue_ = 0;
  immuneStatistics_ = {};
}

bool FightUnitInfo::CheckImmune(ImmuneType type) const {
  return MyTools::CheckIntValue(immuneValue_, static_cast<int32_t>(type));
}

void FightUnitInfo::UpdateBuffImmuneStatistics(int32_t mask, AttrUpdateType updateType) {
  if (mask <= 0) return;
  for (int32_t kind = 0; kind < static_cast<int32_t>(ImmuneType::TYPE_NUM); ++kind) {
    if (MyTools::CheckIntValue(mask, kind)) UpdateBuffImmuneStatu(static_cast<ImmuneType>(kind), updateType);
  }
}

// Counting lets several sources grant the same immunity: after two INC, one REDUCE leaves the
// count at 1 and the immunity in force, and the second ends it. COVER leaves the count alone and
// only sets the mask from it again. A type outside the counted kinds makes at() throw.
void FightUnitInfo::UpdateBuffImmuneStatu(ImmuneType type, AttrUpdateType updateType) {
  int32_t& count = immuneStatistics_.at(static_cast<size_t>(type));
  if (updateType != AttrUpdateType::COVER) count = Updated(count, 1, updateType);
  SetSelfStatus(type, count != 0);
}

void FightUnitInfo::SetSelfStatus(ImmuneType type, bool on) {
  immuneValue_ = MyTools::BinNumberBitValue(immuneValue_, static_cast<int32_t>(type), on);
}
