/*
 * These states need no update of their own: idle plays its animation on entry, while plot and
 * result define no action here and serve as types that the state machine can hold and report.
 */
#pragma once

#include "battle/rules/states/role_state.h"
#include "battle/rules/unit/fight_unit.h"

// The states in which a unit only stands and waits.

class RoleStateIdle final : public IRoleState {
 public:
  using IRoleState::IRoleState;
  RoleStateType GetStateType() const override { return RoleStateType::IDLE; }
  void Enter(RoleStateType, const RoleStateData&) override { unit_.PlayAnimator(UnitStateEnum::idle01); }
};

class RoleStatePlot final : public IRoleState {
 public:
  using IRoleState::IRoleState;
  RoleStateType GetStateType() const override { return RoleStateType::PLOT; }
};

class RoleStateResult final : public IRoleState {
 public:
  using IRoleState::IRoleState;
  RoleStateType GetStateType() const override { return RoleStateType::RESULT; }
};
