#pragma once

#include "battle/rules/states/role_state.h"

/// The death plays out in the battle's fixed step, and then the unit is removed. Half of the lesser
/// defenders fly away instead of falling.
class RoleStateDeath final : public IRoleState {
 public:
  using IRoleState::IRoleState;

  RoleStateType GetStateType() const override { return RoleStateType::DEATH; }
  void Enter(RoleStateType preType, const RoleStateData& data) override;
  void FixedUpdate(float deltaTime) override;

 private:
  void RunAwayDied(const RoleStateData& data);
  void NormalDied();
  /// One step of the flight, whatever the frame's length.
  void UnitTranslate();
  void TurnAtScreenEdge();

  Handle<Node> killer_;
  Vec3 eulerAngles_;  ///< The flight's direction, as the killer sees it.
  float time_ = 0;
  float animTime_ = 0;
  bool normalType_ = true;
};
