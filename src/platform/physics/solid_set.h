#pragma once

#include <optional>
#include <vector>

#include "platform/physics/solid.h"

namespace platform {

/// Solids in a tree of bounding boxes, so that a query looks only at those near it.
class SolidSet {
 public:
  /// Replaces the content by what `fill` appends to the vector it is given, in the memory it already has.
  template <class Fill>
  void Rebuild(const Fill& fill) {
    solids_.clear();
    fill(solids_);
    Index();
  }

  const std::vector<Solid>& Items() const { return solids_; }
  /// None for an empty set.
  std::optional<Bounds> WorldBounds() const;

  /// As for one Solid; the nearest hit.
  std::optional<SurfaceHit> Cast(const Ray& ray, float sphereRadius, float maxDistance) const;
  bool Touches(const Solid& solid, Vec3 sweep = {}) const;

 private:
  /// Stored depth first. A branch of n solids takes 2n - 1 entries, and a leaf holds one solid.
  struct Branch {
    Bounds bounds;
    size_t first;
    size_t count;
  };

  void Index();
  void IndexRange(size_t first, size_t count);
  /// Visits the solids of the branches that `enters` accepts, until `visit` answers true.
  template <class Enters, class Visit>
  bool Search(const Enters& enters, const Visit& visit) const;

  std::vector<Solid> solids_;
  std::vector<Branch> branches_;
};

}  // namespace platform
