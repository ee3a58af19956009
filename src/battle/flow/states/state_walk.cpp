/*
 * Walks the attackers to the battle node in two legs while the camera's follow node travels along.
 * StartLeg sets up one count of arrivals for the walkers and the camera together; when it is full,
 * the first leg starts the second, and the second starts the fight. Between these steps moveType_
 * tells Update whether a camera move is still under way.
 */
#include "battle/flow/states/state_walk.h"

#include <utility>

#include "battle/flow/battle_group.h"
#include "battle/presentation/camera/brenvo_shake.h"
#include "battle/presentation/camera/camera_presets.h"
#include "battle/presentation/camera/rts_camera.h"
#include "config/map/map_conf.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kCameraSampleRadius = 10;

// Falls back to the position itself when the camera's area has no point within the radius.
Vec3 NearestCameraPoint(Vec3 position) {
  const platform::AreaMask area = platform::Navigation::FindArea("CameMove");
  return platform::Navigation::Sample(position, kCameraSampleRadius, area).value_or(position);
}

}  // namespace

const MapNodeInfo& StateWalk::CurrentNode() { return BattleNode(BattleManager::Instance()->MapNode()); }

void StateWalk::Enter(GameStateType, const StateData&) {
  moveType_ = MoveType::NONE;
  StartFirstLeg();
  EnterHideJump(GameStateType::WALK);
}

void StateWalk::Update(float deltaTime) {
  UpdateSides(deltaTime);
  if (moveType_ != MoveType::NONE && HasCameraArrived()) OnCameraArrived();
  UpdateHideJump(GameStateType::WALK, deltaTime);
}

void StateWalk::StartFirstLeg() {
  StartLeg(CurrentNode().enter_emney_chongci_info, "charge-in", MoveType::PlayerMove,
           [this] { StartSecondLeg(); });
}

void StateWalk::StartSecondLeg() {
  StartLeg(CurrentNode().enter_emney_info, "entry", MoveType::ChongCiMove, [this] { FightStart(); });
}

void StateWalk::StartLeg(const std::optional<NodePointInfo>& points, std::string_view kind, MoveType moveType,
                         Action onComplete) {
  const Walkers walkers = FindWalkers(Attackers().AllAliveUnits().Values(), points, kind);
  hasWalkers_ = !walkers.empty();
  // The extra arrival is the camera's: 3 walkers make a count of 4, and a leg without walkers
  // still waits for the camera.
  AwaitArrivals(GroupType::ATTACKER, walkers.size() + 1, std::move(onComplete));
  const float nearest = Send(walkers);
  // Pacing divides by nearest, so a walker that is almost there would blow up the other speeds:
  // 0.01 against 10 gives a factor of 1000.
  const bool isPaced = hasWalkers_ && nearest > kArrivalDistance;
  if (isPaced) ArriveTogether(walkers, nearest);
  CarryTheLame(walkers);
  MoveCamera(points ? points->camera_point : std::nullopt, moveType,
             isPaced ? std::optional(nearest) : std::nullopt);
}

void StateWalk::MoveCamera(const std::optional<RtsCameraInfo>& preset, MoveType moveType,
                           std::optional<float> nearest) {
  BattleManager& battle = *BattleManager::Instance();
  platform::NavAgent& agent = *battle.followAgent;
  Node& node = agent.GetNode();
  moveType_ = moveType;
  // Without a preset the node is its own target, so the next Update finds the camera arrived and
  // the leg is not held up.
  target_pos_ = node.Position();
  if (!preset) return;

  setRtsCameraValue(*preset, *battle.rtsCamera, node, false);
  const PosInfo& goal = preset->follow;
  // With a speed of 4, 15 to go and the nearest walker 10 away, the camera gets 6.
  const float speed =
      nearest ? goal.speed * glm::distance(node.Position(), goal.position) / *nearest : goal.speed;
  battle.UpdateDefaultFollowAgentSpeed(speed);
  // A running shake would keep writing the node's position against the agent that is switched on
  // next.
  if (const auto shake = node.Get<BrenvoShakeAnim>()) shake->StopShake();
  agent.SetEnabled(true);
  battle.rtsCamera->SetEnabled(true);
  target_pos_ = NearestCameraPoint(goal.position);
  if (!hasWalkers_ || speed <= 0) node.SetPosition(target_pos_);
  agent.SetDestination(target_pos_);
}

bool StateWalk::HasCameraArrived() const {
  const platform::NavAgent& agent = *BattleManager::Instance()->followAgent;
  const Vec3 place = agent.GetNode().Position();
  // A path that ends short of the target counts once it is used up.
  return glm::distance(Vec3(place.x, target_pos_.y, place.z), target_pos_) <= kArrivalDistance ||
         agent.RemainingDistance() <= 0;
}

void StateWalk::OnCameraArrived() {
  // The move is cleared before the arrival is counted, because that count can start the next leg,
  // which sets moveType_ and the agent anew.
  if (std::exchange(moveType_, MoveType::NONE) == MoveType::ChongCiMove) {
    const std::optional<NodePointInfo>& points = CurrentNode().enter_emney_info;
    return MoveCamera(points ? points->camera_move_point : std::nullopt, MoveType::CameraMove);
  }
  BattleManager::Instance()->followAgent->SetEnabled(false);
  CountArrival();
}
