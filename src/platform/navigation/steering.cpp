#include "platform/navigation/steering.h"

#include <cmath>

namespace platform {
namespace {

/// How far a walker goes without getting anywhere before it squeezes through.
constexpr float kPatience = 8;
/// Less than this is jitter, not progress.
constexpr float kLeastGain = 0.05f;
/// A walker keeps to its side unless the other takes less than this share of the turn.
constexpr float kSideChangeShare = 0.3f;

}  // namespace

Steering::Steering() { arcs_.reserve(16); }

void Steering::Reset() {
  side_ = setback_ = wasted_ = 0;
  sideIsFixed_ = squeezing_ = false;
}

void Steering::TryOtherSide() {
  side_ = -side_;
  sideIsFixed_ = true;
}

float Steering::Turn(Vec2 place, Vec2 heading, const std::vector<Hindrance>& hindrances) {
  arcs_.clear();
  for (const Hindrance& hindrance : hindrances) {
    const Vec2 offset = hindrance.center - place;
    const float distance = glm::length(offset);
    if (distance == 0) continue;
    arcs_.push_back({std::atan2(heading.x * offset.y - heading.y * offset.x, glm::dot(heading, offset)),
                     std::asin(Clamp01(hindrance.radius / distance))});
  }

  const float left = ClearingTurn(1), right = ClearingTurn(-1);
  if (left == 0) {
    side_ = 0;
    sideIsFixed_ = squeezing_ = false;
    return 0;
  }
  const bool enclosed = left + right >= 2 * kPi;
  squeezing_ = squeezing_ || enclosed || wasted_ > kPatience;
  if (squeezing_) return 0;

  // A tie goes right, so that two who meet head-on pass each other.
  const float bias = side_ == 0 ? 1 : (side_ > 0 ? 1 / kSideChangeShare : kSideChangeShare);
  if (!sideIsFixed_) side_ = left < right * bias ? 1 : -1;
  return side_ > 0 ? left : -right;
}

float Steering::ClearingTurn(float side) const {
  float turn = 0;
  for (bool widened = true; widened;) {
    widened = false;
    for (const Arc& arc : arcs_) {
      float middle = side * arc.middle;
      if (middle + arc.halfWidth <= 0) middle += 2 * kPi;
      if (turn > middle - arc.halfWidth && turn < middle + arc.halfWidth) {
        turn = middle + arc.halfWidth;
        widened = true;
      }
    }
  }
  return turn;
}

void Steering::CountStep(float length, float gained) {
  setback_ -= gained;
  wasted_ += length;
  if (setback_ < -kLeastGain) setback_ = wasted_ = 0;
}

}  // namespace platform
