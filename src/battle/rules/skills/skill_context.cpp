/*
 * Finds and resolves the hits of a skill. For each hit FindSkillTargets either searches anew or
 * keeps the earlier targets, and BombEffect passes the impacts on to DamageUtility as long as the
 * fight state lasts. Because rangeTargets carries over from hit to hit, the hits have to be
 * searched in order.
 */
#include "battle/rules/skills/skill_context.h"

#include "battle/flow/state_manager.h"
#include "battle/rules/impacts/damage_utility.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/skill_base_static_vo.h"

const UnitList& SkillContext::FindSkillTargets(Handle<FightUnit> main, int32_t hurtIndex) {
  const SkillBaseStaticVO* row = HitRow(hurtIndex);
  // A hit without a row empties the lists and so reaches nobody. A row with resettarget empties
  // them for the search that follows.
  if (!row || row->resettarget) ClearBufferTargets();
  if (row && row->resettarget) CheckAilogic(main, *row);
  return rangeTargets;
}

bool SkillContext::CheckAilogic(Handle<FightUnit> main, const SkillBaseStaticVO& skillVo) {
  if (!localVo->IsNormalSkill() || !main) return SearchByRule(skillVo, mUnit->GetNode().Position());
  CheckSkillRangeTargets(skillVo, *main);
  return true;
}

void SkillContext::CheckSkillRangeTargets(const SkillBaseStaticVO& skillVo, FightUnit& center) {
  const bool isArea = skillVo.rangeRadius > 0;
  // Without a radius the centre is the only unit reached, and it is taken without a range search.
  if (!isArea || localVo->behaviorType == BehaviorType::HELP) rangeTargets.push_back(center);
  if (!isArea) return;
  AddUnitsInRange(rangeTargets, center.GetNode().Position(), skillVo.rangeRadius, skillVo.behaviorType,
                  mUnit->groupType);
}

void SkillContext::BombEffect(const UnitList& targets, int32_t hurtIndex) {
  if (!StateManager::Instance().InFightState()) return;
  DamageUtility::CalculateImpacts(false, localVo, *mUnit, GetImpacts(hurtIndex), skillLevel, targets);
}

void SkillContext::ExeSkillImpactsDirect(Handle<FightUnit> main) {
  // FindSkillTargets answers rangeTargets itself, so the copy is what lets BombEffect walk a list
  // that stays unchanged.
  for (int32_t hit = 0; hit < HitCount(); ++hit) BombEffect(UnitList(FindSkillTargets(main, hit)), hit);
}

void SkillContext::Clear() {
  // Unlike ClearBufferTargets, this leaves target as it was.
  rangeTargets.clear();
  aiTargets.clear();
}

bool SkillContext::CheckLimitTime() const {
  // A limit of 0 or less means no limit. With a limit of 3, counts of 0, 1 and 2 pass and 3 is
  // refused.
  return localVo->limitTime <= 0 || useTimes_ < localVo->limitTime;
}

int32_t SkillContext::HitCount() const {
  return localVo->IsComboSkill() ? static_cast<int32_t>(localVo->subskillIds.size()) : 1;
}
