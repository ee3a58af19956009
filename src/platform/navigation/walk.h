#pragma once

#include <vector>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/steering.h"

namespace platform {

/// One agent's path and its progress along it. Distances are measured as seen from above.
class Walk {
 public:
  Walk();

  void Aim(Vec3 from, Vec3 destination, AreaMask areas);
  void Abandon();
  /// Plans again when the walker is not where it was left, or the ground has changed.
  void CatchUp(Vec3 position);
  /// Walks that far at most. Answers the distance that is left over on reaching a corner.
  float Step(float length, const std::vector<Hindrance>& hindrances);

  PathStatus Status() const { return status_; }
  bool IsUnderWay() const { return !corners_.empty(); }
  Vec3 Position() const { return position_; }
  float RemainingFrom(Vec3 position) const;
  /// Only while under way.
  Vec3 NextCorner() const { return corners_.front(); }
  Vec3 End() const { return corners_.back(); }

 private:
  void Plan();
  void Swerve(Vec2 heading, float turn, float length, const std::vector<Hindrance>& hindrances);

  Vec3 position_;
  Vec3 destination_;
  AreaMask areas_ = kAllAreas;
  std::vector<Vec3> corners_;
  PathStatus status_ = PathStatus::Invalid;
  uint32_t groundVersion_ = 0;
  Steering steering_;
};

}  // namespace platform
