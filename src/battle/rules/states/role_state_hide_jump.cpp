/*
 * Brings a hidden unit into the battle. Enter works out the delay, StartJump schedules the
 * appearance through the grass animation or the battle's timer, DoAnim moves the unit by way of
 * one intermediate point to its landing, and JumpComplete adds it to its side. The landing goes
 * through FightUnit::JumpEnd, which reaches JumpComplete only while this state is the current one.
 */
#include "battle/rules/states/role_state_hide_jump.h"

#include "battle/flow/battle_group.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/shake_grass_anim.h"
#include "battle/flow/state_manager.h"
#include "battle/flow/state_sub_hide_jump.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/config_error.h"
#include "config/map/map_conf.h"
#include "foundation/debugger.h"
#include "foundation/delay_to_invoke.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene.h"

void RoleStateHideJump::Enter(RoleStateType, const RoleStateData& data) {
  // std::get throws for any other kind of data, so this state has to be entered with a JumpOrder.
  const JumpOrder& order = std::get<JumpOrder>(data);
  subHideJump_ = order.subHideJump;
  jump_ = unit_.unitInfo->JumpInfo;
  StartJump(jump_ ? TakeDelay(order.index) : 0);
}

/// The delays of a round add up, so that its units appear one after another.
float RoleStateHideJump::TakeDelay(int32_t index) const {
  if (index > 0) return jump_->hideJumpNodeInfo->Get_Random_delaytime();
  // The first unit of a round clears the running total and does not wait, so delays of an earlier
  // round are not carried on.
  jump_->hideJumpNodeInfo->SetTotal_delay(0);
  return 0;
}

void RoleStateHideJump::StartJump(float delay) {
  unit_.UpdateAgentSpeed();
  const auto appear = [weak = weak_from_this(), unit = Handle<FightUnit>(unit_)] {
    const auto self = weak.lock();
    // The callback runs later, and a living state object does not prove that the unit behind its
    // reference still exists, so both are tested.
    if (!self || !unit) return Debugger::LogError("跳的过程出现了意外！");
    self->DoAnim();
  };
  const Handle<Node> hidingPlace = jump_ ? platform::Scenes::FindNode(jump_->s_info.anim_path) : nullptr;
  if (const auto grass = hidingPlace ? hidingPlace->Get<ShakeGrassAnim>() : nullptr) {
    grass->PalyAnim(appear, delay);
  } else {
    BattleManager::Instance()->delayTo->DelayToInvokeNoGcDo(appear, delay);
  }
}

void RoleStateHideJump::DoAnim() {
  unit_.ShowHide(true);
  const std::optional<Vec3> landing = DrawLandingPoint();
  if (!landing) return unit_.JumpEnd();

  Node& node = unit_.GetNode();
  // Aiming at the unit's own height turns it about the vertical axis only, without a tilt towards
  // the landing point.
  node.LookAt({landing->x, node.Position().y, landing->z});
  unit_.PlayAnimator(jump_->s_info.state);
  const Vec3 first = PrepareFirstPoint(*landing);
  const auto land = [unit = Handle<FightUnit>(unit_)] { unit->JumpEnd(); };
  platform::Tweens::MoveAlong(node, {first, *landing},
                              {.time = 0, .speed = jump_->s_info.Get_Random_Speed(), .onComplete = land});
}

std::optional<Vec3> RoleStateHideJump::DrawLandingPoint() const {
  if (!jump_) return std::nullopt;
  try {
    return jump_->hideJumpNodeInfo->Get_Random_Point_By_Index(jump_->s_info.fanwei_index);
  } catch (const ConfigError& error) {
    Debugger::LogError(error.what());
    return std::nullopt;
  }
}

/// A unit that falls is put above its landing point; one of an unknown kind runs in.
Vec3 RoleStateHideJump::PrepareFirstPoint(Vec3 landing) {
  Node& node = unit_.GetNode();
  const Vec3 here = node.Position();
  const StartInfo& start = jump_->s_info;
  switch (start.enterSceneType) {
    case EnterSceneType::跳入:
      // The top of the arc lies off the straight line: a jump from x 0, z 0 to x 10, z 10 passes x
      // 4, z 6, at a random height above the landing point.
      return {platform::Lerp(here.x, landing.x, 0.4f), landing.y + start.Get_Random_Hight(),
              platform::Lerp(here.z, landing.z, 0.6f)};
    case EnterSceneType::坠落:
      // The random height is drawn once, and the position read back serves as the first point, so
      // the path leads straight down from where the unit now is.
      node.SetPosition(landing + platform::kUp * start.Get_Random_Hight());
      return node.Position();
    default: return here;
  }
}

void RoleStateHideJump::JumpComplete() {
  BattleManager& battle = *BattleManager::Instance();
  // Before it is on the roster, or it would get the bonuses of its own halos twice.
  if (StateManager::Instance().InFightState()) battle.AddUnitToOtherHolaSkill(unit_);
  battle.GetGroup(unit_.groupType).AddJumpToFootman(unit_);
  // Taken out before the call, so a second landing, even one nested in JumpEnd, finds null and
  // does not report again.
  if (const auto releaser = std::exchange(subHideJump_, nullptr)) releaser->JumpEnd(unit_);
  FaceLikeTheDefenders();
  if (!StateManager::Instance().InFightState()) return unit_.ChangeIdleState();
  unit_.ChangeFightState();
  battle.GetGroup(GroupType::ATTACKER).JumpChangePlayerToBattle();
}

void RoleStateHideJump::FaceLikeTheDefenders() {
  const BattleManager& battle = *BattleManager::Instance();
  const std::vector<PosInfo> points =
      battle.mapConf->GetCurrentSpawnNodeList(GroupType::DEFENCER, battle.MapNode());
  if (!points.empty()) points.front().SetPosEulerAngles(unit_.GetNode());
}
