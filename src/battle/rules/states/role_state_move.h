#pragma once

#include "battle/rules/states/role_state.h"

/// Closes in on a unit during the fight (ChaseOrder), or walks to a point during a walk state (WalkOrder).
/// With any other data the unit runs on the spot.
class RoleStateMove final : public IRoleState {
 public:
  using IRoleState::IRoleState;

  RoleStateType GetStateType() const override { return RoleStateType::MOVE; }
  void Enter(RoleStateType preType, const RoleStateData& data) override;
  /// Starts the move anew.
  void HardEnter(const RoleStateData& data) override;
  void Update(float deltaTime) override;
  void Exit(RoleStateType nextType) override;

  /// Sets out, when the move is waiting for its agent.
  void StartAgent();
  /// Ends a move that is under way as if the unit had arrived.
  void StopAgent();

 private:
  /// Started lasts for one update, so the arrival is first tested one update later.
  enum class Phase { Standing, WaitingForAgent, Started, Moving };

  void Reset();
  void Move(Vec3 position);
  void SetDestination(Vec3 position);
  bool HasArrived() const;
  void DoStop();

  RoleStateType preState_ = RoleStateType::NONE;
  Handle<FightUnit> target_;
  Vec3 targetPos_;  ///< The agent's last destination.
  float remainingDistance_ = 0;
  Phase phase_ = Phase::Standing;
};
