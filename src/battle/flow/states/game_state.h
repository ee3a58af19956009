#pragma once

#include <memory>
#include <string>

#include "battle/flow/game_state_type.h"
#include "config/map/pos_info.h"

class BattleGroup;

NAMED_ENUM(EnumPlotType, NONE, BOSSPLOT, PLAYERBORN);

/// What BOSS and PLOT are entered with.
struct StateData {
  EnumPlotType plot = EnumPlotType::NONE;
  std::string boss_anim_path;
  PosInfo effect_info;  ///< Where the boss plot plays.
};

/// One state of a battle. It lives as long as the machine and is entered again and again. Times are
/// battle time.
///
/// Any script call can end the battle, and so the state's visit. A state therefore moves on only through
/// ChangeTo, and hands out callbacks only through InThisVisit.
class IGameState {
 public:
  virtual ~IGameState() = default;

  virtual GameStateType GetStateType() const = 0;
  virtual void Enter(GameStateType /*preState*/, const StateData&) {}
  virtual void Update(float /*deltaTime*/) {}
  virtual void FixedUpdate(float /*deltaTime*/) {}
  virtual void Exit(GameStateType /*nextState*/) {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnDestroy() {}

 protected:
  /// Expires when the state is left. Until then the state exists, so a holder may use `this`.
  std::weak_ptr<const void> Visit() const { return visit_; }
  /// The action for as long as this visit lasts, and nothing afterwards.
  Action InThisVisit(Action action) const;
  void AfterInThisVisit(float seconds, Action action) const;
  /// Nothing once the state has been left.
  void ChangeTo(GameStateType nextState, const StateData& data = {}) const;

  static BattleGroup& Attackers();
  static BattleGroup& Defenders();
  /// Ticks the attackers and then the defenders.
  static void UpdateSides(float deltaTime);
  /// These two start and tick the release of the defenders that hide for that phase, when there are any.
  /// The tick does nothing once the battle is gone.
  static void EnterHideJump(GameStateType phase);
  static void UpdateHideJump(GameStateType phase, float deltaTime);

 private:
  friend class StateManager;

  std::shared_ptr<const void> visit_;
};
