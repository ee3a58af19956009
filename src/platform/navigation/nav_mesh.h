#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/nav_bake.h"
#include "platform/physics/solid_set.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

/// Baked ground. The points it answers with lie on the ground that it was baked from.
class NavMesh {
 public:
  struct Place {
    uint32_t polygon;
    Vec3 point;
  };

  /// Null when the pieces leave nothing to walk on.
  static std::unique_ptr<NavMesh> Bake(const std::vector<GroundPiece>& pieces);
  ~NavMesh();

  /// The nearest place that is at most `range` away along each axis.
  std::optional<Place> Locate(Vec3 point, float range, AreaMask areas) const;
  /// Appends the corners after `from`, the end included. False when the path only gets near `to`.
  bool FindPath(const Place& from, const Place& to, AreaMask areas, std::vector<Vec3>& corners) const;
  /// Where a short step ends when it slides along the edge of the mesh.
  Vec3 Slide(Vec3 from, Vec3 to, AreaMask areas) const;
  /// The point at the height of the ground just above or below it; itself when there is none.
  Vec3 OnGround(Vec3 point) const;

 private:
  NavMesh();
  std::optional<Place> Nearest(Vec3 point, Vec3 range, AreaMask areas) const;
  bool IsInSight(const Place& from, const Place& to, AreaMask areas) const;

  std::vector<unsigned char> data_;
  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
  SolidSet ground_;
};

}  // namespace platform
