#include "battle/flow/state_manager.h"

#include <algorithm>
#include <utility>

#include "battle/flow/battle_manager.h"
#include "battle/flow/states/spawn_states.h"
#include "battle/flow/states/state_fight.h"
#include "battle/flow/states/state_plot.h"
#include "battle/flow/states/state_walk.h"
#include "battle/flow/states/walk_states.h"

namespace {

template <class... State>
std::map<GameStateType, std::unique_ptr<IGameState>> MakeStates() {
  std::map<GameStateType, std::unique_ptr<IGameState>> states;
  const auto add = [&](std::unique_ptr<IGameState> state) {
    const GameStateType type = state->GetStateType();
    states[type] = std::move(state);
  };
  (add(std::make_unique<State>()), ...);
  return states;
}

}  // namespace

StateManager::StateManager()
    : gameStates_(
          MakeStates<StateSpawn, StateWalk, StateFight, StatePlot, StateResult, StateBossShow, StateHookSpawn,
                     StateHookWalk, StateHookJumpRepeat, StateDefenceSpawn, StateDefenceWalk>()) {}

bool StateManager::ChangeGameStateTo(GameStateType stateType, const StateData& data) {
  IGameState* next = GetState(stateType);
  if (stateType == currentType_ || !next) return false;
  const auto keepAlive = shared_from_this();
  const GameStateType previous = currentType_;
  if (IGameState* leaving = std::exchange(currentState_, nullptr)) {
    leaving->visit_ = nullptr;
    leaving->Exit(stateType);
    // The scripts answered the exit by ending the battle, and that stands.
    if (currentType_ != previous) return false;
  }
  currentType_ = stateType;
  currentState_ = next;
  currentState_->visit_ = std::make_shared<GameStateType>(stateType);
  const uint64_t entry = ++entries_;
  untold_.push_back({entry, stateType});
  const auto markEntered = [&] {
    const auto found = std::ranges::find(untold_, entry, &Entry::id);
    if (found != untold_.end()) found->entered = true;
  };
  try {
    currentState_->Enter(previous, data);
  } catch (...) {
    // It is current all the same, and must hold back no later state.
    markEntered();
    ReportEntered();
    throw;
  }
  markEntered();
  ReportEntered();
  return true;
}

void StateManager::ReportEntered() {
  while (!untold_.empty() && untold_.front().entered) {
    // Taken first, for the call may change the state again, and that change tells the rest.
    const Entry told = std::move(untold_.front());
    untold_.pop_front();
    // Gone when the scripts answered a call of the state by destroying the scene.
    const Handle<BattleManager> battle = BattleManager::Instance();
    if (battle) battle->CallLuaMethodFullName("UpdateGameState", platform::EnumName(told.type));
    for (const Action& action : told.afterwards) action();
  }
}

void StateManager::AfterTold(Action action) {
  // The current state is the last one entered, so it is the last untold one until it has been told.
  if (untold_.empty()) return action();
  untold_.back().afterwards.push_back(std::move(action));
}

IGameState* StateManager::GetState(GameStateType stateType) const {
  const auto found = gameStates_.find(stateType);
  return found == gameStates_.end() ? nullptr : found->second.get();
}

void StateManager::Update(float deltaTime) {
  if (currentState_) currentState_->Update(deltaTime);
}

void StateManager::FixedUpdate(float deltaTime) {
  if (currentState_) currentState_->FixedUpdate(deltaTime);
}

void StateManager::PauseState() {
  if (currentState_) currentState_->OnPause();
}

void StateManager::ResumeState() {
  if (currentState_) currentState_->OnResume();
}

void StateManager::OnDestroy() {
  currentType_ = GameStateType::NONE;
  untold_.clear();
  if (IGameState* last = std::exchange(currentState_, nullptr)) {
    last->visit_ = nullptr;
    last->OnDestroy();
  }
}

bool StateManager::InWalkState() const {
  return currentType_ == GameStateType::WALK || currentType_ == GameStateType::HOOKWALK ||
         currentType_ == GameStateType::DEFENCEWALK;
}
