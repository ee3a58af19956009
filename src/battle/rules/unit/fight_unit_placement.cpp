/*
 * Handles how a unit stands in the scene: navigation, pose, scale, reach, selection rings, shadow,
 * layer and animation. A unit steers as an agent or blocks the way as an obstacle, and each switch
 * turns the other role off first. EnableObstacle acts at once, while EnableAgent finishes in a
 * delayed call and so must check again what has happened in between.
 */
#include <algorithm>

#include "battle/flow/battle_event_manager.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/state_manager.h"
#include "battle/presentation/head_bar/top_bar_manager.h"
#include "battle/rules/unit/fight_unit.h"
#include "foundation/common.h"
#include "foundation/delay_to_invoke.h"
#include "foundation/my_tools.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/render/blob_shadow.h"
#include "resources/loaders/combin_perfab.h"
#include "resources/loaders/resource_manager.h"

namespace {

constexpr char kFriendRing[] = "effect_xuanzhong_wofang";
constexpr char kFoeRing[] = "effect_xuanzhong_difang";

// A unit may lack the part; an empty handle is passed over.
void Switch(Handle<Component> part, bool on) {
  if (part) part->SetEnabled(on);
}

}  // namespace

// There is room for one callback, so a second call before the delayed one has run replaces the
// first callback.
void FightUnit::EnableAgent(Action callBack) {
  Switch(navObstacle, false);
  // Kept here, so that the delayed call is small enough to need no memory of its own.
  agentCallBack_ = std::move(callBack);
  const auto finish = [self = Handle<FightUnit>(this)] {
    // The unit may be gone by now, or may have become an obstacle again. In the latter case the
    // agent stays off and the callback is not run.
    if (!self || (self->navObstacle && self->navObstacle->IsEnabled())) return;
    Switch(self->navAgent, true);
    // Emptied before the call, so the callback runs once even if two delayed calls are pending,
    // and may itself call EnableAgent with a new one.
    if (const Action call = std::exchange(self->agentCallBack_, {})) call();
  };
  BattleManager::Instance()->delayTo->DelayToInvokeNoGcDo(finish, 0);
}

void FightUnit::EnableObstacle() {
  // Disabling an agent also halts it and drops its path.
  Switch(navAgent, false);
  // Outside the fight state the unit is left with both parts off.
  if (StateManager::Instance().InFightState()) Switch(navObstacle, true);
}

void FightUnit::DisableNavAgentAll() {
  Switch(navAgent, false);
  Switch(navObstacle, false);
}

void FightUnit::RecoverPosInfo() { unitInfo->posInfo.SetPosInfo(GetNode(), true); }

void FightUnit::FixPosInfo(const Node& place) {
  unitInfo->TakeWalkablePose(place);
  RecoverPosInfo();
}

void FightUnit::ChangeUnitParent(Handle<Node> parent) {
  if (GetNode().Parent() != parent) GetNode().SetParent(parent);
}

// With conver the rate replaces the scale, otherwise it is added: from 1.0, a rate of 0.2 gives
// 0.2 or 1.2. Additions pile up, so one is taken back by adding its negative.
void FightUnit::UpdateModelScale(float rate, bool conver) {
  modelScale_ = conver ? rate : modelScale_ + rate;
  modelParent->SetLocalScale(platform::kOne * modelScale_);
}

float FightUnit::RealModelRadius() const {
  return unitInfo->posInfo.scale.x * modelScale_ * unitInfo->localVo->baseModelRadius();
}

float FightUnit::MaxAttackDistance(const FightUnit& target) const {
  // Takes the larger radius, not the sum: radii of 0.5 and 0.9 with an attack distance of 2 give
  // 2.9.
  return std::max(RealModelRadius(), target.RealModelRadius()) + unitInfo->localVo->attackDistance;
}

float FightUnit::DistanceTo(const FightUnit& other) const {
  return glm::distance(GetNode().Position(), other.GetNode().Position());
}

void FightUnit::SelectEffect(BehaviorType behaviorType, bool selected) {
  const bool isFriend = behaviorType == BehaviorType::HELP;
  // A reference to the member, so the clone made on first selection is kept and reused. If the
  // prefab is not found, the ring stays empty and the next selection tries again.
  Handle<Node>& ring = isFriend ? friendRing_ : foeRing_;
  if (!ring && selected) {
    const Handle<Node> source =
        Common::resourceManager->combinPerfab->GetPerfabByName(isFriend ? kFriendRing : kFoeRing);
    if (source) ring = source->Clone(modelParent);
  }
  MyTools::SetActive(ring, selected);
}

void FightUnit::SetShadowLayerMask(bool isCreate, bool isShow) {
  if (!shadowManger) return;
  if (isCreate) {
    shadowManger->hoverHeight = 0.2f;
    shadowManger->maxProjectionDistance = 10;
    shadowManger->girth = 1;
  }
  // With mask 0 the shadow has no layer to fall on, though the component stays enabled.
  shadowManger->layerMask = isShow ? Common::SceneLandLayerMask() : 0;
}

void FightUnit::ShowHide(bool isShow) {
  const int layer = isShow ? Common::DefauleLayer() : Common::NoSeeLayer();
  // The node's layer is the record of whether the unit is shown, so a repeated call leaves the
  // bars and the shadow alone.
  if (GetNode().Layer() == layer) return;
  ShowHideUnit(layer);
  if (topBarManager) topBarManager->HideAll(isShow);
  SetShadowLayerMask(false, isShow);
}

void FightUnit::ShowHideUnit(int layer) { MyTools::SetObjectLayer(GetNode(), layer); }

void FightUnit::PlayAnimator(UnitStateEnum animatorState) {
  if (!animator || !animatorClipLenth.contains(animatorState)) return;
  animator->PlayFromStart(platform::EnumName(animatorState));
  // A step of zero moves no time forward but makes the animator take up the new state now.
  animator->Update(0);
}

void FightUnit::MOVE_STATE_ROLE_COMPLETE() {
  if (!StateManager::Instance().InWalkState()) return;
  BattleEventManager::Execute(BattleEventConst::MOVE_STATE_ROLE_COMPLETE, static_cast<int32_t>(groupType),
                              false);
}
