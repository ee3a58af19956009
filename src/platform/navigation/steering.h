#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

/// A point or direction as seen from above.
inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

/// A circle that a walker's centre keeps out of.
struct Hindrance {
  Vec2 center;
  float radius;
};

/// Finds one walker's way past what stands about it: the smallest turn that clears every circle. A walker
/// that has come no nearer to its end for a while walks straight through, so no crowd holds it for ever.
class Steering {
 public:
  Steering();

  /// For a new walk.
  void Reset();
  /// The turn away from `heading`, in radians towards the left; 0 when the way is free.
  float Turn(Vec2 place, Vec2 heading, const std::vector<Hindrance>& hindrances);
  /// The chosen side has turned out to be walled off; the other holds until the way is free.
  void TryOtherSide();
  /// Tells how long a step was meant to be, and how much shorter it made the path.
  void CountStep(float length, float gained);

 private:
  /// The directions that one hindrance covers, relative to the heading.
  struct Arc {
    float middle;
    float halfWidth;
  };

  float ClearingTurn(float side) const;

  std::vector<Arc> arcs_;
  float side_ = 0;  ///< 1 left, -1 right, 0 while the way is free.
  /// How much longer the path is than it has been at its shortest, and the distance walked since then.
  float setback_ = 0;
  float wasted_ = 0;
  bool sideIsFixed_ = false;
  bool squeezing_ = false;
};

}  // namespace platform
