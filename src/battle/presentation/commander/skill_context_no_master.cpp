/*
 * Finds the targets of a commander skill and applies its hits. The search by hit index looks up
 * that hit's row and hands it to the search by row, which tries the dragged area or the band and
 * otherwise falls back on the AI rule, measured from the aim pose. Results gather in rangeTargets
 * and are returned by reference, so a later search changes what earlier callers hold.
 */
#include "battle/presentation/commander/skill_context_no_master.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/state_manager.h"
#include "battle/presentation/commander/line_range_ctrl.h"
#include "battle/presentation/commander/pet_effect_play.h"
#include "battle/presentation/commander/skill_ui_drag_item.h"
#include "battle/rules/impacts/damage_utility.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/skill_base_static_vo.h"

SkillContextNoMaster::SkillContextNoMaster(FightUnit& caster, const SkillBaseStaticVO& row, int32_t level,
                                           bool isBigSkill)
    : BaseSkillContext(caster, row, level), isBigSkill(isBigSkill) {}

SkillTypeEnum SkillContextNoMaster::GetSkillTypeEnum() const {
  return isBigSkill ? SkillTypeEnum::COMMANDER_BIG_SKILL : SkillTypeEnum::COMMANDER_SKILL;
}

const UnitList& SkillContextNoMaster::FindSkillTargets(Handle<FightUnit>, int32_t hurtIndex) {
  if (const SkillBaseStaticVO* row = HitRow(hurtIndex)) return FindSkillTargets(*row);
  // A hit without a row gets an empty list, not the targets of the hit before it.
  ClearBufferTargets();
  return rangeTargets;
}

const UnitList& SkillContextNoMaster::FindSkillTargets(const SkillBaseStaticVO& skillVo) {
  if (!skillVo.resettarget) return rangeTargets;
  ClearBufferTargets();
  // In automatic mode nobody drags, so a FANWEI row goes to the AI rule. A band is searched in
  // both modes, since its frame is placed either way.
  if (!FindSkillRangeTargets(skillVo, !BattleManager::Instance()->isAuto)) CheckAilogic({}, skillVo);
  return rangeTargets;
}

bool SkillContextNoMaster::FindSkillRangeTargets(const SkillBaseStaticVO& skillVo, bool typeFanwei) {
  if (skillVo.tmSkillType == TmSkillType::LINERFANWEI) {
    AddUnitsInBand(skillVo);
    // True means that the row was dealt with, even if the band is empty; the AI rule must not then
    // choose units outside it.
    return true;
  }
  if (skillVo.tmSkillType != TmSkillType::FANWEI || !typeFanwei) return false;
  // Only the player drags, and the player's side attacks.
  AddUnitsInRange(rangeTargets, SkillUIDragItem::drag_Target->Position(), skillVo.rangeRadius,
                  skillVo.behaviorType, GroupType::ATTACKER);
  return true;
}

void SkillContextNoMaster::AddUnitsInBand(const SkillBaseStaticVO& skillVo) {
  const Node& band = mUnit->petEffectPlay->LINE_PARENT_OBJ();
  for (const Handle<FightUnit>& unit :
       BattleManager::Instance()->GetGroupFootmans(skillVo.behaviorType, mUnit->groupType)) {
    // Only the local x counts, so the band has no end along its length.
    if (!unit->isDied && LineRangeCtrl::IsInRange(band.InverseTransformPoint(unit->GetNode().Position()))) {
      rangeTargets.push_back(unit);
    }
  }
}

bool SkillContextNoMaster::CheckAilogic(Handle<FightUnit>, const SkillBaseStaticVO& skillVo) {
  return SearchByRule(skillVo, posInfo->position);
}

void SkillContextNoMaster::CheckSkillRangeTargets(const SkillBaseStaticVO& skillVo, FightUnit& center) {
  rangeTargets.push_back(center);
  // Without a radius the centre is the only unit added.
  if (skillVo.rangeRadius <= 0) return;
  AddUnitsInRange(rangeTargets, center.GetNode().Position(), skillVo.rangeRadius, skillVo.behaviorType,
                  mUnit->groupType);
}

void SkillContextNoMaster::BombEffect(const UnitList& targets, int32_t hurtIndex) {
  // Timelines can still deliver hits when the fight is no longer on, and those change nothing.
  if (!StateManager::Instance().InFightState()) return;
  DamageUtility::CalculateImpacts(isBigSkill, localVo, *mUnit, GetImpacts(hurtIndex), skillLevel, targets,
                                  posInfo);
}
