#pragma once

#include "battle/flow/game_state_type.h"
#include "foundation/singleton.h"

/// The game-state machine of a battle. The battle manager drops the instance with the scene.
class StateManager : public Singleton<StateManager> {
 public:
  void ChangeGameStateTo(GameStateType stateType);
  void Update(float deltaTime);
  void FixedUpdate(float deltaTime);

  /// NONE before the first change.
  GameStateType currentType() const;
  bool InFightState() const { return currentType() == GameStateType::FIGHT; }
  /// WALK, HOOKWALK or DEFENCEWALK.
  bool InWalkState() const;
};
