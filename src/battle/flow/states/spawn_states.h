#pragma once

#include "battle/flow/states/game_state.h"

/// What the three spawn states share: both sides spawn, and the battle goes on when all have joined. The
/// first spawn of a battle then still waits a moment, unless a birth plot follows.
class SpawningState : public IGameState {
 public:
  void Enter(GameStateType preState, const StateData&) override;
  void Update(float deltaTime) override;

 protected:
  static bool HasBornPlot();

  virtual bool PlacesCamera() const { return true; }
  virtual bool PlaysBornPlot() const { return HasBornPlot(); }
  /// In place of their spawn, when the attackers are in the battle already.
  virtual void RenewAttackers() {}
  virtual void SpawnDefenders(Action arrived) = 0;
  virtual void MoveOn() = 0;

  bool FirstEnter_ = false;

 private:
  static constexpr float SPAWN_WAIT_TIME = 1.5f;

  void SpawnUnits();

  bool isLoadOk_ = false;
  float stateTime_ = 0;  ///< Seconds since all have joined.
};

/// A battle node of a story battle, or a later one of a defence battle.
class StateSpawn final : public SpawningState {
 public:
  GameStateType GetStateType() const override { return GameStateType::SPAWN; }
  void Enter(GameStateType preState, const StateData& data) override;

 private:
  bool PlacesCamera() const override { return !HasBornPlot(); }
  void SpawnDefenders(Action arrived) override;
  void MoveOn() override;
};

class StateHookSpawn final : public SpawningState {
 public:
  GameStateType GetStateType() const override { return GameStateType::HOOKSPAWN; }

 private:
  bool PlaysBornPlot() const override { return false; }
  void RenewAttackers() override;
  void SpawnDefenders(Action arrived) override;
  void MoveOn() override { ChangeTo(GameStateType::HOOKWALK); }
};

/// Entered again with every further fight table of a defence battle.
class StateDefenceSpawn final : public SpawningState {
 public:
  GameStateType GetStateType() const override { return GameStateType::DEFENCESPAWN; }

 private:
  void RenewAttackers() override;
  void SpawnDefenders(Action arrived) override;
  void MoveOn() override { ChangeTo(GameStateType::DEFENCEWALK); }
};

/// Between two waves of an idle battle. Nobody is ticked, so every unit stands still.
class StateHookJumpRepeat final : public IGameState {
 public:
  GameStateType GetStateType() const override { return GameStateType::HOOKJUMPREPEAT; }
  void Enter(GameStateType, const StateData&) override;
  void Update(float deltaTime) override;

 private:
  static constexpr float SPAWN_WAIT_TIME = 0.5f;

  bool isLoadOk_ = false;
  float stateTime_ = 0;
};
