/*
 * Flies its node to a fixed point along a curve. Each step faces the aim and then turns away by a
 * share of the starting angles that shrinks with the distance left. The start has to come first,
 * since steps do nothing until it has set the aim and distance.
 */
#include "battle/presentation/effects/pao_wu_xian.h"

#include <algorithm>

#include "battle/presentation/effects/flying_object.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"

void PaoWuXian::StartPlay(Vec3 point, float speed) {
  targetPos_ = point;
  speed_ = speed;
  distanceToTarget_ = glm::distance(GetNode().Position(), point);
  isMove_ = true;
  if (Random) {
    Angle = static_cast<float>(platform::Random().Range(0, -45));
    AngleY = static_cast<float>(platform::Random().Range(-45, 45));
  } else {
    Angle = std::clamp(Angle, -45.f, 45.f);
    AngleY = std::clamp(AngleY, -80.f, 80.f);
  }
}

bool PaoWuXian::OnUpdate(float deltaTime) {
  if (!isMove_) return false;
  Node& node = GetNode();
  const float distance = glm::distance(node.Position(), targetPos_);
  // Starting 20 units away with a pitch of -45, the turn at 10 units is 0.5 * -45 = -22.5 degrees.
  // The comparison also avoids a division by zero when the start is on the aim.
  const float bend = distance < distanceToTarget_ ? distance / distanceToTarget_ : 1;
  node.LookAt(targetPos_);
  node.Rotate({bend * Angle, bend * AngleY, 0});

  isMove_ = distance >= FlyingObject::kArrivalDistance;
  if (isMove_) node.Translate(platform::kForward * std::min(speed_ * deltaTime, distance));
  return !isMove_;
}

void PaoWuXian::DeclareFields(Fields& fields) { fields("Random", Random)("Angle", Angle)("AngleY", AngleY); }
