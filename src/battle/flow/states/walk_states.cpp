/*
 * Sends units to their points on the map and starts the fight once enough of them have arrived.
 * Each state finds its walkers, opens a count with AwaitArrivals and then hands out the walk
 * orders; the role-complete event feeds the count through CountArrival. The count is opened before
 * Send so that an arrival reported during Send is not lost. Speeds are settled after Send, which
 * supplies the nearest distance, and CarryTheLame comes last because it reads those speeds.
 */
#include "battle/flow/states/walk_states.h"

#include <algorithm>
#include <limits>

#include "battle/flow/battle_event_manager.h"
#include "battle/flow/battle_group.h"
#include "battle/flow/map_lookup.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/map/map_conf.h"
#include "foundation/action_call_back.h"

namespace {

constexpr float kDefenceRestSeconds = 0.5f;

const MapConf& Map() { return *BattleManager::Instance()->mapConf; }

std::optional<PosInfo> PointOf(const FightUnit& unit, const std::optional<NodePointInfo>& points,
                               std::string_view kind) {
  static const std::vector<PosInfo> kNone;
  // A node without points is looked up as an empty list, so it ends like an index that has no
  // point.
  return TryMapLookUp(
      [&] { return Map().PointAt(points ? points->point_list : kNone, unit.unitInfo->mapIndex, kind); });
}

}  // namespace

// Measured in a straight line from where the unit is now, so it shrinks once the unit walks.
float WalkingState::Walker::Distance() const {
  return glm::distance(unit->GetNode().Position(), point.position);
}

void WalkingState::Update(float deltaTime) {
  UpdateSides(deltaTime);
  UpdateHideJump(GameStateType::WALK, deltaTime);
}

const MapNodeInfo& WalkingState::BattleNode(int32_t index) { return Map().GetBattleNode(index); }

WalkingState::Walkers WalkingState::FindWalkers(const UnitList& units,
                                                const std::optional<NodePointInfo>& points,
                                                std::string_view kind) {
  Walkers walkers;
  for (const Handle<FightUnit>& unit : units) {
    // Whoever is skipped here gets no order and must not be counted either, which is why callers
    // take the count from the result.
    if (!unit || unit->isDied || unit->isLockState || unit->IsTowerUnit()) continue;
    if (const auto point = PointOf(*unit, points, kind)) walkers.push_back({unit, *point});
  }
  return walkers;
}

WalkingState::Walkers WalkingState::FindWalkingDefenders() {
  UnitList placed = Defenders().AllAliveUnits().Values();
  // Units with a random place are dropped before the lookup, which would otherwise report a
  // missing point for each of them.
  std::erase_if(placed, [](const auto& unit) { return unit->unitInfo->mapIndex == Common::RANDOM_MAPINDEX; });
  return FindWalkers(placed, BattleNode(0).enter_emney_info, "entry");
}

float WalkingState::Send(const Walkers& walkers) {
  // With no walkers this stays the largest float, so a caller that divides by it or compares it
  // has to allow for an empty list.
  float nearest = std::numeric_limits<float>::max();
  for (const Walker& walker : walkers) {
    walker.unit->unitInfo->posInfo = walker.point;
    walker.unit->ChangeMoveState(WalkOrder{walker.point.position});
    nearest = std::min(nearest, walker.Distance());
  }
  return nearest;
}

void WalkingState::ArriveTogether(const Walkers& walkers, float nearest) {
  for (const Walker& walker : walkers) {
    // At a point speed of 3 and distances of 4 and 8, the units get 3 and 6 and both need 4/3
    // seconds. Points with different speeds do not give equal times. If one unit is already there,
    // all keep their plain point speed.
    const float speed = walker.point.speed;
    walker.unit->SetNavAgentDefaultSpeed(nearest > 0 ? speed * walker.Distance() / nearest : speed);
  }
}

void WalkingState::CarryTheLame(const Walkers& walkers) {
  for (const Walker& walker : walkers) {
    if (walker.unit->NavAgentDefaultSpeet() <= 0) walker.unit->RecoverPosInfo();
  }
}

void WalkingState::AwaitArrivals(GroupType side, size_t count, Action onComplete) {
  // The local pointer keeps the latch alive through Check, even if completing it replaces or
  // clears moveComplete_.
  const auto latch = std::make_shared<ActionCallBack>(static_cast<int32_t>(count), std::move(onComplete));
  moveComplete_ = latch;
  BattleEventManager::UpdateEvent(BattleEventConst::MOVE_STATE_ROLE_COMPLETE,
                                  [side, arrive = InThisVisit([this] { CountArrival(); })](int32_t value) {
                                    // The event carries the side as a number, so arrivals of the
                                    // other side are ignored.
                                    if (value == static_cast<int32_t>(side)) arrive();
                                  });
  // With a count of 0 no arrival will ever come, so the latch has to be checked once here.
  latch->Check();
}

void WalkingState::CountArrival() {
  // Exit clears the latch, so a count after the visit has no effect.
  if (moveComplete_) moveComplete_->AddCount();
}

void WalkingState::FightStart() {
  for (const Handle<FightUnit>& unit : Attackers().AllAliveUnits().Values()) {
    const std::optional<PosInfo> birth = PointOf(*unit, Map().player_born_info, "birth");
    // The walk may have scaled these speeds; an attacker without a birth point gets 0.
    unit->SetNavAgentDefaultSpeed(birth ? birth->speed : 0);
  }
  ChangeTo(GameStateType::FIGHT);
  BattleEventManager::RemoveEvent(BattleEventConst::MOVE_STATE_ROLE_COMPLETE);
}

void StateHookWalk::Enter(GameStateType, const StateData&) {
  // The attackers go first: without walking defenders the next call can start the fight at once,
  // and FightStart has to be the last to set the attackers' speeds.
  MoveAttackerStart();
  MoveDefencerStart();
  // Also when the fight has started by now: that state then carries the release on.
  EnterHideJump(GameStateType::WALK);
}

void StateHookWalk::MoveAttackerStart() {
  const Walkers walkers = FindWalkers(Attackers().AllAliveUnits().Values(), Map().player_born_info, "birth");
  ArriveTogether(walkers, Send(walkers));
}

void StateHookWalk::MoveDefencerStart() {
  const Walkers walkers = FindWalkingDefenders();
  // The defenders are not paced to each other, so the slowest one decides when the fight starts.
  AwaitArrivals(GroupType::DEFENCER, walkers.size(), [this] { FightStart(); });
  Send(walkers);
  CarryTheLame(walkers);
}

void StateDefenceWalk::Enter(GameStateType, const StateData&) {
  const Walkers walkers =
      FindWalkers(Attackers().AllAliveUnits().Values(), BattleNode(0).enter_emney_info, "entry");
  // The rest of half a second follows the last arrival, and also applies when nobody has to walk.
  AwaitArrivals(GroupType::ATTACKER, walkers.size(),
                [this] { AfterInThisVisit(kDefenceRestSeconds, [this] { FightStart(); }); });
  ArriveTogether(walkers, Send(walkers));
  CarryTheLame(walkers);
  EnterHideJump(GameStateType::WALK);
}
