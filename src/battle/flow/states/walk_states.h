#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/flow/states/game_state.h"
#include "battle/rules/unit/unit_list.h"
#include "config/battle_enums.h"

class ActionCallBack;
struct MapNodeInfo;
struct NodePointInfo;

/// What the three walk states share: units are sent to their points of the map, and their arrivals are
/// counted. A unit that dies on the way has arrived.
class WalkingState : public IGameState {
 public:
  void Update(float deltaTime) override;
  void Exit(GameStateType) override { moveComplete_ = nullptr; }

 protected:
  struct Walker {
    float Distance() const;

    Handle<FightUnit> unit;
    PosInfo point;
  };
  using Walkers = std::vector<Walker>;

  static const MapNodeInfo& BattleNode(int32_t index);
  /// Those of the units that can walk, with their points. Towers and locked units cannot; nor can one
  /// whose point is missing, which is logged. `kind` names the points for that.
  static Walkers FindWalkers(const UnitList& units, const std::optional<NodePointInfo>& points,
                             std::string_view kind);
  /// The defenders that have a place of their own, bound for the entry points of the first battle node.
  static Walkers FindWalkingDefenders();
  /// Answers the shortest distance that one of them has to go.
  static float Send(const Walkers& walkers);
  /// Gives each its point's speed, raised so that all arrive with the one that is `nearest` away.
  static void ArriveTogether(const Walkers& walkers, float nearest);
  /// Puts those without any speed on their points; they would never get there.
  static void CarryTheLame(const Walkers& walkers);

  /// Waits for that many arrivals, of that side's units or counted with CountArrival.
  void AwaitArrivals(GroupType side, size_t count, Action onComplete);
  void CountArrival();
  /// Gives the attackers back the speeds of their birth points, and starts the fight.
  void FightStart();

 private:
  std::shared_ptr<ActionCallBack> moveComplete_;
};

/// The idle team takes its places while the defenders walk up; the fight waits for the defenders only.
class StateHookWalk final : public WalkingState {
 public:
  GameStateType GetStateType() const override { return GameStateType::HOOKWALK; }
  void Enter(GameStateType, const StateData&) override;

 private:
  static void MoveAttackerStart();
  void MoveDefencerStart();
};

/// The attackers walk to their places of the first battle node.
class StateDefenceWalk final : public WalkingState {
 public:
  GameStateType GetStateType() const override { return GameStateType::DEFENCEWALK; }
  void Enter(GameStateType, const StateData&) override;
  /// Sends the defenders up too, without waiting for them. The walk itself leaves them where they are.
  static void MoveDefencerStart() { Send(FindWalkingDefenders()); }
};
