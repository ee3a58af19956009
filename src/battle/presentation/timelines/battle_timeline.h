#pragma once

#include <span>

#include "battle/presentation/timelines/timeline.h"
#include "battle/rules/unit/unit_list.h"
#include "config/map/pos_info.h"

class BaseSkillContext;

/// A timeline whose hits count: it asks its skill for the targets of each hit, and has the skill resolve the
/// hit at its hurt frame, or when its projectile arrives. Hits end with the round of the battle.
class BattleTimeline : public Timeline {
 public:
  /// Takes the caster's own time.
  void OnUpdate(float deltaTime);

 protected:
  void Restart(std::shared_ptr<BaseSkillContext> skill, FightUnit& caster, float speed);

  /// Takes the next hit's targets: `chosen` unless that is empty, else what the skill finds. False when no
  /// hit is left, the battle's round is over or nobody was found.
  bool ChangeMonsterTarget(Handle<FightUnit> referTarget, const UnitList& chosen = {});
  /// Notes where the first target is, and drops those that can no longer be hit.
  void UpdateTargets();

  // Each fires at most the next entry of its list.

  void StepTargetList();
  void StepShootList();
  /// True when it did, and the next hit needs its targets.
  bool StepHurtList();
  void StepCameraList();
  void StepAudioList();

  Handle<FightUnit> unit_;
  UnitList targets_;
  PosInfo targetPosInfo_;  ///< What target effects and projectiles aim at.
  bool haveTarget_ = false;

 private:
  /// One tick of a round that has not ended.
  virtual void Step(float deltaTime) = 0;
  virtual void PlayTargetEffect(const MutiInfo& entry, bool isArrival) = 0;
  virtual Vec3 LaunchPoint(const MutiInfo& entry) const = 0;
  /// For a shot at a single target.
  virtual void ReportMissingHurtList() const = 0;

  float LifeOf(Handle<Node> shell, const std::string& path) const override;
  bool IsCurRound() const;
  void PlayHurtEffect(const MutiInfo& entry, size_t hit, std::span<const Handle<FightUnit>> targets);

  void ShootAtGroup(const MutiInfo& entry, size_t hit);
  void ShootAt(FightUnit& target, const MutiInfo& entry, size_t hit);
  void ShootAndMiss(const MutiInfo& entry);
  std::string AimedTag() const;

  std::shared_ptr<BaseSkillContext> skill_;
  /// Room for a hit's own copy of its targets, lent to the hit while it resolves.
  UnitList hitTargets_;
  int32_t signRound_ = 0;
  bool waitChangeHurtTargetReady_ = false;  ///< The next hit has its targets.
};
