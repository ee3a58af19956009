/*
 * Merges two units into one: the leader, marked by isMain, jumps to its partner, and when JUMPTIME
 * is over JumpComplete reports the merge, adds the merged unit and removes the old pair. The
 * partner does nothing but wait in its own locked state. If the partner has died or no merged
 * record can be made, whoever is left goes back to the fight.
 */
#include "battle/rules/states/role_state_ht.h"

#include "battle/flow/battle_manager.h"
#include "battle/rules/report/fight_report_builder.h"
#include "battle/rules/unit/fight_unit.h"
#include "foundation/common.h"
#include "foundation/spatial_tools.h"
#include "platform/animation/tweens.h"

namespace {

constexpr float kJumpHeight = 5;

void Release(FightUnit& unit) {
  // FightUnit::ChangeState ignores a locked unit, so the lock has to go before the change.
  unit.isLockState = false;
  unit.ChangeFightState();
}

}  // namespace

void RoleStateHT::Enter(RoleStateType, const RoleStateData& data) {
  if (const auto* order = std::get_if<MergeOrder>(&data)) order_ = *order;
  if (!HasPartner()) return Release(unit_);
  unit_.isLockState = true;
  time_ = 0;
  started_ = false;
  if (order_.isMain) StartHT();
}

void RoleStateHT::Update(float deltaTime) {
  if (!started_ || unit_.isDied) return;
  time_ += deltaTime;
  if (time_ > JUMPTIME) JumpComplete();
}

void RoleStateHT::Exit(RoleStateType) {
  started_ = false;
  // Keeps what a later entry without an order needs to resume the merge; the other fields of the
  // order fall back to their defaults.
  order_ = {order_.partner, order_.isMain, order_.newId};
}

void RoleStateHT::CheckTargetAction() {
  if (HasPartner()) Release(*order_.partner);
}

bool RoleStateHT::HasPartner() const { return order_.partner && !order_.partner->isDied; }

void RoleStateHT::StartHT() {
  const Vec3 start = unit_.GetNode().Position(), end = order_.partner->GetNode().Position();
  const Vec3 peak =
      MyTools::GetBetweenPoint(start, end, glm::distance(start, end) * 0.5f) + platform::kUp * kJumpHeight;
  started_ = true;
  // The jump ends at the partner's x and z but at the leader's own starting height.
  platform::Tweens::MoveAlong(unit_.GetNode(), {peak, {end.x, start.y, end.z}}, {.time = JUMPTIME});
}

void RoleStateHT::JumpComplete() {
  started_ = false;
  const Handle<FightUnit> partner = order_.partner;
  const std::shared_ptr<FightUnitInfo> merged = HasPartner() ? CreateMergedRecord() : nullptr;
  if (!merged) {
    CheckTargetAction();
    if (unit_.isLockState) Release(unit_);
    return;
  }

  ImpactInfo change;
  change.AddEffect(partner->unitInfo->guid);
  change.AddUnit(*merged);
  FightReportBuilder::Instance().AddEffectEvent(0, EventTypeEnum::PERFORM_EFFECT, order_.attacker_guid,
                                                unit_.unitInfo->guid, order_.skillId, order_.buffId,
                                                Common::EMPTY_GUID, change);

  BattleManager& battle = *BattleManager::Instance();
  // The callback takes a copy of the partner's node handle and tests it, so the new unit is moved
  // there only if the node still exists when the callback runs.
  battle.AddFootman(merged, false, SpawnType::FIGHT_DYNAMIC, [place = partner->trans](FightUnit& unit) {
    if (place) unit.FixPosInfo(*place);
    unit.ChangeFightState();
  });
  unit_.isLockState = false;
  partner->isLockState = false;
  battle.RemoveFootman(unit_);
  battle.RemoveFootman(*partner);
}

/// Null when the tables have no row for the merged unit.
std::shared_ptr<FightUnitInfo> RoleStateHT::CreateMergedRecord() const {
  const FightUnitInfo& own = *unit_.unitInfo;
  const FightUnit& partner = *order_.partner;
  // The side, unit type and level come from the leader, the map index from the partner.
  auto merged =
      FightUnitInfo::CreateLocalUnit(unit_.groupType, BattleManager::Instance()->BattleNode, order_.newId,
                                     partner.unitInfo->mapIndex, own.fightUnitTypeEnum, own.level);
  if (merged) merged->TakeWalkablePose(partner.GetNode());
  return merged;
}
