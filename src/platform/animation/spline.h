#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace platform {

/// A Catmull-Rom path through points. It is closed when the first and the last of three or more coincide.
class Spline {
 public:
  /// Throws std::invalid_argument without a point.
  explicit Spline(const std::vector<Vec3>& points) { SetPoints(points); }
  /// Another path in the same memory.
  void SetPoints(std::span<const Vec3> points);

  /// For 0..1 (clamped), each stretch between two points taking an equal share.
  Vec3 PointAt(float share) const;

 private:
  /// The points, with one more at each end that sets the direction there.
  std::vector<Vec3> controls_;
};

}  // namespace platform
