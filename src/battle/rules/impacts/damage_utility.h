#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/rules/unit/unit_list.h"

struct BuffAttrs;
struct BuffBaseStaticVO;
struct PosInfo;
struct SkillBaseStaticVO;

/// Resolves impacts: the rows of the buff table that skills, buffs, marks and items apply. Everything
/// happens within the call, including the passive triggers that it sets off. A row whose attribute text
/// is malformed is logged and does nothing. `skillVo` is null for an impact that no skill cast.
namespace DamageUtility {

/// Resolves the ids from the last to the first, each on the targets in order after its chance roll. Only
/// during the fight, and in an idle battle only for heroes. A summon appears at `posInfo`, which it moves
/// onto walkable ground, or without one at the node's camera-effect point.
void CalculateImpacts(bool isBigSkill, const SkillBaseStaticVO* skillVo, FightUnit& from,
                      const std::vector<int32_t>& impacts, int32_t skillLevel, const UnitList& targets,
                      const std::shared_ptr<PosInfo>& posInfo = nullptr);
/// One row on one target, without a chance roll, and then the target's marked answers.
void CalculateImpact(bool isBigSkill, const SkillBaseStaticVO* skillVo, FightUnit& from,
                     const BuffBaseStaticVO& buffVo, Handle<FightUnit> target, int32_t skillLevel);
/// The level at which the row's numbers are read.
int32_t GrowValue(const FightUnit& from, const BuffBaseStaticVO& buffVo, int32_t skillLevel);

/// One tick of damage or healing over time.
void ImpactDotDamage(BuffAttrs buffAttrs, FightUnit& target, const BuffBaseStaticVO& buffVo,
                     int32_t buffLevel);
void ImpactHotHealing(BuffAttrs buffAttrs, FightUnit& target, const BuffBaseStaticVO& buffVo,
                      int32_t buffLevel);

/// Puts the row on the unit as a bare buff of level 1: no caster, immunity test, start action or report.
void ImpactItemBuff(const BuffBaseStaticVO& buffVo, Handle<FightUnit> target);
/// Sets a living unit's HP to `ratio` per mille of its maximum.
void RecoverHealth(FightUnit& target, bool showBlood, int32_t ratio);

/// The nearest walkable point within 10, or the position itself.
Vec3 GetNavPosition(Vec3 position);

}  // namespace DamageUtility
