/*
 * Holds a unit's state objects and passes its time to the current one. ChangeGameStateTo is the
 * one place where currentState_ is set: the old state's Exit runs first, then the pointer is
 * swapped, then the new state's Enter runs and already counts as current.
 */
#include "battle/rules/states/role_state_manager.h"

#include "battle/rules/states/role_state_death.h"
#include "battle/rules/states/role_state_fight.h"
#include "battle/rules/states/role_state_hide_jump.h"
#include "battle/rules/states/role_state_ht.h"
#include "battle/rules/states/role_state_lost.h"
#include "battle/rules/states/role_state_move.h"
#include "battle/rules/states/standing_states.h"

namespace {

template <class... State>
std::vector<std::shared_ptr<IRoleState>> MakeStates(FightUnit& unit) {
  return {std::make_shared<State>(unit)...};
}

}  // namespace

// A call into a state can remove the unit, so each goes through a copy of the pointer.

RoleStateManager::RoleStateManager(FightUnit& unit)
    : gameStates_(MakeStates<RoleStateIdle, RoleStateMove, RoleStateFight, RoleStatePlot, RoleStateLost,
                             RoleStateResult, RoleStateDeath, RoleStateHT, RoleStateHideJump>(unit)) {}

void RoleStateManager::ChangeGameStateTo(RoleStateType stateType, const RoleStateData& data) {
  const auto previous = currentState_;
  const RoleStateType previousType = currentStateType();
  if (previous && previousType == stateType) return previous->HardEnter(data);

  const auto next = GetState(stateType);
  // Tested before Exit, so a request for a type that is not there leaves the old state untouched
  // instead of half left.
  if (!next) return;
  if (previous) previous->Exit(stateType);
  currentState_ = next;
  // Enter can itself change the state, as RoleStateHT does when it finds no partner, so it comes
  // last and nothing after it may rely on currentState_.
  next->Enter(previousType, data);
}

void RoleStateManager::Update(float deltaTime) {
  if (const auto state = currentState_) state->Update(deltaTime);
}

void RoleStateManager::FixedUpdate(float deltaTime) {
  if (const auto state = currentState_) state->FixedUpdate(deltaTime);
}

RoleStateType RoleStateManager::currentStateType() const {
  return currentState_ ? currentState_->GetStateType() : RoleStateType::NONE;
}

std::shared_ptr<IRoleState> RoleStateManager::GetState(RoleStateType type) const {
  for (const auto& state : gameStates_) {
    if (state->GetStateType() == type) return state;
  }
  return nullptr;
}
