/*
 * Plays the death of a unit and destroys it when its time is up. Enter chooses between dying on
 * the spot and flying off, and leaves the choice and the duration in normalType_ and animTime_.
 * FixedUpdate then counts the time and moves a flying unit, whose direction comes from its killer
 * and changes at the edges of the screen.
 */
#include "battle/rules/states/role_state_death.h"

#include "battle/flow/battle_manager.h"
#include "battle/rules/unit/fight_unit.h"
#include "foundation/my_tools.h"
#include "platform/animation/animator.h"
#include "platform/core/per_run.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"

namespace {

constexpr int32_t kFlightChance = 50;
constexpr float kFlightSeconds = 1;
constexpr float kSecondsWithoutClip = 1;

Vec3 HalfScreen() {
  return {static_cast<float>(platform::Screen::Width() / 2),
          static_cast<float>(platform::Screen::Height() / 2), 0};
}

/// Taken once, so it keeps its value when the screen changes its size.
struct ScreenCenter {
  Vec3 point = HalfScreen();
};

}  // namespace

void RoleStateDeath::Enter(RoleStateType, const RoleStateData& data) {
  // An earlier state may have left the animator slowed or stopped, and the death clip should run
  // at normal speed.
  if (unit_.animator) unit_.animator->SetSpeed(1);
  time_ = 0;
  // Only defenders that are not bosses leave a coin and may fly off; every other unit dies on the
  // spot.
  if (unit_.groupType == GroupType::DEFENCER && !unit_.unitInfo->isBoss()) {
    BattleManager::Instance()->CreateCoin(unit_.GetNode().Position());
    if (MyTools::ClacPercentRate(kFlightChance)) return RunAwayDied(data);
  }
  NormalDied();
}

void RoleStateDeath::RunAwayDied(const RoleStateData& data) {
  if (const auto* cause = std::get_if<DeathCause>(&data)) {
    killer_ = cause->killer;
    // Zero angles make the flight start along the killer's own forward direction.
    eulerAngles_ = {};
  }
  unit_.PlayAnimator(UnitStateEnum::death02);
  animTime_ = kFlightSeconds;
  normalType_ = false;
}

void RoleStateDeath::NormalDied() {
  unit_.PlayAnimator(UnitStateEnum::death01);
  const auto clip = unit_.animatorClipLenth.find(UnitStateEnum::death01);
  // The state lasts as long as the clip, or one second when no length is recorded.
  animTime_ = clip != unit_.animatorClipLenth.end() ? clip->second : kSecondsWithoutClip;
  normalType_ = true;
}

void RoleStateDeath::FixedUpdate(float deltaTime) {
  // Updates that still arrive after DestroyUnit must not move or destroy the unit again.
  if (unit_.isDestroy) return;
  time_ += deltaTime;
  if (!normalType_) UnitTranslate();
  // The time has to be exceeded: with steps of 0.25, a flight of one second reaches 1 at the
  // fourth step and ends at the fifth.
  if (time_ > animTime_) unit_.DestroyUnit();
}

void RoleStateDeath::UnitTranslate() {
  Node& node = unit_.GetNode();
  // Without a killer there is no facing to follow, so the unit simply moves against kForward.
  if (!killer_) return node.Translate(-platform::kForward);
  const Vec3 step = killer_->TransformDirection(platform::FromEuler(eulerAngles_) * platform::kForward);
  node.SetPosition(node.Position() + step);
  TurnAtScreenEdge();
}

void RoleStateDeath::TurnAtScreenEdge() {
  const Handle<platform::Camera> camera = BattleManager::Instance()->mainCamera;
  if (!camera) return;
  // Places are measured from the centre: with a half width of 500, a point at x 100 becomes -400
  // and is still inside.
  const Vec3 place =
      camera->WorldToScreenPoint(unit_.GetNode().Position()) - platform::PerRun<ScreenCenter>().point;
  const Vec3 edge = HalfScreen();
  const Vec3 facing = killer_->EulerAngles();
  // The left edge takes precedence, so a unit past both the left and the top edge takes the second
  // branch.
  const bool pastLeft = place.x < -edge.x;
  if (!pastLeft && (place.x > edge.x || place.y > edge.y)) {
    // The new angles come from the killer's facing, not from the present angles, so a unit that
    // stays outside does not flip at each step. A facing of 30 gives 150 here and -30 in the other
    // branch.
    eulerAngles_ = {facing.x, 180 - facing.y, facing.z};
  } else if (pastLeft || place.y < -edge.y) {
    eulerAngles_ = {facing.x, -facing.y, facing.z};
  }
}
