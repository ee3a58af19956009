/*
 * Narrows ray and sweep queries to the solids whose boxes they meet. Index drops solids without a
 * finite box, and IndexRange then halves the array again and again, appending each parent branch
 * ahead of its halves. Search walks those branches front to back, with a box test and a solid test
 * from Cast or Touches. Branches name solids by position, so a change to solids_ needs a new
 * Index.
 */
#include "platform/physics/solid_set.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {
namespace {

/// Bounding boxes are tested this much too wide, so that rounding never hides a solid.
constexpr float kSlack = 1e-3f;

// Narrows the stretch of the ray from entry to exit by each axis in turn. Entry starts at 0, so a
// box wholly behind the origin leaves exit below it.
bool Crosses(const Bounds& bounds, const Ray& ray, float margin, float maxDistance) {
  float entry = 0, exit = maxDistance;
  for (int i = 0; i < 3; ++i) {
    const float low = bounds.min[i] - margin - ray.origin[i], high = bounds.max[i] + margin - ray.origin[i];
    // Dividing 0 by 0 would give NaN; such a ray stays between these two planes or never gets
    // there.
    if (ray.direction[i] == 0) {
      if (low > 0 || high < 0) return false;
      continue;
    }
    const float atLow = low / ray.direction[i], atHigh = high / ray.direction[i];
    entry = std::max(entry, std::min(atLow, atHigh));
    exit = std::min(exit, std::max(atLow, atHigh));
  }
  return entry <= exit;
}

bool Overlap(const Bounds& a, const Bounds& b) {
  const Vec3 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  return std::min({shared.x, shared.y, shared.z}) >= -kSlack;
}

bool IsFinite(const Solid& solid) {
  const Vec3 size = solid.WorldBounds().Size();
  return std::isfinite(size.x + size.y + size.z);
}

}  // namespace

void SolidSet::Index() {
  std::erase_if(solids_, [](const Solid& solid) { return !IsFinite(solid); });
  branches_.clear();
  if (!solids_.empty()) IndexRange(0, solids_.size());
}

void SolidSet::IndexRange(size_t first, size_t count) {
  const std::span<Solid> range = std::span(solids_).subspan(first, count);
  Bounds bounds = range.front().WorldBounds();
  for (const Solid& solid : range.subspan(1)) {
    const Bounds own = solid.WorldBounds();
    bounds.Include(own.min);
    bounds.Include(own.max);
  }
  branches_.push_back({bounds, first, count});
  if (count == 1) return;

  const Vec3 size = bounds.Size();
  const int axis = size.x >= std::max(size.y, size.z) ? 0 : (size.y >= size.z ? 1 : 2);
  const size_t half = count / 2;
  // This reorders solids_ itself, so Items need not keep the order of filling.
  std::ranges::nth_element(range, range.begin() + static_cast<ptrdiff_t>(half), {},
                           [axis](const Solid& solid) { return solid.WorldBounds().min[axis]; });
  IndexRange(first, half);
  IndexRange(first + half, count - half);
}

template <class Enters, class Visit>
bool SolidSet::Search(const Enters& enters, const Visit& visit) const {
  for (size_t i = 0; i < branches_.size();) {
    const Branch& branch = branches_[i];
    const bool entered = enters(branch.bounds);
    if (entered && branch.count == 1 && visit(solids_[branch.first])) return true;
    // A refused branch is skipped with all below it. With 5 solids the left half holds 2, so
    // refusing it at index 1 jumps 3 entries, to the right half at 4.
    i += entered ? 1 : 2 * branch.count - 1;
  }
  return false;
}

std::optional<Bounds> SolidSet::WorldBounds() const {
  if (branches_.empty()) return std::nullopt;
  return branches_.front().bounds;
}

std::optional<SurfaceHit> SolidSet::Cast(const Ray& ray, float sphereRadius, float maxDistance) const {
  std::optional<SurfaceHit> nearest;
  Search([&](const Bounds& bounds) { return Crosses(bounds, ray, sphereRadius + kSlack, maxDistance); },
         [&](const Solid& solid) {
           if (const auto hit = solid.Cast(ray, sphereRadius, maxDistance)) {
             nearest = hit;
             // Shortens the reach of all later tests, so boxes beyond this hit are passed over.
             maxDistance = hit->distance;
           }
           return false;
         });
  return nearest;
}

bool SolidSet::Touches(const Solid& solid, Vec3 sweep) const {
  Bounds swept = solid.WorldBounds();
  swept = {glm::min(swept.min, swept.min + sweep), glm::max(swept.max, swept.max + sweep)};
  return Search([&](const Bounds& bounds) { return Overlap(bounds, swept); },
                [&](const Solid& own) { return solid.Touches(own, sweep); });
}

}  // namespace platform
