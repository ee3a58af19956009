#pragma once

#include <memory>

#include "battle/rules/states/role_state.h"

class FightUnitInfo;

/// A merge. Both units are locked while the leader jumps to its partner; then both leave the field
/// without a death, and a new unit takes the partner's place.
class RoleStateHT final : public IRoleState {
 public:
  static constexpr float JUMPTIME = 0.5f;

  using IRoleState::IRoleState;

  RoleStateType GetStateType() const override { return RoleStateType::HT; }
  /// Without a MergeOrder the unit takes up its last merge again, or fights when the partner is gone.
  void Enter(RoleStateType preType, const RoleStateData& data) override;
  void Update(float deltaTime) override;
  void Exit(RoleStateType nextType) override;

  /// This unit is dying: sends the partner back to the fight.
  void CheckTargetAction();

 private:
  bool HasPartner() const;
  void StartHT();
  void JumpComplete();
  std::shared_ptr<FightUnitInfo> CreateMergedRecord() const;

  MergeOrder order_;
  float time_ = 0;
  bool started_ = false;
};
