/*
 * Sorts a unit's skills by kind and decides which one it casts next. LearnSkill puts normal and
 * active skills into lists of contexts, and wraps triggered and halo skills in conditions that
 * wait for an event. ChooseCastSkill takes the front active skill when it can be cast, otherwise a
 * normal attack; PlayEffect then reports the cast, starts the cooldown and hands over to the
 * effect player. ClacSkillCD drives the cooldowns and conditions over time.
 */
#include <algorithm>

#include "battle/flow/battle_manager.h"
#include "battle/flow/state_manager.h"
#include "battle/presentation/commander/skill_context_no_master.h"
#include "battle/presentation/head_bar/top_bar_manager.h"
#include "battle/presentation/models/pet_unit.h"
#include "battle/presentation/timelines/effect_play.h"
#include "battle/rules/report/fight_report_builder.h"
#include "battle/rules/skills/skill_context_hola.h"
#include "battle/rules/skills/skill_trigger_condition.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/skill_base_static_vo.h"
#include "foundation/my_tools.h"

namespace {

/// From the first to the last. A condition may cast, and so kill or rebuild the unit whose list this is.
template <class Visit>
void ForEach(const std::vector<std::shared_ptr<SkillTriggerCondition>>& conditions, Visit visit) {
  MyTools::ListForEachNoGC(
      conditions, [&](int32_t, const auto& condition) { visit(*condition); }, true);
}

bool InFight() { return StateManager::Instance().InFightState(); }

}  // namespace

// Leaves petSkill and normalSkillIndex_ as they are; GetNormalAttackSkill brings the index back
// into range.
void FightUnit::ClearSkills() {
  normarlSkills.clear();
  autoSkills.clear();
  triggleSkills_.clear();
  haloSkills_.clear();
  replaceNormalSkills_.Clear();
}

void FightUnit::LearnSkill(const Skill& skill) {
  const BattleManager& battle = *BattleManager::Instance();
  const SkillBaseStaticVO* row = battle.GetSkillVo(skill.id);
  // Unknown ids and passive skills are skipped without an error.
  if (!row || row->IsPassiveSkill()) return;

  const bool isHalo = row->IsHaloSkill();
  const std::shared_ptr<SkillContext> context =
      isHalo ? std::make_shared<SkillContextHola>(*this, *row, skill.level)
             : CreateSkillContext(*row, skill.level);
  const auto addCondition = [&](Conditions& conditions) {
    // For halo and triggered skills only the condition holds the context, so a skill with no
    // trigger row is not kept at all.
    if (const SkillTriggerStaticVO* trigger = battle.GetSkillTriggleVo(skill.id, isHalo)) {
      conditions.push_back(std::make_shared<SkillTriggerCondition>(*this, context, *trigger));
    }
  };
  // The first matching kind wins, so the order of the tests matters for a row that fits several. A
  // row that fits none is not learned.
  if (isHalo) {
    addCondition(haloSkills_);
  } else if (row->IsNormalSkill()) {
    normarlSkills.push_back(context);
  } else if (row->IsPassiveTriggleSkill()) {
    addCondition(triggleSkills_);
  } else if (row->IsActiveSkill()) {
    autoSkills.push_back(context);
  }
}

void FightUnit::LearnPetSkill() {
  const BattleManager& battle = *BattleManager::Instance();
  if (!unitInfo->havePet() || battle.IsHook) return;
  if (const SkillBaseStaticVO* row = battle.GetSkillVo(unitInfo->petSkill.id)) {
    petSkill = std::make_shared<SkillContextNoMaster>(*this, *row, unitInfo->petSkill.level, false);
  }
}

std::shared_ptr<SkillContext> FightUnit::CreateSkillContext(const SkillBaseStaticVO& skillVo,
                                                            int32_t skillLevel) {
  return std::make_shared<SkillContext>(*this, skillVo, skillLevel);
}

std::shared_ptr<SkillContext> FightUnit::CreateSkillContext(int32_t skillId, int32_t skillLevel) {
  const SkillBaseStaticVO* row = BattleManager::Instance()->GetSkillVo(skillId);
  return row ? CreateSkillContext(*row, skillLevel) : nullptr;
}

void FightUnit::AddReplaceNormalSkills(const std::string& buffGuid, int32_t skillId) {
  // The replacement takes the level of the first normal skill, or 1 if there is none.
  const int32_t level = normarlSkills.empty() ? 1 : normarlSkills.front()->skillLevel;
  if (auto skill = CreateSkillContext(skillId, level)) replaceNormalSkills_.Add(buffGuid, std::move(skill));
}

void FightUnit::RemoveReplaceNormalSkills(const std::string& buffGuid) {
  replaceNormalSkills_.Remove(buffGuid);
}

// May answer null, when no active skill can be cast and the unit has no normal skill either.
std::shared_ptr<SkillContext> FightUnit::ChooseCastSkill() {
  if (CheckHaveBuff(BuffSubType::SILENT) || autoSkills.empty()) return GetNormalAttackSkill();
  // Only the front skill is asked, so one that is not ready holds back those behind it.
  if (!autoSkills.front()->IsReady() || !autoSkills.front()->CheckLimitTime()) return GetNormalAttackSkill();
  // The chosen skill goes to the end of the queue: A, B, C becomes B, C, A, and back() is then A.
  // The cooldown of B is the next to run.
  std::ranges::rotate(autoSkills, autoSkills.begin() + 1);
  return autoSkills.back();
}

std::shared_ptr<SkillContext> FightUnit::GetNormalAttackSkill() {
  // The last replacement in the dictionary wins; once its buff removes it, an earlier one takes
  // over. The normal rotation stands still meanwhile.
  if (replaceNormalSkills_.Count() > 0) return replaceNormalSkills_.LastValue();
  if (normarlSkills.empty()) return nullptr;
  // Checked before use, because the list may have become shorter since the last attack. Two skills
  // A and B are given as A, B, A and so on.
  if (normalSkillIndex_ >= normarlSkills.size()) normalSkillIndex_ = 0;
  return normarlSkills[normalSkillIndex_++];
}

void FightUnit::PlayEffect(std::shared_ptr<SkillContext> skill, Handle<FightUnit> target, Action playOver) {
  const SkillBaseStaticVO& row = *skill->localVo;
  FightReportBuilder::Instance().AddSkillEvent(0, unitInfo->guid, row.skillId, SkillTypeEnum::COMMON_SKILL);
  // The report and the cooldown come first and do not depend on there being an effect player.
  skill->SetDefaultCD();
  // The local copy keeps the player alive if the cast leads the unit to let go of it.
  if (const auto player = effectPlay) {
    if (const auto halo = std::dynamic_pointer_cast<SkillContextHola>(skill)) {
      // A halo is played without playOver, so callers cannot rely on that callback for halo
      // skills.
      player->PlayEffectHola(halo, target);
    } else {
      player->PlayEffect(skill, target, std::move(playOver));
    }
  }
  if (row.triggerPetLight && petUnit) petUnit->PlayLightEffect();
}

void FightUnit::BreakCurrentAction(bool exeCall) {
  if (InFight() && roleState() == RoleStateType::FIGHT && effectPlay) {
    // Copied for the length of the call, as breaking the effect may lead the unit to drop its
    // player.
    std::shared_ptr(effectPlay)->BreakCurrentEffect(exeCall);
  }
}

void FightUnit::BreakSkillCD(float seconds) {
  // Delays the front skill only, the one whose cooldown ClacSkillCD is running.
  if (InFight() && !autoSkills.empty()) autoSkills.front()->DelayCD(seconds);
}

void FightUnit::ReducePetSkillCD(float seconds) {
  // The reduction goes to the scripts by map index; petSkill here only tells whether there is
  // anything to reduce.
  if (InFight() && petSkill) UpdatePetSkill(seconds);
}

void FightUnit::UpdatePetSkill(float reduceCd) {
  BattleManager::Instance()->CallLuaMethodFullName("UpdatePetSkill", unitInfo->mapIndex, reduceCd);
}

void FightUnit::ClacSkillCD(float deltaTime) {
  if (!autoSkills.empty()) {
    // Held by its own pointer, because the queue may turn or be cleared before UpdateBossSkill
    // reads the skill.
    const std::shared_ptr<SkillContext> next = autoSkills.front();
    // Only the front skill cools down. The others wait until they get there, so the cooldowns run
    // one after another and not side by side.
    const float slider = next->UpdateSkillCD(deltaTime);
    if (topBarManager) topBarManager->UpdateSkillBar(slider);
    UpdateBossSkill(*next, slider);
  }
  const auto step = [deltaTime](SkillTriggerCondition& condition) { condition.OnUpdate(deltaTime); };
  ForEach(triggleSkills_, step);
  ForEach(haloSkills_, step);
}

void FightUnit::UpdateBossSkill(const SkillContext& skill, float slider) {
  if (!unitInfo->isBoss()) return;
  BattleManager::Instance()->CallLuaMethodFullName("UpdateBossSkill", skill.localVo->skillName, skill.CurCd(),
                                                   slider);
}

bool FightUnit::CheckHaveBuff(BuffSubType buffSubType) const { return unitInfo->CheckHaveBuff(buffSubType); }

void FightUnit::UpdateTriggleSkillConditon(SkillTriggleType type, int32_t condition, int32_t value) {
  const auto tell = [&](SkillTriggerCondition& waiting) { waiting.UpdateConditon(type, condition, value); };
  ForEach(triggleSkills_, tell);
  ForEach(haloSkills_, tell);
}

void FightUnit::AddUnitToHolaSkill(FightUnit& target) {
  ForEach(haloSkills_, [&](SkillTriggerCondition& halo) { halo.AddUnitToHolaSkill(target); });
}

void FightUnit::RemoveUnitFromHolaSkill(FightUnit& target) {
  ForEach(haloSkills_, [&](SkillTriggerCondition& halo) { halo.RemoveUnitFromHolaBuffs(target); });
}

// Works in both directions: first this unit's halos take back the buffs they gave, then the unit
// itself is taken out of the halos of others.
void FightUnit::RebackHolaSkillBuff() {
  ForEach(haloSkills_, [](SkillTriggerCondition& halo) { halo.RebackHolaBuffs(); });
  BattleManager::Instance()->RemoveUnitFromOtherHolaSkill(*this);
}

Handle<FightUnit> FightUnit::GetTauntTarget() {
  // The death of the taunting unit is noticed only when the target is asked for, so read it
  // through this method and not from the field.
  if (tauntTarget_ && tauntTarget_->isDied) ClearTauntTarget();
  return tauntTarget_;
}
