#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "battle/flow/states/game_state.h"
#include "foundation/engine_types.h"
#include "foundation/singleton.h"

/// The game-state machine of a battle. The battle manager drops the instance with the scene.
class StateManager : public Singleton<StateManager>, public std::enable_shared_from_this<StateManager> {
 public:
  StateManager();

  /// Exit, enter, and then "UpdateGameState"; nothing for the current state or for NONE. A change asked
  /// for meanwhile happens at once, and is told once its own Enter and those of every state entered before
  /// it have returned: the scripts hear of the states in the order entered, so the last one they hear of
  /// is the current state. Answers whether the state was entered.
  bool ChangeGameStateTo(GameStateType stateType, const StateData& data = {});
  void EnterDefaultState() { ChangeGameStateTo(GameStateType::SPAWN); }
  void EnterHookDefaultState() { ChangeGameStateTo(GameStateType::HOOKSPAWN); }
  void EnterDefenceState() { ChangeGameStateTo(GameStateType::DEFENCESPAWN); }
  void EnterHookJumpRepeatState() { ChangeGameStateTo(GameStateType::HOOKJUMPREPEAT); }

  // Each goes to the current state, when there is one.
  void Update(float deltaTime);
  void FixedUpdate(float deltaTime);
  void PauseState();
  void ResumeState();
  /// Leaves no current state, and tells the scripts of no state entered before.
  void OnDestroy();
  /// Runs the action once the scripts have been told of the current state: at once, or when a change that
  /// is still being entered has returned.
  void AfterTold(Action action);

  /// Null for NONE.
  IGameState* GetState(GameStateType stateType) const;
  /// NONE before the first change.
  GameStateType currentType() const { return currentType_; }
  bool StartUp() const { return currentType_ != GameStateType::NONE; }
  bool InFightState() const { return currentType_ == GameStateType::FIGHT; }
  /// WALK, HOOKWALK or DEFENCEWALK.
  bool InWalkState() const;
  bool InStateResult() const { return currentType_ == GameStateType::RESULT; }

 private:
  /// A state entered and not told yet. It is told once its Enter has returned.
  struct Entry {
    uint64_t id;
    GameStateType type;
    bool entered = false;
    std::vector<Action> afterwards;  ///< Each once the state has been told.
  };

  /// Tells the scripts of the entered states at the head of the list, in order.
  void ReportEntered();

  std::map<GameStateType, std::unique_ptr<IGameState>> gameStates_;
  std::deque<Entry> untold_;
  uint64_t entries_ = 0;
  IGameState* currentState_ = nullptr;  ///< Null also while a state is being left.
  GameStateType currentType_ = GameStateType::NONE;
};
