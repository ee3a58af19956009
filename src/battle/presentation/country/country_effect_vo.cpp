/*
 * Plays a country unit's skill as a timeline: a spell part, if the run has one, and then a skill
 * part whose entries fire as they fall due. PlayEffect restarts the run and stores the attack, and
 * OnUpdate drives it from there. Projectiles and particles are advanced in every update, also when
 * both parts are over. For a flying skill the target and hurt effects wait for the projectile's
 * arrival and do not follow the clock.
 */
#include "battle/presentation/country/country_effect_vo.h"

#include "battle/presentation/country/country_manager.h"
#include "battle/presentation/country/country_unit.h"
#include "battle/presentation/effects/effect_shells.h"
#include "battle/presentation/effects/flying_object.h"
#include "battle/rules/unit/unit_points.h"

namespace Country {

EffectVo::EffectVo(CountryUnit& unit, const SkillEffectConfigVo* config) : unit_(unit) {
  config_ = config;
  // A new timeline counts as ended, so updates before the first PlayEffect do not run the skill
  // part.
  run_.isPlayEnd = true;
}

void EffectVo::PlayEffect(Handle<CountryUnit> targetUnit, const PosInfo& targetPos, Action hurtCallBack) {
  Restart(config_, *unit_, CountryManager::Instance()->GetNode(), 1);
  attack_ = {targetUnit, targetPos, std::move(hurtCallBack)};
}

void EffectVo::OnUpdate(float deltaTime) {
  if (run_.isSpellPart) StepSpellPart(deltaTime);
  // Asked again after the spell part's step: if that step ended the part, the skill part starts in
  // the same update.
  if (!run_.isSpellPart && !run_.isPlayEnd) StepSkillPart(deltaTime);
  OnFlySkillUpdate(deltaTime);
  CheckAndReleaseParticleInfo(deltaTime);
}

void EffectVo::Clear() {
  ReleaseAllParticleInfo();
  attack_.targetUnit = {};
  attack_.hurtCallBack = {};
}

float EffectVo::LifeOf(Handle<Node> shell, const std::string& path) const {
  return EffectShells::GetEffectDuration(*CountryManager::Instance()->mStaticDataModel, shell, path,
                                         kDefaultEffectLife);
}

void EffectVo::StepSpellPart(float deltaTime) {
  AdvancePhase(deltaTime, [this] {
    PlayCastEffect(*config_->spell_mutiInfo);
    unit_->PlayAnimator(static_cast<UnitStateEnum>(config_->spell_mutiInfo->type));
  });
  EndSpellPartWhenDue();
}

void EffectVo::StepSkillPart(float deltaTime) {
  if (!AdvancePhase(deltaTime, [this] { unit_->PlayAnimator(config_->castState); })) return;
  // The end is tested before the entries, so an entry that falls due in the ending update is no
  // longer played.
  run_.isPlayEnd = IsRoundEndDue();
  if (run_.isPlayEnd) return unit_->PlayOver();

  // Each list gives at most one entry per update.
  if (const MutiInfo* entry = TakeDue(config_->cast_delayed_list, run_.cast)) PlayCastEffect(*entry);
  if (config_->isFlySkill) {
    // The hit counter numbers the projectiles here, from the first at its starting value, and each
    // uses its number on arrival to find its own target and hurt entries.
    if (const MutiInfo* entry = TakeDue(config_->shoot_delayed_list, run_.shoot)) Shoot(*entry, run_.hit++);
  } else {
    if (const MutiInfo* entry = TakeDue(config_->target_delayed_list, run_.target)) {
      PlayTargetEffect(*entry, attack_);
    }
    if (const MutiInfo* entry = TakeDue(config_->hurt_delayed_list, run_.hit)) {
      PlayHurtEffect(*entry, attack_);
    }
  }
  if (const MutiInfo* entry = TakeDue(config_->audio_delayed_list, run_.audio)) PlaySound(*entry);
}

void EffectVo::PlayTargetEffect(const MutiInfo& entry, const Attack& attack) {
  if (const Handle<Node> shell = AddTargetEffect(entry)) attack.targetPos.SetPosInfo(*shell, false);
}

void EffectVo::Shoot(const MutiInfo& entry, size_t hit) {
  FlyingObject& projectile = Launch(entry, RangedPoint(entry));
  projectile.SetAttackTargetForCountry(attack_.targetPos.position);
  // The attack is copied, because a new PlayEffect or Clear can change the stored one while the
  // projectile is in flight.
  projectile.hurtCallBack = WhileAlive([this, hit, attack = attack_](Handle<FightUnit>) {
    if (const MutiInfo* effect = ArrivalTargetEntry(hit)) PlayTargetEffect(*effect, attack);
    if (const MutiInfo* hurt = ArrivalHurtEntry(hit)) PlayHurtEffect(*hurt, attack);
  });
}

void EffectVo::PlayHurtEffect(const MutiInfo& entry, const Attack& attack) {
  if (!run_.isPlayEnd && attack.targetUnit) {
    const Handle<Node> point =
        MyTools::GetUnitPos(static_cast<BuffPosType>(entry.index), attack.targetUnit->unitResource,
                            CountryManager::Instance()->GetNode());
    AddHurtEffect(entry, *point);
  }
  // Called even when the visible effect was left out, because the play had ended or the target was
  // gone, so the caller still learns of the hit.
  if (attack.hurtCallBack) attack.hurtCallBack();
}

}  // namespace Country
