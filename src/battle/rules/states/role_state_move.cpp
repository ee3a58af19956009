/*
 * Moves a unit with its navigation agent. HardEnter takes the order, Move asks for the agent,
 * StartAgent sets the destination once the agent is ready, and Update then watches for the
 * arrival; a chase also renews its destination there. DoStop chooses the next state by the state
 * of the game.
 */
#include "battle/rules/states/role_state_move.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/state_manager.h"
#include "battle/rules/unit/fight_unit.h"
#include "platform/navigation/nav_agent.h"

namespace {

constexpr float kWalkStopDistance = 0.1f;

void SetAvoidance(const FightUnit& unit, platform::Avoidance avoidance) {
  if (unit.navAgent) unit.navAgent->SetAvoidance(avoidance);
}

}  // namespace

void RoleStateMove::Enter(RoleStateType preType, const RoleStateData& data) {
  // Stored before HardEnter, because a unit that is already close enough stops inside that call,
  // and DoStop reads this value.
  preState_ = preType;
  unit_.PlayAnimator(UnitStateEnum::run);
  HardEnter(data);
}

void RoleStateMove::HardEnter(const RoleStateData& data) {
  Reset();
  const StateManager& game = StateManager::Instance();
  const auto* chase = std::get_if<ChaseOrder>(&data);
  const auto* walk = std::get_if<WalkOrder>(&data);
  // An order that does not fit the state of the game is ignored, and the phase stays Standing, in
  // which Update does nothing.
  if (chase && game.InFightState()) {
    target_ = chase->target;
    remainingDistance_ = chase->stopDistance;
    Move(target_->GetNode().Position());
  } else if (walk && game.InWalkState()) {
    SetAvoidance(unit_, platform::Avoidance::None);
    remainingDistance_ = kWalkStopDistance;
    Move(walk->destination);
  }
}

void RoleStateMove::Update(float) {
  if (phase_ != Phase::Moving) {
    if (phase_ == Phase::Started) phase_ = Phase::Moving;
    return;
  }
  if (HasArrived() || (target_ && target_->isDied)) {
    DoStop();
  } else if (target_) {
    SetDestination(target_->GetNode().Position());
  }
}

void RoleStateMove::Exit(RoleStateType) {
  Reset();
  unit_.EnableObstacle();
  BattleManager::Instance()->RemoveMoveingAgent(unit_.navAgent);
  unit_.PlayAnimator(UnitStateEnum::idle01);
}

void RoleStateMove::StopAgent() {
  if (phase_ == Phase::Moving) DoStop();
}

void RoleStateMove::Reset() {
  phase_ = Phase::Standing;
  target_ = {};
}

void RoleStateMove::Move(Vec3 position) {
  // With a stop distance of 3 and a goal 2.5 away the move ends here, without an agent.
  if (glm::distance(unit_.GetNode().Position(), position) <= remainingDistance_) return DoStop();
  targetPos_ = position;
  // The phase is set first, so that StartAgent accepts the callback even if it comes within the
  // EnableAgent call.
  phase_ = Phase::WaitingForAgent;
  unit_.EnableAgent([unit = Handle<FightUnit>(unit_)] { unit->AgentReady(); });
}

void RoleStateMove::StartAgent() {
  // A callback that arrives after the move was reset or has already set out does nothing.
  if (phase_ != Phase::WaitingForAgent) return;
  SetDestination(targetPos_);
  phase_ = Phase::Started;
  if (unit_.navAgent) BattleManager::Instance()->AddMoveingAgent(unit_.navAgent);
}

void RoleStateMove::SetDestination(Vec3 position) {
  if (unit_.isDied) return;
  targetPos_ = position;
  if (unit_.navAgent) unit_.navAgent->SetDestination(position);
}

bool RoleStateMove::HasArrived() const {
  if (!unit_.navAgent) return true;
  const platform::NavAgent& agent = *unit_.navAgent;
  // A path that cannot reach its goal counts only once it is used up; waiting longer would hold the battle.
  if (agent.Status() != platform::PathStatus::Complete) return agent.RemainingDistance() <= 0;
  // Either measure is enough: with a stop distance of 2, a path of 3 still to go counts as arrived
  // when the straight line is only 1.8.
  return agent.RemainingDistance() <= remainingDistance_ ||
         glm::distance(unit_.GetNode().Position(), targetPos_) <= remainingDistance_;
}

void RoleStateMove::DoStop() {
  const StateManager& game = StateManager::Instance();
  if (game.InFightState()) {
    if (preState_ != RoleStateType::HT) {
      unit_.ChangeFightState();
    } else if (!unit_.isDied) {
      // No order is passed, so the merge state takes up the partner it kept from before the move.
      unit_.ChangeState(RoleStateType::HT);
    }
  } else if (game.InWalkState()) {
    unit_.RecoverPosInfo();
    SetAvoidance(unit_, platform::Avoidance::High);
    unit_.ChangeIdleState();
    unit_.MOVE_STATE_ROLE_COMPLETE();
  } else {
    unit_.ChangeIdleState();
  }
}
