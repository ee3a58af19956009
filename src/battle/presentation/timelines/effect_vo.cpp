/*
 * Plays one cast of a unit, as a spell part or a skill part according to run_.isSpellPart. The
 * skill part finds and faces its targets as it opens, fires the entries that are due, and searches
 * again after each hurt frame. PlayEffect has to come first, for the other methods use the caster,
 * skill and configuration it sets. The end of the skill part and Break both go through
 * RoundPlayOver, which reports the end, takes back the immunity and clears the skill.
 */
#include "battle/presentation/timelines/effect_vo.h"

#include "battle/flow/battle_manager.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/rules/skills/skill_context.h"
#include "battle/rules/unit/fight_unit.h"
#include "battle/rules/unit/unit_points.h"
#include "config/records/skill_base_static_vo.h"
#include "foundation/debugger.h"
#include "foundation/my_tools.h"
#include "platform/audio/audio_source.h"
#include "ui/sound/audio_manager.h"

namespace Battle {
namespace {

/// Types of a hide/show entry. Any other type hides the part for good.
constexpr int32_t kHideForCast = 0, kShow = 1;

}  // namespace

void EffectVo::PlayEffect(std::shared_ptr<SkillContext> skill, FightUnit& caster,
                          Handle<FightUnit> referTarget, Action playOver) {
  // The record is kept so that RoundPlayOver can take back exactly what is added here.
  immune_ = caster.unitInfo;
  immune_->UpdateBuffImmuneStatistics(skill->localVo->immuneValue, AttrUpdateType::INC);
  Restart(skill, caster,
          caster.AnimatorSpeed(skill->configVo ? skill->configVo->castState : UnitStateEnum::none));
  skillContent_ = std::move(skill);
  referTarget_ = referTarget;
  playOver_ = std::move(playOver);
}

void EffectVo::SetSpeed(float speed) {
  BattleTimeline::SetSpeed(speed);
  if (unit_->audioSource) unit_->audioSource->SetPitch(speed);
}

void EffectVo::Break(bool exeCall) {
  ReleaseAllParticleInfo();
  RoundPlayOver(exeCall);
}

int32_t EffectVo::SkillId() const { return skillContent_->localVo->skillId; }

void EffectVo::Step(float deltaTime) {
  run_.isSpellPart ? StepSpellPart(deltaTime) : StepSkillPart(deltaTime);
}

void EffectVo::StepSpellPart(float deltaTime) {
  const auto open = [this] {
    PlayCastEffect(*config_->spell_mutiInfo);
    unit_->PlayAnimator(static_cast<UnitStateEnum>(config_->spell_mutiInfo->type));
    const std::optional<MutiInfo>& sound = config_->spell_audio_mutiInfo;
    if (sound && !sound->prefab_name.empty()) PlaySound(*sound);
  };
  // The opening sound belongs to the spell part, so it is stopped when that part ends.
  if (AdvancePhase(deltaTime, open) && EndSpellPartWhenDue()) Common::audio()->stopMusic(unit_->audioSource);
}

void EffectVo::StepSkillPart(float deltaTime) {
  const auto open = [this] {
    unit_->PlayAnimator(config_->castState);
    FindAndFaceTargets(referTarget_);
  };
  if (!AdvancePhase(deltaTime, open)) return;
  // Runs before the lists, so that this tick's shots and hits see current targets.
  UpdateTargets();
  // The caster's death ends the cast too. A normal skill ends here without running its playOver;
  // other skills run it.
  if (unit_->isDied || IsRoundEndDue()) return RoundPlayOver(!skillContent_->localVo->IsNormalSkill());

  if (const MutiInfo* entry = TakeDue(config_->cast_delayed_list, run_.cast)) PlayCastEffect(*entry);
  StepTargetList();
  StepShootList();
  // With two hurt entries, the opening search serves hit 0, this one serves hit 1, and after that
  // hit no search is left.
  if (StepHurtList()) FindAndFaceTargets({});
  StepCameraList();
  StepAudioList();
  // The hit may have broken this very cast, and nothing would show a part again that is hidden now.
  if (run_.isDestroy) return;
  while (const MutiInfo* entry = TakeDue(config_->hideshow_delay_list, run_.showHide)) {
    ShowPart(*entry, entry->type == kShow);
  }
}

void EffectVo::FindAndFaceTargets(Handle<FightUnit> referTarget) {
  // The search runs first, so a unit that CheckWorldBoss picks out still gets its targets but does
  // not turn.
  if (!ChangeMonsterTarget(referTarget) || BattleManager::Instance()->CheckWorldBoss(*unit_)) return;
  const Vec3 target = targets_.front()->GetNode().Position();
  // Keeps the caster's own height, so it turns without tilting: from height 0, a target at (3, 5,
  // 4) is faced as (3, 0, 4).
  unit_->GetNode().LookAt({target.x, unit_->GetNode().Position().y, target.z});
}

void EffectVo::PlayTargetEffect(const MutiInfo& entry, bool) {
  if (!haveTarget_) return;
  // Targets were found but are gone by now, so the effect goes to the place of the last dead unit.
  if (targets_.empty()) {
    targetPosInfo_ = BattleManager::Instance()->GetSkillLastDeadUnitPosInfo(
        unit_->groupType, skillContent_->localVo->behaviorType);
  } else {
    targetPosInfo_.UpdatePosInfo(
        *MyTools::GetUnitPos(static_cast<BuffPosType>(entry.index), *targets_.front()), false);
  }
  // Puts the new effect at the position just chosen.
  if (const Handle<Node> shell = AddTargetEffect(entry)) targetPosInfo_.SetPosInfo(*shell, false);
}

void EffectVo::ReportMissingHurtList() const {
  Debugger::LogWarning("飞行目标类技能[{0}]未配置受击帧", config_->skillId);
}

void EffectVo::ShowPart(const MutiInfo& entry, bool isShown) const {
  if (unit_->unitResource)
    MyTools::SetActive(unit_->unitResource->GetNode().Find(entry.prefab_name), isShown);
}

void EffectVo::ReleaseAllParticleInfo() {
  BattleTimeline::ReleaseAllParticleInfo();
  // Goes through the whole list, due or not, so a cast broken midway leaves no kHideForCast part
  // hidden. Parts hidden for good stay so.
  for (const MutiInfo& entry : config_->hideshow_delay_list) {
    if (entry.type == kHideForCast) ShowPart(entry, true);
  }
}

void EffectVo::RoundPlayOver(bool exeCall) {
  run_.isPlayEnd = true;
  // Both members are emptied before use, so a playOver that breaks this cast again neither runs
  // twice nor lowers the immunity twice.
  const Action playOver = std::exchange(playOver_, {});
  if (exeCall && playOver) playOver();
  if (const auto record = std::exchange(immune_, {})) {
    record->UpdateBuffImmuneStatistics(skillContent_->localVo->immuneValue, AttrUpdateType::REDUCE);
  }
  // Comes after the immunity is taken back, which still reads the skill.
  skillContent_->Clear();
  DetachCastEffects();
}

void EffectVo::DetachCastEffects() const {
  if (!unit_->unitResource) return;
  for (const Handle<Node>& point : unit_->unitResource->castPointList) {
    if (!point) continue;
    // Without a parent, the effects no longer follow the caster's cast points.
    for (const Handle<Node>& effect : point->Children()) effect->SetParent({});
  }
}

}  // namespace Battle
