#pragma once

#include <memory>
#include <vector>

#include "battle/rules/states/role_state.h"

/// A unit's role state machine: one object for each of the nine states. Changes may nest.
class RoleStateManager {
 public:
  explicit RoleStateManager(FightUnit& unit);

  /// Leaves the current state and enters the other; asking for the current one only hard-enters it.
  void ChangeGameStateTo(RoleStateType stateType, const RoleStateData& data = {});
  void EnterDefaultState() { ChangeGameStateTo(RoleStateType::IDLE); }

  void Update(float deltaTime);
  void FixedUpdate(float deltaTime);

  /// NONE before the first change.
  RoleStateType currentStateType() const;
  bool StartUp() const { return currentState_ != nullptr; }
  /// Null for a type that is not registered.
  std::shared_ptr<IRoleState> GetState(RoleStateType type) const;
  /// The current state when it is a State, else null.
  template <class State>
  std::shared_ptr<State> CurrentState() const {
    return std::dynamic_pointer_cast<State>(currentState_);
  }

  /// Forgets every state but the current one, which the unit then never leaves.
  void OnDestroy() { gameStates_.clear(); }

 private:
  std::vector<std::shared_ptr<IRoleState>> gameStates_;
  std::shared_ptr<IRoleState> currentState_;
};
