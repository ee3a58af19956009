#pragma once

#include <string>
#include <vector>

#include "battle/rules/states/role_state.h"

/// Control effects hold the unit; each ControlEffect that it is entered with joins the list. One of them
/// is displayed: the highest, except that a new highest one waits for the next change of the list.
class RoleStateLost final : public IRoleState {
 public:
  using IRoleState::IRoleState;

  RoleStateType GetStateType() const override { return RoleStateType::LOST; }
  void Enter(RoleStateType, const RoleStateData& data) override { HardEnter(data); }
  void HardEnter(const RoleStateData& data) override;
  /// A feared unit wanders.
  void Update(float deltaTime) override;
  /// Forgets every effect and lifts a pause.
  void Exit(RoleStateType nextType) override;

  /// Ends one effect; true when none is left.
  bool DelState(const std::string& guid);

 private:
  void AddState(const ControlEffect& effect);
  bool IsFirst(const std::string& guid) const { return !effects_.empty() && effects_.front().guid == guid; }
  void RestartDisplay();
  void PlayState();
  void RebackState();

  std::vector<ControlEffect> effects_;  ///< Highest type first; of one type, the oldest.
  LostStateType stateType_ = LostStateType::NONE;
  float time_ = 0;  ///< Since a feared unit last turned.
};
