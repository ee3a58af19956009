#pragma once

#include <vector>

#include "battle/flow/states/game_state.h"
#include "battle/rules/unit/unit_list.h"

namespace platform {
class Animator;
}

/// The warning before a boss plot.
class StateBossShow final : public IGameState {
 public:
  GameStateType GetStateType() const override { return GameStateType::BOSS; }
  void Enter(GameStateType, const StateData& data) override;
  void Update(float deltaTime) override;
  void Exit(GameStateType) override;
};

/// A cut scene that replaces the battle camera: the boss's entry, which leads to WALK, or the attackers'
/// birth, which leads to FIGHT. One that does not load is skipped. A plot always gives back the camera and
/// the units, also when the battle has ended meanwhile.
class StatePlot final : public IGameState {
 public:
  GameStateType GetStateType() const override { return GameStateType::PLOT; }
  void Enter(GameStateType, const StateData& data) override;
  void Update(float deltaTime) override;
  void OnPause() override { UpdateAnimatorSpeeds(); }
  void OnResume() override { UpdateAnimatorSpeeds(); }
  void OnDestroy() override { animList_.clear(); }

 private:
  /// Hands the template, or none, to `play` during this visit; after it, calls `finish` instead.
  void Load(const std::string& path, std::function<void(Handle<Node>)> play, Action finish) const;
  /// Clones the plot and hands it the screen.
  Node& Open(const Node& source);
  static void CloseAfter(float seconds, Handle<Node> plot, Action finish);
  void StartBossPlot(const StateData& data, const UnitList& attackers);
  void StartBornPlot(const UnitList& attackers);
  void UpdateAnimatorSpeeds() const;

  std::vector<Handle<platform::Animator>> animList_;
  bool releasesJumpers_ = false;
};
