#pragma once

#include <functional>
#include <string>

#include "foundation/engine_types.h"

class FightUnit;
class PaoWuXian;

/// A projectile, on an effect shell. It either follows its aim and hits once on arrival, or flies straight
/// ahead and strikes every unit of a side that it touches. Its timeline pushes the time in.
class FlyingObject final : public Component {
 public:
  /// Seconds that a straight flight lasts.
  static constexpr float DESTROY_TIME = 3;
  /// A flight ends this close to its aim.
  static constexpr float kArrivalDistance = 0.5f;

  /// Follows a node, or flies to a point. The arrival is a hit only while `unit` lives.
  void SetAttackTarget(Node& node, Handle<FightUnit> unit);
  void SetAttackTarget(Vec3 point, Handle<FightUnit> unit);
  /// Flies straight through the point, at the point's height, and strikes the units with that tag.
  void SetAttackTarget(Vec3 point, std::string tag);
  /// Flies to a point, where it always hits.
  void SetAttackTargetForCountry(Vec3 point);

  void OnUpdate(float deltaTime);
  /// A trigger of the effect has touched the collider on that node.
  void TriggerEnter(const Node& other);
  /// Hands a following flight over to the curve of the loaded effect.
  void UpdatePWX();
  void DestroyEffect();
  /// Spent: it neither moves nor hits any more.
  bool isDestroy() const { return isDestroy_; }

  /// Gets the unit that was aimed at or struck.
  std::function<void(Handle<FightUnit>)> hurtCallBack;
  float speed = 10;  ///< Units per second.

 private:
  void InitData(Vec3 point);
  void Follow(float deltaTime);
  void FlyStraight(float deltaTime);
  void ExeHurtCallBack();

  Handle<Node> target_;
  Handle<FightUnit> targetUnit_;
  Handle<PaoWuXian> pwx_;
  std::string targetTag_;
  Vec3 targetPos_;
  float lastDistance_ = 0;
  float createTime_ = 0;
  bool isFollow_ = false;
  bool isHurt_ = false;
  bool isDestroy_ = false;
};

/// Beside a trigger collider of a projectile's effect: passes its contacts to the projectile above it.
class FlyingObjectTrigger final : public Component {
 public:
  bool OnMessage(const platform::Message& message) override;
};
