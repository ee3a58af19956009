/*
 * Answers walking questions with two structures made from the same pieces: a Detour mesh that
 * knows what connects, and a set of solids that gives the exact height. Locate yields the Places
 * that FindPath runs between, while Slide moves a point along the mesh without a path. Detour's
 * points may lie somewhat off the real ground, so OnGround corrects their height before they are
 * handed out.
 */
#include "platform/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// When a search runs out of nodes, Detour settles for a path to the nearest polygon it has
// reached.
constexpr int kSearchNodes = 4096;
constexpr int kLongestCorridor = 1024;
/// How far the mesh, or a walker after one step, may be above or below the ground.
constexpr float kHeightRange = 1;

using Corridor = std::array<dtPolyRef, kLongestCorridor>;

dtQueryFilter FilterFor(AreaMask areas) {
  dtQueryFilter filter;
  // A polygon passes when it shares at least one bit with the mask. The cast keeps the low 16
  // bits, so kAllAreas (-1) becomes 0xFFFF and lets in any flagged polygon.
  filter.setIncludeFlags(static_cast<unsigned short>(areas));
  return filter;
}

}  // namespace

NavMesh::NavMesh() : mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()) {}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Bake(const std::vector<GroundPiece>& pieces) {
  std::unique_ptr<NavMesh> baked(new NavMesh());
  // With flags of 0 the mesh refers to these bytes without owning them, so they have to live in
  // data_ as long as the mesh does.
  std::vector<unsigned char>& data = baked->data_ = BakeNavMesh(pieces);
  if (data.empty() || dtStatusFailed(baked->mesh_->init(data.data(), static_cast<int>(data.size()), 0)) ||
      dtStatusFailed(baked->query_->init(baked->mesh_.get(), kSearchNodes))) {
    return nullptr;
  }
  baked->ground_.Rebuild([&](std::vector<Solid>& solids) {
    for (const GroundPiece& piece : pieces) {
      // Walls shape the mesh but stay out of the height set, or OnGround could lift a point onto
      // the top of one.
      if (piece.areas != 0) solids.push_back(piece.solid);
    }
  });
  return baked;
}

std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point, Vec3 range, AreaMask areas) const {
  const dtQueryFilter filter = FilterFor(areas);
  Place place{};
  query_->findNearestPoly(&point.x, &range.x, &filter, &place.polygon, &place.point.x);
  return place.polygon != 0 ? std::optional(place) : std::nullopt;
}

std::optional<NavMesh::Place> NavMesh::Locate(Vec3 point, float range, AreaMask areas) const {
  constexpr float kWidestRange = 1e5f;
  if (!std::isfinite(point.x + point.y + point.z) || !(range >= 0)) return std::nullopt;

  // Most points are on the mesh, and a narrow search finds them much faster.
  std::optional<Place> place = Nearest(point, {0, kHeightRange, 0}, areas);
  // Exact comparison is meant: a point over the mesh comes back with its x and z untouched, and
  // any change means that it was beside it.
  if (!place || place->point.x != point.x || place->point.z != point.z) {
    place = Nearest(point, Vec3(std::min(range, kWidestRange)) + kUp * kHeightRange, areas);
  }
  if (place) place->point = OnGround(place->point);
  return place;
}

bool NavMesh::IsInSight(const Place& from, const Place& to, AreaMask areas) const {
  if (from.polygon == to.polygon) return true;
  const dtQueryFilter filter = FilterFor(areas);
  Corridor crossed;
  int count = 0;
  float share = 0;
  Vec3 wallNormal;
  query_->raycast(from.polygon, &from.point.x, &to.point.x, &filter, &share, &wallNormal.x, crossed.data(),
                  &count, kLongestCorridor);
  // The ray ignores height and could end on another floor below or above, so the last polygon
  // crossed has to be the target's own.
  return count > 0 && crossed[count - 1] == to.polygon;
}

bool NavMesh::FindPath(const Place& from, const Place& to, AreaMask areas, std::vector<Vec3>& corners) const {
  // The search measures between the middles of edges, and so may bend a path that could be straight.
  if (IsInSight(from, to, areas)) {
    corners.push_back(to.point);
    return true;
  }

  const dtQueryFilter filter = FilterFor(areas);
  Corridor corridor;
  int length = 0;
  query_->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, corridor.data(), &length,
                   kLongestCorridor);
  if (length == 0) return false;

  std::array<float, 3 * kLongestCorridor> found;
  int count = 0;
  query_->findStraightPath(&from.point.x, &to.point.x, corridor.data(), length, found.data(), nullptr,
                           nullptr, &count, kLongestCorridor);
  // Entry 0 is the start itself, which callers do not want as a corner.
  for (int i = 1; i < count; ++i)
    corners.push_back(OnGround({found[3 * i], found[3 * i + 1], found[3 * i + 2]}));
  // For an unreachable end the corridor leads to the closest polygon instead, which shows in its
  // last entry.
  return corridor[length - 1] == to.polygon;
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 to, AreaMask areas) const {
  const std::optional<Place> start = Nearest(from, Vec3(kHeightRange), areas);
  if (!start) return from;
  const dtQueryFilter filter = FilterFor(areas);
  std::array<dtPolyRef, 16> crossed;
  int count = 0;
  Vec3 end = from;
  query_->moveAlongSurface(start->polygon, &start->point.x, &to.x, &filter, &end.x, crossed.data(), &count,
                           crossed.size());
  return OnGround({end.x, from.y, end.z});
}

Vec3 NavMesh::OnGround(Vec3 point) const {
  // Cast from a whole height, so that level ground gives the same number wherever the point was.
  const float top = std::ceil(point.y + kHeightRange / 2);
  // For a height of 2.3, top is 3 and the ray is 1.7 long, so it reaches down to 1.3; a hit at
  // distance 1 puts the point at 2.
  const auto hit = ground_.Cast({{point.x, top, point.z}, -kUp}, 0, top - point.y + kHeightRange);
  return {point.x, hit ? top - hit->distance : point.y, point.z};
}

}  // namespace platform
