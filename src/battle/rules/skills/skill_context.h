#pragma once

#include "battle/rules/skills/base_skill_context.h"

/// A skill that a unit on the field casts itself.
class SkillContext : public BaseSkillContext {
 public:
  using BaseSkillContext::BaseSkillContext;

  SkillTypeEnum GetSkillTypeEnum() const override { return SkillTypeEnum::COMMON_SKILL; }
  /// A hit whose row does not ask for new targets keeps those of the hit before.
  const UnitList& FindSkillTargets(Handle<FightUnit> main, int32_t hurtIndex) override;
  /// A normal attack aims at `main`, when given, whatever its rule says.
  bool CheckAilogic(Handle<FightUnit> main, const SkillBaseStaticVO& skillVo) override;
  /// A harmful area reaches its centre only when that unit can be targeted.
  void CheckSkillRangeTargets(const SkillBaseStaticVO& skillVo, FightUnit& center) override;
  void BombEffect(const UnitList& targets, int32_t hurtIndex) override;

  /// An instant skill: searches and resolves every hit, in order.
  void ExeSkillImpactsDirect(Handle<FightUnit> main);
  /// Empties both target lists, at the end of a cast.
  void Clear();

  void AddUseTime() { ++useTimes_; }
  void SetDefaultUseTimes() { useTimes_ = 0; }
  /// Whether the row's use limit allows another cast.
  bool CheckLimitTime() const;

 protected:
  int32_t HitCount() const;

 private:
  int64_t useTimes_ = 0;
};
