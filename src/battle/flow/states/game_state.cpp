/*
 * Helpers that the battle's states share. The visit_ token, which StateManager sets just before
 * Enter and clears just before Exit, decides whether a state's deferred actions and changes still
 * count; the rest looks up the two sides and passes ticks on to them.
 */
#include "battle/flow/states/game_state.h"

#include "battle/flow/battle_group.h"
#include "battle/flow/state_manager.h"
#include "battle/flow/state_sub_hide_jump.h"
#include "foundation/delay_to_invoke.h"

BattleGroup& IGameState::Attackers() { return BattleManager::Instance()->GetGroup(GroupType::ATTACKER); }

BattleGroup& IGameState::Defenders() { return BattleManager::Instance()->GetGroup(GroupType::DEFENCER); }

Action IGameState::InThisVisit(Action action) const {
  // The token is held weakly, so keeping the action does not prolong the visit. Re-entry makes a
  // new token, so an action from an earlier visit stays dead even when the same state is current
  // again.
  return [visit = Visit(), action = std::move(action)] {
    if (!visit.expired()) action();
  };
}

void IGameState::AfterInThisVisit(float seconds, Action action) const {
  BattleManager::Instance()->delayTo->DelayToInvokeNoGcDo(InThisVisit(std::move(action)), seconds);
}

void IGameState::ChangeTo(GameStateType nextState, const StateData& data) const {
  if (visit_) StateManager::Instance().ChangeGameStateTo(nextState, data);
}

void IGameState::UpdateSides(float deltaTime) {
  Attackers().OnUpdate(deltaTime);
  Defenders().OnUpdate(deltaTime);
}

void IGameState::EnterHideJump(GameStateType phase) {
  if (const auto subHideJump = Defenders().SubHideJump(phase)) subHideJump->Enter();
}

void IGameState::UpdateHideJump(GameStateType phase, float deltaTime) {
  // Gone when the scripts answered a change of state earlier in this step by leaving the scene.
  if (!BattleManager::Instance()) return;
  if (const auto subHideJump = Defenders().SubHideJump(phase)) subHideJump->Update(deltaTime);
}
