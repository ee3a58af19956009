/*
 * Moves a projectile by the time pushed into it and reports its hits through one callback. The
 * aiming call picks the mode: a following flight ends in a single hit on arrival, while a straight
 * one strikes through trigger contacts until its time is up. A curve found in the loaded effect
 * replaces the following motion but shares its arrival. Once the projectile is spent, updates and
 * contacts are ignored until it is aimed again.
 */
#include "battle/presentation/effects/flying_object.h"

#include "battle/presentation/effects/pao_wu_xian.h"
#include "battle/rules/unit/fight_unit.h"
#include "foundation/my_tools.h"
#include "platform/physics/collider.h"

namespace {

/// A point this near gives no direction to face.
constexpr float kSamePlace = 0.001f;

}  // namespace

void FlyingObject::SetAttackTarget(Node& node, Handle<FightUnit> unit) {
  target_ = node;
  SetAttackTarget(node.Position(), unit);
}

void FlyingObject::SetAttackTarget(Vec3 point, Handle<FightUnit> unit) {
  isFollow_ = true;
  targetUnit_ = unit;
  // With no unit, or a dead one, the projectile still flies to the point but ends there without a
  // hit.
  isHurt_ = unit && !unit->isDied;
  InitData(point);
}

void FlyingObject::SetAttackTarget(Vec3 point, std::string tag) {
  isFollow_ = false;
  targetTag_ = std::move(tag);
  const Vec3 start = GetNode().Position();
  // Taking the aim's height before turning keeps the flight level; otherwise it would climb or
  // dive towards the point.
  GetNode().SetPosition({start.x, point.y, start.z});
  InitData(point);
}

void FlyingObject::SetAttackTargetForCountry(Vec3 point) {
  isFollow_ = true;
  isHurt_ = true;
  InitData(point);
}

void FlyingObject::InitData(Vec3 point) {
  isDestroy_ = false;
  targetPos_ = point;
  lastDistance_ = glm::distance(GetNode().Position(), point);
  if (lastDistance_ > kSamePlace) GetNode().LookAt(point);
}

void FlyingObject::OnUpdate(float deltaTime) {
  if (isDestroy_) return;
  const bool aimsAtUnit = targetUnit_ != nullptr;
  if (aimsAtUnit && (!targetUnit_ || targetUnit_->isDied)) isHurt_ = false;

  if (pwx_) {
    if (pwx_->OnUpdate(deltaTime)) ExeHurtCallBack();
  } else if (isFollow_) {
    Follow(deltaTime);
  } else {
    FlyStraight(deltaTime);
  }
}

void FlyingObject::Follow(float deltaTime) {
  // Once the unit has died the aim is no longer refreshed, so the projectile flies on to the last
  // place it knew.
  if (target_ && isHurt_) targetPos_ = target_->Position();
  const Vec3 from = GetNode().Position();
  GetNode().SetPosition(from + platform::Normalized(targetPos_ - from) * deltaTime * speed);

  const float distance = glm::distance(GetNode().Position(), targetPos_);
  // A long step can jump over the arrival radius: from 1 unit away, a step of 3 ends 2 units
  // beyond the aim, and 2 > 1 counts as arrival.
  const bool hasPassed = distance > lastDistance_;
  lastDistance_ = distance;
  if (distance < kArrivalDistance || hasPassed) ExeHurtCallBack();
}

void FlyingObject::FlyStraight(float deltaTime) {
  createTime_ += deltaTime;
  GetNode().Translate(platform::kForward * speed * deltaTime);
  if (createTime_ >= DESTROY_TIME) isDestroy_ = true;
}

void FlyingObject::ExeHurtCallBack() {
  isDestroy_ = true;
  // The callback is taken out before it runs, so it cannot fire twice and stays valid even if it
  // destroys this projectile.
  const auto callBack = std::exchange(hurtCallBack, {});
  if (isHurt_ && callBack) callBack(targetUnit_);
}

void FlyingObject::TriggerEnter(const Node& other) {
  if (isFollow_ || isDestroy_ || other.Tag() != targetTag_) return;
  const Handle<FightUnit> unit = other.Get<FightUnit>();
  if (!unit || !unit->TriggleAble() || unit->isDied) return;
  // A copy, since the hit may destroy the projectile.
  if (const auto callBack = hurtCallBack) callBack(unit);
}

void FlyingObject::UpdatePWX() {
  if (!isFollow_) return;
  // The curve gets the aim as it is now and moves its own node; from here on the aim is not
  // refreshed.
  pwx_ = GetNode().GetInChildren<PaoWuXian>();
  if (pwx_) pwx_->StartPlay(targetPos_, speed);
}

void FlyingObject::DestroyEffect() {
  isDestroy_ = true;
  hurtCallBack = {};
  MyTools::Destroy(GetNode());
}

bool FlyingObjectTrigger::OnMessage(const platform::Message& message) {
  if (message.name != platform::kTriggerEnter) return false;
  const auto* argument = std::get_if<Handle<platform::Object>>(&message.argument);
  const Handle<platform::Collider> other = argument ? argument->As<platform::Collider>() : nullptr;
  const Handle<FlyingObject> projectile = GetNode().GetInParents<FlyingObject>();
  if (other && projectile) projectile->TriggerEnter(other->GetNode());
  return true;
}
