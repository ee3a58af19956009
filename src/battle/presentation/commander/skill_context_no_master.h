#pragma once

#include <memory>

#include "battle/rules/skills/base_skill_context.h"
#include "config/map/pos_info.h"

/// A hero's commander skill: it is cast from an aim pose instead of the caster's model.
class SkillContextNoMaster final : public BaseSkillContext {
 public:
  SkillContextNoMaster(FightUnit& caster, const SkillBaseStaticVO& row, int32_t level, bool isBigSkill);

  SkillTypeEnum GetSkillTypeEnum() const override;
  const UnitList& FindSkillTargets(Handle<FightUnit> main, int32_t hurtIndex) override;
  /// The search while the player aims: the dragged area or band where the row has one, else its AI rule. A
  /// row that does not ask for new targets keeps the last ones.
  const UnitList& FindSkillTargets(const SkillBaseStaticVO& skillVo);
  /// NEAR and FAR measure from the aim pose.
  bool CheckAilogic(Handle<FightUnit> main, const SkillBaseStaticVO& skillVo) override;
  /// The centre is always reached.
  void CheckSkillRangeTargets(const SkillBaseStaticVO& skillVo, FightUnit& center) override;
  void BombEffect(const UnitList& targets, int32_t hurtIndex) override;

  /// Leaves the pose's speed as it is.
  void UpdateDragPosInfo(const Node& node) { posInfo->UpdatePosInfo(node, false); }
  void UpdateDragPosInfo(const PosInfo& pose) { *posInfo = pose; }

  /// The aim pose. Shared, because a summon reads it, and moves it onto the ground, when its unit arrives.
  const std::shared_ptr<PosInfo> posInfo = std::make_shared<PosInfo>();
  const bool isBigSkill;

 private:
  /// False for a row that is not aimed by a dragged range.
  bool FindSkillRangeTargets(const SkillBaseStaticVO& skillVo, bool typeFanwei);
  void AddUnitsInBand(const SkillBaseStaticVO& skillVo);
};
