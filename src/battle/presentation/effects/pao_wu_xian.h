#pragma once

#include "foundation/engine_types.h"

/// On the top node of a projectile's effect: flies it in a curve that straightens as the aim comes near.
class PaoWuXian final : public Component {
 public:
  /// With `Random`, draws the pitch and then the yaw.
  void StartPlay(Vec3 point, float speed);
  /// One step of the curve. True for the step that arrives.
  bool OnUpdate(float deltaTime);

  void DeclareFields(Fields& fields) override;

  bool Random = true;
  float Angle = 0;   ///< The pitch at the start, in degrees; negative rises.
  float AngleY = 0;  ///< The yaw at the start.

 private:
  Vec3 targetPos_;
  float speed_ = 0;
  float distanceToTarget_ = 0;
  bool isMove_ = false;
};
