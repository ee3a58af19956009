#pragma once

#include "battle/presentation/timelines/battle_timeline.h"

class FightUnitInfo;
class SkillContext;

namespace Battle {

/// The timeline of a skill that a unit casts itself. It may open with a channel phase, moves the caster's
/// model, and holds the skill's immunities until the caster's round ends. It can be played again.
class EffectVo final : public BattleTimeline {
 public:
  /// `referTarget` and `playOver` may be empty.
  void PlayEffect(std::shared_ptr<SkillContext> skill, FightUnit& caster, Handle<FightUnit> referTarget,
                  Action playOver);
  /// Also the pitch of the caster's sounds.
  void SetSpeed(float speed) override;
  /// Removes everything and ends the round. `playOver` runs only with `exeCall`.
  void Break(bool exeCall);
  /// Of the skill that it was last played for, which it keeps while it waits in the pool.
  int32_t SkillId() const;

 private:
  void Step(float deltaTime) override;
  void PlayTargetEffect(const MutiInfo& entry, bool isArrival) override;
  Vec3 LaunchPoint(const MutiInfo& entry) const override { return RangedPoint(entry); }
  void ReportMissingHurtList() const override;
  void ReleaseAllParticleInfo() override;

  void StepSpellPart(float deltaTime);
  void StepSkillPart(float deltaTime);
  void FindAndFaceTargets(Handle<FightUnit> referTarget);
  void ShowPart(const MutiInfo& entry, bool isShown) const;
  void RoundPlayOver(bool exeCall);
  void DetachCastEffects() const;

  std::shared_ptr<SkillContext> skillContent_;
  Handle<FightUnit> referTarget_;
  Action playOver_;
  /// The record that holds the skill's immunities; the unit may have another by the end of the round.
  std::shared_ptr<FightUnitInfo> immune_;
};

}  // namespace Battle
