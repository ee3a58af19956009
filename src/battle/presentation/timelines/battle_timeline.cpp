/*
 * Turns a skill's configured frames into hits on units. Restart binds the skill, the caster and
 * the battle's round; OnUpdate then calls the derived class's Step, which drives the list steps.
 * ChangeMonsterTarget fills targets_ for the hit numbered run_.hit, and StepHurtList or an
 * arriving projectile passes targets to PlayHurtEffect, where the skill resolves the hit.
 * waitChangeHurtTargetReady_ holds shots and hurt frames back until a search has been made, while
 * haveTarget_ remembers that it found somebody, even once those units have left targets_.
 */
#include "battle/presentation/timelines/battle_timeline.h"

#include <algorithm>
#include <utility>

#include "battle/flow/battle_manager.h"
#include "battle/presentation/camera/camera_presets.h"
#include "battle/presentation/camera/rts_camera.h"
#include "battle/presentation/effects/flying_object.h"
#include "battle/rules/skills/base_skill_context.h"
#include "battle/rules/unit/fight_unit.h"
#include "battle/rules/unit/unit_points.h"
#include "config/records/skill_base_static_vo.h"

namespace {

Node& PointOn(const FightUnit& unit, const MutiInfo& entry) {
  return *MyTools::GetUnitPos(static_cast<BuffPosType>(entry.index), unit);
}

void DropRemoved(UnitList& units) {
  std::erase_if(units, [](const Handle<FightUnit>& unit) { return !unit; });
}

}  // namespace

void BattleTimeline::Restart(std::shared_ptr<BaseSkillContext> skill, FightUnit& caster, float speed) {
  BattleManager& battle = *BattleManager::Instance();
  Timeline::Restart(skill->configVo, caster, battle.GetNode(), speed);
  // Moved only now, because the call above still reads the skill's configuration.
  skill_ = std::move(skill);
  unit_ = caster;
  signRound_ = battle.NatureNode;
  targets_.clear();
  // Room for what the skill may find, so that taking a hit's targets, and resolving it, allocate nothing.
  targets_.reserve(battle.UnitRoom());
  hitTargets_.reserve(battle.UnitRoom());
  haveTarget_ = waitChangeHurtTargetReady_ = false;
}

void BattleTimeline::OnUpdate(float deltaTime) {
  // Comes before Step, since UpdateTargets and the shots dereference these handles without a
  // check.
  DropRemoved(targets_);
  if (!run_.isPlayEnd) Step(deltaTime);
  // Particles and projectiles go on after the play has ended, so a shot in flight can still
  // arrive.
  CheckAndReleaseParticleInfo(deltaTime);
  OnFlySkillUpdate(deltaTime);
}

float BattleTimeline::LifeOf(Handle<Node> shell, const std::string& path) const {
  return BattleManager::Instance()->GetEffectDuration(shell, path, kDefaultEffectLife);
}

bool BattleTimeline::IsCurRound() const { return signRound_ == BattleManager::Instance()->NatureNode; }

bool BattleTimeline::ChangeMonsterTarget(Handle<FightUnit> referTarget, const UnitList& chosen) {
  haveTarget_ = false;
  // A skill without hits still looks for targets once, so that its effects have a place to go.
  const size_t searches = std::max<size_t>(config_->hurt_delayed_list.size(), 1);
  if (!IsCurRound() || run_.hit >= searches) return false;

  targets_ = chosen.empty() ? skill_->FindSkillTargets(referTarget, static_cast<int32_t>(run_.hit)) : chosen;
  DropRemoved(targets_);
  // Set even when nobody was found, so that the next shot or hurt entry is still used up in its
  // turn.
  waitChangeHurtTargetReady_ = true;
  haveTarget_ = !targets_.empty();
  return haveTarget_;
}

void BattleTimeline::UpdateTargets() {
  if (targets_.empty()) return;
  // The place is noted before the dead are dropped, so a shot whose target has just died still has
  // somewhere to fly.
  targetPosInfo_.UpdatePosInfo(*MyTools::GetUnitPos(BuffPosType::MIDDLE, *targets_.front()), false);
  if (!IsCurRound()) {
    targets_.clear();
  } else if (!skill_->localVo->IsCheckDeadUnit()) {
    std::erase_if(targets_, [](const Handle<FightUnit>& unit) { return unit->isDied; });
  }
}

void BattleTimeline::StepTargetList() {
  if (config_->isFlySkill) return;
  if (const MutiInfo* entry = TakeDue(config_->target_delayed_list, run_.target))
    PlayTargetEffect(*entry, false);
}

void BattleTimeline::StepShootList() {
  if (!waitChangeHurtTargetReady_) return;
  const MutiInfo* entry = TakeDue(config_->shoot_delayed_list, run_.shoot);
  if (!entry) return;

  // The number is fixed at launch and travels with the projectile, because run_.hit has moved on
  // by the time it arrives.
  const size_t hit = run_.hit++;
  if (targets_.empty()) {
    // A search that found somebody whose targets are now gone still shoots; one that found nobody
    // does not.
    if (haveTarget_) ShootAndMiss(*entry);
  } else if (config_->isTargetSkill) {
    ShootAtGroup(*entry, hit);
  } else {
    for (const Handle<FightUnit>& target : targets_) ShootAt(*target, *entry, hit);
  }
}

bool BattleTimeline::StepHurtList() {
  if (!waitChangeHurtTargetReady_ || config_->isFlySkill) return false;
  const size_t hit = run_.hit;
  const MutiInfo* entry = TakeDue(config_->hurt_delayed_list, run_.hit);
  if (!entry) return false;
  // Closes the gate until ChangeMonsterTarget has taken targets for the next hit.
  waitChangeHurtTargetReady_ = false;
  PlayHurtEffect(*entry, hit, targets_);
  return true;
}

void BattleTimeline::StepCameraList() {
  const CameraToolInfo* step = TakeDue(config_->camera_effect_list, run_.camera);
  if (!step) return;
  if (const auto camera = BattleManager::Instance()->rtsCamera) setRtsInfo(*step, *camera, false);
}

void BattleTimeline::StepAudioList() {
  if (const MutiInfo* entry = TakeDue(config_->audio_delayed_list, run_.audio)) PlaySound(*entry);
}

void BattleTimeline::PlayHurtEffect(const MutiInfo& entry, size_t hit,
                                    std::span<const Handle<FightUnit>> targets) {
  if (!haveTarget_ || !IsCurRound()) return;
  // A copy, for the hit can change the timeline's targets. A hit resolved within this one finds the room
  // lent out and makes a list of its own.
  UnitList struck = std::exchange(hitTargets_, {});
  struck.assign(targets.begin(), targets.end());
  // A projectile that arrives after the end still resolves its hit, but adds no hurt effect.
  if (!run_.isPlayEnd) {
    for (const Handle<FightUnit>& target : struck) AddHurtEffect(entry, PointOn(*target, entry));
  }
  skill_->BombEffect(struck, static_cast<int32_t>(hit));
  struck.clear();
  hitTargets_ = std::move(struck);
}

void BattleTimeline::ShootAtGroup(const MutiInfo& entry, size_t hit) {
  FlyingObject& projectile = Launch(entry, LaunchPoint(entry));
  projectile.SetAttackTarget(targetPosInfo_.position, targets_.front());
  projectile.hurtCallBack = WhileAlive([this, hit](Handle<FightUnit>) {
    if (const MutiInfo* effect = ArrivalTargetEntry(hit)) PlayTargetEffect(*effect, true);
    // Strikes whoever is in targets_ on arrival, not those who were there at launch.
    if (const MutiInfo* hurt = ArrivalHurtEntry(hit)) PlayHurtEffect(*hurt, hit, targets_);
  });
}

void BattleTimeline::ShootAt(FightUnit& target, const MutiInfo& entry, size_t hit) {
  FlyingObject& projectile = Launch(entry, LaunchPoint(entry));
  if (config_->hurt_delayed_list.empty()) return ReportMissingHurtList();
  const MutiInfo* hurt = ArrivalHurtEntry(hit);
  if (!hurt) return;

  Node& point = PointOn(target, *hurt);
  // A straight shot gets a fixed position and a tag to strike by; the other kind gets the target's
  // point and the unit itself.
  if (config_->isStraightFly) {
    projectile.SetAttackTarget(point.Position(), AimedTag());
  } else {
    projectile.SetAttackTarget(point, target);
  }
  projectile.hurtCallBack = WhileAlive([this, hurt, hit](Handle<FightUnit> struck) {
    // The span covers the callback's own parameter, which lives only for this call; PlayHurtEffect
    // copies it first.
    PlayHurtEffect(*hurt, hit, {&struck, 1});
  });
}

// Sets no hurtCallBack, so the projectile flies to the last noted place without a hit to resolve.
void BattleTimeline::ShootAndMiss(const MutiInfo& entry) {
  FlyingObject& projectile = Launch(entry, LaunchPoint(entry));
  if (config_->isStraightFly) {
    projectile.SetAttackTarget(targetPosInfo_.position, AimedTag());
  } else {
    projectile.SetAttackTarget(targetPosInfo_.position, Handle<FightUnit>());
  }
}

std::string BattleTimeline::AimedTag() const {
  return BattleManager::GetUnitTag(skill_->localVo->behaviorType, unit_->groupType);
}
