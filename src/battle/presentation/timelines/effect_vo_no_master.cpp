/*
 * Plays a commander skill against one clock, from an aim pose that stays fixed for the cast.
 * PlayEffect seeds the first targets, and whenever StepHurtList answers true the targets are
 * chosen afresh for what follows. The end is tested before the lists, so the tick that ends the
 * round fires nothing.
 */
#include "battle/presentation/timelines/effect_vo_no_master.h"

#include "battle/presentation/commander/skill_context_no_master.h"
#include "battle/rules/unit/fight_unit.h"
#include "foundation/debugger.h"

void EffectVoNoMaster::PlayEffect(std::shared_ptr<SkillContextNoMaster> skill, FightUnit& caster,
                                  const UnitList& selection, float speed) {
  // Read first, because the next call moves `skill` away.
  aim_ = skill->posInfo;
  Restart(std::move(skill), caster, speed);
  ChangeMonsterTarget({}, selection);
}

void EffectVoNoMaster::Break() {
  ReleaseAllParticleInfo();
  // The release above sets only `isDestroy`, so the round's end is marked here.
  run_.isPlayEnd = true;
}

void EffectVoNoMaster::Step(float deltaTime) {
  run_.clock += deltaTime;
  UpdateTargets();
  run_.isPlayEnd = IsRoundEndDue();
  if (run_.isPlayEnd) return;

  StepTargetList();
  StepShootList();
  StepCameraList();
  StepAudioList();
  if (StepHurtList()) ChangeMonsterTarget({});
}

void EffectVoNoMaster::PlayTargetEffect(const MutiInfo& entry, bool isArrival) {
  const PosInfo& pose = isArrival ? targetPosInfo_ : *aim_;
  if (const Handle<Node> shell = AddTargetEffect(entry)) pose.SetPosInfoExceptScale(*shell);
}

void EffectVoNoMaster::ReportMissingHurtList() const {
  Debugger::LogError("播放飞行特效[{0}]未配置受击帧", config_->skillId);
}
