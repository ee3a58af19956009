#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

class FightUnit;
class StateSubHideJump;

NAMED_ENUM(RoleStateType, NONE, IDLE, MOVE, FIGHT, PLOT, LOST, DEATH, RESULT, HT, HIDEJUMP);

/// The kinds of control effect; of several on one unit the highest is displayed.
NAMED_ENUM(LostStateType, NONE, COMA, BLOWUP, FEAR, ELECTRIC, FROZEN, PAUSE);

/// MOVE during the fight: close in on a unit.
struct ChaseOrder {
  Handle<FightUnit> target;
  float stopDistance = 0;
};

/// MOVE during a walk state.
struct WalkOrder {
  Vec3 destination;
};

/// LOST: one control effect, under the guid of its buff.
struct ControlEffect {
  std::string guid;
  LostStateType type = LostStateType::NONE;
};

/// DEATH.
struct DeathCause {
  Handle<Node> killer;
};

/// HT: merge with the partner into a unit of row `newId`. Only the leading unit needs the cause.
struct MergeOrder {
  Handle<FightUnit> partner;
  bool isMain = false;
  int32_t newId = 0;
  std::string attacker_guid;
  int32_t skillId = 0;
  int32_t buffId = 0;
};

/// HIDEJUMP: who released the unit, and the unit's place in its round.
struct JumpOrder {
  std::shared_ptr<StateSubHideJump> subHideJump;
  int32_t index = 0;
};

using RoleStateData =
    std::variant<std::monostate, ChaseOrder, WalkOrder, ControlEffect, DeathCause, MergeOrder, JumpOrder>;

/// One role state of one unit. It lives as long as the unit's machine, so its fields carry over from
/// visit to visit. Times are the unit's own.
class IRoleState {
 public:
  explicit IRoleState(FightUnit& unit) : unit_(unit) {}
  virtual ~IRoleState() = default;

  virtual RoleStateType GetStateType() const = 0;
  virtual void Enter(RoleStateType /*preType*/, const RoleStateData&) {}
  /// The state was asked for while it is the current one.
  virtual void HardEnter(const RoleStateData&) {}
  virtual void Update(float /*deltaTime*/) {}
  virtual void FixedUpdate(float /*deltaTime*/) {}
  virtual void Exit(RoleStateType /*nextType*/) {}

 protected:
  /// Owns the machine, and so outlives the state.
  FightUnit& unit_;
};
