#pragma once

#include <vector>

#include "battle/rules/skills/hola_buff.h"
#include "battle/rules/skills/skill_context.h"

/// A halo: casting it gives the bonuses of its CHANGEATTR impacts, which last until they are taken back.
class SkillContextHola final : public SkillContext {
 public:
  /// Logs a target rule other than "the whole side" or "only the caster", and works all the same.
  SkillContextHola(FightUnit& caster, const SkillBaseStaticVO& row, int32_t level);

  /// Each cast gives a further set of bonuses.
  void ExeHolaSkillImpacts(Handle<FightUnit> main);
  /// A unit that joins the aimed side gets the bonuses, whatever the target rule and even before a cast.
  void AddUnitToHolaSkill(FightUnit& unit);
  void RemoveUnitFromHolaBuffs(const FightUnit& unit);
  void RebackBuffs();

 private:
  bool CheckHolaSkillConfig() const;
  bool IsFit(const FightUnit& unit, int32_t hurtIndex) const;
  void CreateBuffs(UnitList targets, int32_t hurtIndex);
  void CheckBuffs(FightUnit& unit, int32_t hurtIndex);

  std::vector<HolaBuff> buffs_;
};
