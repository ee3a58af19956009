/*
 * Runs a buff's timer and does the work of its ticks. The constructor freezes the caster's
 * attributes, and damage and healing over time are handed that snapshot, while area ticks act
 * through the caster itself. Each OnUpdate either counts ticks or, for a row without an interval,
 * counts seconds down, and then looks whether the caster has died. An end is only recorded in
 * `destroyBuff`; from then on the timer stands still and a shield absorbs nothing.
 */
#include "battle/rules/buffs/duration_buff_logic.h"

#include <algorithm>
#include <cmath>

#include "battle/rules/battle_math.h"
#include "battle/rules/impacts/damage_utility.h"
#include "battle/rules/impacts/impact_arguments.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/buff_base_static_vo.h"
#include "foundation/debugger.h"

namespace {

BuffAttrs SnapshotOf(const Handle<FightUnit>& caster, ElementType element) {
  if (!caster) return {};
  const FightUnitInfo& info = *caster->unitInfo;
  BuffAttrs snapshot{.from = caster,
                     .AttrHp = info.AttrHp(),
                     .AttrMaxHp = info.AttrMaxHp(),
                     .AttrAttack = info.AttrAttack(),
                     .AttrCrit = info.AttrCrit(),
                     .AttrCritDamage = info.AttrCritDamage(),
                     .AttrSuck = info.AttrSuck()};
  // Slot 0 holds unit type 1, the same shift that TotalEDAgainst applies when it reads the table.
  for (size_t slot = 0; slot < snapshot.TotalED.size(); ++slot) {
    snapshot.TotalED[slot] = info.TotalED(element, static_cast<FightUnitType>(slot + 1));
  }
  return snapshot;
}

/// A share of the holder's maximum HP and a flat amount, each followed in the row by its growth.
int64_t ShieldPoints(const ImpactArguments& row, int32_t level, int64_t maxHp) {
  // Per mille of maximum HP. With a share of 50 growing by 10, a flat 200 growing by 20, level 3
  // and 10000 HP, the share is 70 x 10000 = 700000, which gives 700 points, and the flat part 240:
  // 940 in all.
  const int64_t share = platform::WrapMultiply<int64_t>(maxHp, row.AtLevel(0, level));
  const float points =
      static_cast<float>(row.AtLevel(2, level)) + static_cast<float>(share) * BattleMath::kPerMille;
  // A negative shield would eat into the others.
  return std::max<int64_t>(0, platform::ToInt64(std::floor(points)));
}

}  // namespace

DurationBuffLogic::DurationBuffLogic(Handle<FightUnit> from, Handle<FightUnit> to, std::optional<Vec3> point,
                                     const BuffBaseStaticVO& buffVo, int32_t buffLevel)
    : buffAttrs(SnapshotOf(from, buffVo.element)), to_(to), center_(point), buffVo_(buffVo) {
  // Made for areas alone; ParseRangeOT relies on it being there.
  if (buffVo.buffSubType == BuffSubType::RANGE_OT) brood_.emplace(AreaBrood::OfNewArea());
  buffAttrs.buffId = buffVo.buffId;
  buffAttrs.buffLevel = buffLevel;
  buffAttrs.mInterval = BattleMath::Seconds(buffVo.interval);
  buffAttrs.mDuration = BattleMath::Seconds(buffVo.cost);
  // Comes last, because it reads the level stored above.
  buffAttrs.freeAttr = ClacFreeAttr();
}

int64_t DurationBuffLogic::ClacFreeAttr() const {
  const bool isShield = buffVo_.buffSubType == BuffSubType::SHIELD;
  // Other kinds have no free value, and neither has a buff without a holder.
  if (!to_ || (!isShield && buffVo_.buffSubType != BuffSubType::MAINSKILL_RATE)) return 0;
  const auto row = ImpactArguments::Of(buffVo_);
  if (!row) return 0;
  return isShield ? ShieldPoints(*row, buffAttrs.buffLevel, to_->unitInfo->AttrMaxHp())
                  : row->AtLevel(0, buffAttrs.buffLevel);
}

void DurationBuffLogic::OnUpdate(float deltaTime) {
  // Ticks first, so a tick that falls due in the frame of the caster's death still takes effect.
  TickBuff(deltaTime);
  CheckMaster();
}

void DurationBuffLogic::TickBuff(float deltaTime) {
  if (destroyBuff != DesdroyFrom::NONE) return;
  if (buffVo_.interval <= 0) return CountDown(deltaTime);

  buffAttrs.mTickTime += deltaTime;
  if (buffAttrs.mTickTime < buffAttrs.mInterval) return;
  buffAttrs.mTickTime = 0;
  // With an interval of 1000 and a cost of 3000 the third tick is the last; a cost of 2500 also
  // gives three, since 2000 falls short. The product is taken in 64 bits so that it cannot
  // overflow.
  if (int64_t{++buffAttrs.mTickCount} * buffVo_.interval >= buffVo_.cost) {
    destroyBuff = DesdroyFrom::NATURE;
    buffAttrs.mTickCount = 0;
  }
  // Follows the end mark on purpose: the last tick still does its work, and ParseRangeOT
  // recognises it by that mark.
  TickLogic();
}

void DurationBuffLogic::CountDown(float deltaTime) {
  // A buff that starts without a duration lasts for good.
  if (buffAttrs.mDuration <= 0) return;
  // Stopping at exactly 0 makes the comparison below reliable. A buff that has run out is not
  // taken for a lasting one, as TickBuff no longer gets here once the end is marked.
  buffAttrs.mDuration = std::max(buffAttrs.mDuration - deltaTime, 0.f);
  if (buffAttrs.mDuration == 0) destroyBuff = DesdroyFrom::NATURE;
}

void DurationBuffLogic::CheckMaster() {
  // An end already recorded keeps its reason, and a buff without a caster is left to its own
  // timer.
  if (buffVo_.isDepend && destroyBuff == DesdroyFrom::NONE && buffAttrs.from && buffAttrs.from->isDied) {
    destroyBuff = DesdroyFrom::NATURE;
  }
}

void DurationBuffLogic::TickLogic() {
  const BuffSubType kind = buffVo_.buffSubType;
  if (kind == BuffSubType::DOT && to_) {
    DamageUtility::ImpactDotDamage(buffAttrs, *to_, buffVo_, buffAttrs.buffLevel);
  } else if (kind == BuffSubType::HOT && to_) {
    DamageUtility::ImpactHotHealing(buffAttrs, *to_, buffVo_, buffAttrs.buffLevel);
  } else if (kind == BuffSubType::RANGE_OT && buffAttrs.from && (to_ || center_)) {
    // Needs the caster itself and not just its snapshot, since both calls read it: one for its
    // group, the other as the source of the impacts.
    ParseRangeOT(CheckRangeTargets());
  }
}

UnitList DurationBuffLogic::CheckRangeTargets() {
  // The area follows a living holder and stays where it last was once the holder is dead. A ground
  // buff keeps its starting point.
  if (to_ && !to_->isDied) center_ = to_->GetNode().Position();
  // For an area the row's `maxCount` is used as the radius; 0 or less finds nobody and logs an
  // error.
  const int32_t radius = buffVo_.maxCount;
  UnitList targets;
  if (radius > 0 && center_) {
    AddUnitsInRange(targets, *center_, static_cast<float>(radius), buffVo_.behaviorType,
                    buffAttrs.from->groupType);
  } else {
    Debugger::LogError("地面效果[{0}]查找范围目标有误,范围[{1}].", buffVo_.buffId, radius);
  }
  return targets;
}

void DurationBuffLogic::ParseRangeOT(const UnitList& targets) {
  const auto row = ImpactArguments::Of(buffVo_);
  const bool isLastTick = destroyBuff != DesdroyFrom::NONE;
  const std::vector<int32_t>& impacts = isLastTick ? row->lastTickImpacts : row->fields;
  // Named so that it lasts through CalculateImpacts; an unnamed one would be gone before that
  // call.
  const AreaBrood::Tick tick(*brood_);
  DamageUtility::CalculateImpacts(false, nullptr, *buffAttrs.from, impacts, buffAttrs.buffLevel, targets);
}

int64_t DurationBuffLogic::CostBuffShield(int64_t damage) {
  const int64_t points = buffAttrs.freeAttr;
  if (destroyBuff != DesdroyFrom::NONE || buffVo_.buffSubType != BuffSubType::SHIELD || points <= 0)
    return damage;
  UpdateFreeAttr(AttrUpdateType::REDUCE, damage);
  // Compared with the points from before the reduction. Of 300 points, damage of 120 leaves 180
  // and the buff goes on; damage of exactly 300 is absorbed whole but ends it.
  if (damage < points) return 0;
  destroyBuff = DesdroyFrom::NATURE;
  return damage - points;
}

void DurationBuffLogic::UpdateFreeAttr(AttrUpdateType updateType, int64_t value) {
  // Stops at 0 when reducing: 300 less 500 leaves 0 and not -200, so a spent shield has nothing
  // more to take out of its holder's total.
  buffAttrs.freeAttr = BattleMath::UpdatedStock(buffAttrs.freeAttr, value, updateType);
}
