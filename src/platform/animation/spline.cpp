/*
 * Turns points into control values and evaluates a cubic between neighbours, so that the path
 * passes through the given points. SetPoints pads the list once, and PointAt relies on that
 * padding to read four controls for any stretch.
 */
#include "platform/animation/spline.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/numbers.h"

namespace platform {

void Spline::SetPoints(std::span<const Vec3> points) {
  if (points.empty()) throw std::invalid_argument("a spline needs a point");
  controls_.assign(points.begin(), points.end());
  if (controls_.size() == 1) controls_.push_back(controls_.front());

  const Vec3 first = controls_.front(), second = controls_[1];
  const Vec3 last = controls_.back(), lastButOne = controls_[controls_.size() - 2];
  const bool closed = first == last;
  // For open points 0 and 10 the extra ends are -10 and 20; for a loop A, B, C, A they are C and
  // B.
  controls_.insert(controls_.begin(), closed ? lastButOne : first - (second - first));
  controls_.push_back(closed ? second : last + (last - lastButOne));
}

Vec3 Spline::PointAt(float share) const {
  const int stretches = static_cast<int>(controls_.size()) - 3;
  if (share >= 1) return controls_[stretches + 1];
  const float place = Clamp01(share) * static_cast<float>(stretches);
  // A share just below 1 can round up to the full count, and stretch + 3 would then pass the end.
  const int stretch = std::min(FloorToInt(place), stretches - 1);
  const float t = place - static_cast<float>(stretch);

  const Vec3 a = controls_[stretch], b = controls_[stretch + 1];
  const Vec3 c = controls_[stretch + 2], d = controls_[stretch + 3];
  const Vec3 cubic = 3.f * (b - c) + d - a, square = 2.f * a - 5.f * b + 4.f * c - d;
  return b + 0.5f * t * (c - a + t * (square + t * cubic));
}

}  // namespace platform
