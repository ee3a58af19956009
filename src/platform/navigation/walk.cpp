/*
 * Moves one walker along a list of corners. Aim and CatchUp settle where it stands and plan over
 * the baked mesh; Step then uses up the front corner, going straight or, when the steering asks
 * for a turn, swerving and planning afresh. An empty list means that no walk is under way, and
 * Step needs at least one corner.
 */
#include "platform/navigation/walk.h"

#include <algorithm>
#include <cmath>

#include "platform/core/per_run.h"
#include "platform/navigation/nav_world.h"

namespace platform {
namespace {

/// How far from the ground a walker or a destination may be.
constexpr float kSearchRange = 50;
/// Less than this is rounding, such as a parent's transform leaves in a position.
constexpr float kSamePlace = 1e-3f;

}  // namespace

Walk::Walk() { corners_.reserve(16); }

void Walk::Aim(Vec3 from, Vec3 destination, AreaMask areas) {
  if (IsUnderWay() && destination == destination_ && areas == areas_) return CatchUp(from);
  // A new destination in the middle of a walk keeps the chosen side and the patience already
  // spent.
  if (!IsUnderWay()) steering_.Reset();
  position_ = from;
  destination_ = destination;
  areas_ = areas;
  Plan();
}

void Walk::Abandon() {
  corners_.clear();
  status_ = PathStatus::Invalid;
}

void Walk::CatchUp(Vec3 position) {
  if (glm::distance(position, position_) <= kSamePlace && groundVersion_ == PerRun<NavWorld>().Version())
    return;
  position_ = position;
  Plan();
}

void Walk::Plan() {
  // Clearing first means that the early returns below leave an Invalid status and no corners.
  Abandon();
  NavWorld& world = PerRun<NavWorld>();
  groundVersion_ = world.Version();
  // One infinite or NaN coordinate is enough to make the distance not finite.
  if (!std::isfinite(glm::distance(position_, destination_))) return;

  const NavMesh* mesh = world.Baked();
  if (!mesh) {
    Log::WarningOnce("there is no navigation ground, so agents walk in straight lines");
    corners_.push_back(destination_);
    status_ = PathStatus::Complete;
    return;
  }

  const auto from = mesh->Locate(position_, kSearchRange, areas_),
             to = mesh->Locate(destination_, kSearchRange, areas_);
  if (!from || !to) return;
  // A walker beside the mesh walks onto it instead of jumping there.
  if (glm::distance(Flat(from->point), Flat(position_)) > kSamePlace) {
    corners_.push_back(from->point);
  } else {
    position_.y = from->point.y;
  }
  status_ = mesh->FindPath(*from, *to, areas_, corners_) ? PathStatus::Complete : PathStatus::Partial;
}

float Walk::RemainingFrom(Vec3 position) const {
  float remaining = 0;
  for (const Vec3& corner : corners_) {
    remaining += glm::distance(Flat(position), Flat(corner));
    position = corner;
  }
  return remaining;
}

float Walk::Step(float length, const std::vector<Hindrance>& hindrances) {
  const Vec2 way = Flat(NextCorner() - position_);
  const float distance = glm::length(way);
  // With a length of 0.5 and a corner 0.3 away, the walker lands on the corner and 0.2 is left for
  // the caller to spend.
  if (distance <= length + kSamePlace) {
    position_ = NextCorner();
    corners_.erase(corners_.begin());
    steering_.CountStep(distance, distance);
    return std::max(0.f, length - distance);
  }

  const Vec2 heading = way / distance;
  if (const float turn = steering_.Turn(Flat(position_), heading, hindrances); turn != 0) {
    Swerve(heading, turn, length, hindrances);
  } else {
    position_ = Lerp(position_, NextCorner(), length / distance);
    if (const NavMesh* mesh = PerRun<NavWorld>().Baked()) position_ = mesh->OnGround(position_);
    steering_.CountStep(length, length);
  }
  return 0;
}

void Walk::Swerve(Vec2 heading, float turn, float length, const std::vector<Hindrance>& hindrances) {
  // Rotates the heading: (1, 0) with a quarter turn becomes (0, 1), which is towards positive z.
  const Vec2 direction = heading * std::cos(turn) + Vec2(-heading.y, heading.x) * std::sin(turn);
  const Vec3 before = position_;
  const float remainingBefore = RemainingFrom(before);

  position_ += Vec3(direction.x, 0, direction.y) * length;
  if (const NavMesh* mesh = PerRun<NavWorld>().Baked()) position_ = mesh->Slide(before, position_, areas_);
  const auto slidInto = [&](const Hindrance& hindrance) {
    // A walker already inside a circle, say 0.3 from the centre of one of radius 0.5, may leave it
    // but not get closer than 0.3.
    const float kept = std::min(hindrance.radius, glm::distance(Flat(before), hindrance.center));
    return glm::distance(Flat(position_), hindrance.center) < kept - kSamePlace;
  };
  if (std::ranges::any_of(hindrances, slidInto)) position_ = before;
  // Less than half the intended way means that a wall or a hindrance blocks this side. An undone
  // step counts as no way at all.
  if (glm::dot(Flat(position_ - before), direction) < length / 2) steering_.TryOtherSide();

  // The swerve has left the old line, so progress is the difference between whole paths: from 10
  // to 9.8 gains 0.2, and a detour can make it negative.
  Plan();
  steering_.CountStep(length, remainingBefore - RemainingFrom(position_));
}

}  // namespace platform
