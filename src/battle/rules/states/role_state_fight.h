#pragma once

#include <memory>

#include "battle/rules/states/role_state.h"

class SkillContext;

/// The attack rhythm. A normal attack starts every attack interval, however long its timeline is; any
/// other skill stops the timer until it has played out, and the next choice then comes at once.
class RoleStateFight final : public IRoleState, public std::enable_shared_from_this<RoleStateFight> {
 public:
  using IRoleState::IRoleState;

  RoleStateType GetStateType() const override { return RoleStateType::FIGHT; }
  void Enter(RoleStateType preType, const RoleStateData& data) override;
  void HardEnter(const RoleStateData& data) override;
  void Update(float deltaTime) override;
  void Exit(RoleStateType nextType) override;

 private:
  void StartFindSkill();
  void PlayNextSkill();
  void FindNormalAttackTarget();
  /// False when the target is too far, and the unit sets out for it or, as a tower, gives it up.
  bool CheckReach();
  void SkillPlayOver();

  std::shared_ptr<SkillContext> currentSkill_;
  Handle<FightUnit> target_;
  float time_ = 0;  ///< Since the last choice of a skill.
  /// The unit left to close in, and attacks on its return without testing the range again.
  bool continueMoveToFight_ = false;
  bool waitMainSkill_ = false;
};
