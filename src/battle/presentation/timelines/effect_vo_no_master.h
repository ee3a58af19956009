#pragma once

#include "battle/presentation/timelines/battle_timeline.h"

class SkillContextNoMaster;

/// The timeline of a commander skill. It plays from the skill's aim pose, leaves the hero's model alone and
/// goes on when the hero dies.
class EffectVoNoMaster final : public BattleTimeline {
 public:
  /// The first hit goes to `selection`, or, when that is empty, to what the skill finds now.
  void PlayEffect(std::shared_ptr<SkillContextNoMaster> skill, FightUnit& caster, const UnitList& selection,
                  float speed);
  /// Removes its effects and projectiles and ends it, so that no further hit of it resolves.
  void Break();

 private:
  void Step(float deltaTime) override;
  void PlayTargetEffect(const MutiInfo& entry, bool isArrival) override;
  Vec3 LaunchPoint(const MutiInfo&) const override { return aim_->position; }
  void ReportMissingHurtList() const override;

  std::shared_ptr<const PosInfo> aim_;
};
