#pragma once

#include "battle/flow/states/game_state.h"

class StateFight final : public IGameState {
 public:
  GameStateType GetStateType() const override { return GameStateType::FIGHT; }
  void Enter(GameStateType, const StateData&) override;
  void Update(float deltaTime) override;
  /// Plays the deaths out.
  void FixedUpdate(float deltaTime) override;
  void Exit(GameStateType) override;

 private:
  static constexpr float CheckInterval = 0.5f;

  float mTime_ = 0;  ///< Seconds since the last wipe-out check, over all visits.
};

/// The end: it sends the rest of the report, and leaves the rest to the scripts.
class StateResult final : public IGameState {
 public:
  GameStateType GetStateType() const override { return GameStateType::RESULT; }
  void Enter(GameStateType, const StateData&) override;
};
