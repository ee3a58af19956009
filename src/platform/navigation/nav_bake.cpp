/*
 * Turns solids into the bytes of a Detour navigation mesh, using Recast. BakeNavMesh finds the
 * bounds of the walkable ground and hands them to a Baker, whose stages must run in order, each
 * working on what the one before left in the members: surfaces become a height field, that becomes
 * open floors with room for a walker, those become polygons, and these are packed. If a stage
 * fails or there is no ground, the result is empty.
 */
#include "platform/navigation/nav_bake.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/numbers.h"

namespace platform {
namespace {

// The walker that the mesh is made for, in world units.
constexpr float kWalkerRadius = 0.5f;
constexpr float kWalkerHeight = 2;
constexpr float kWalkerClimb = 0.4f;
// Allows slopes up to about 45.6 degrees, whose cosine is 0.7.
constexpr float kSteepestSlopeCosine = 0.7f;

// Holds for ground up to 256 units across (1024 × 0.25); ground of 2048 units gets cells of 2.
constexpr float kFinestCell = 0.25f;
/// Wider ground gets coarser cells, which bounds the time and memory of a bake.
constexpr float kMaxCellsAcross = 1024;
constexpr float kCellHeight = 0.1f;
constexpr int kCornersPerPolygon = 6;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Round solids have no faces: they only ever stand in the way.
std::vector<Triangle> FacesOf(const Solid& solid) {
  if (const auto* triangle = std::get_if<Triangle>(&solid.core)) return {*triangle};
  std::vector<Triangle> faces;
  if (const auto* box = std::get_if<OrientedBox>(&solid.core)) {
    // The modulo lets face + 1 and face + 2 wrap round to the two other axes. Face 4 is the
    // negative side of axis 1, spanned by axes 2 and 0.
    const auto half = [&](int axis) { return box->axes[axis % 3] * box->extents[axis % 3]; };
    for (int face = 0; face < 6; ++face) {
      const Vec3 middle = box->center + (face < 3 ? half(face) : -half(face));
      const Vec3 u = half(face + 1), v = half(face + 2);
      faces.push_back({middle - u - v, middle + u - v, middle + u + v});
      faces.push_back({middle - u - v, middle + u + v, middle - u + v});
    }
  }
  return faces;
}

class Baker {
 public:
  Baker(const std::vector<GroundPiece>& pieces, const Bounds& bounds)
      : pieces_(pieces),
        bounds_(bounds),
        cell_(std::max(kFinestCell, std::max(bounds.Size().x, bounds.Size().z) / kMaxCellsAcross)) {}

  std::vector<unsigned char> Bake() {
    if (!Rasterize() || !MarkRoomToStand() || !Polygonize()) return {};
    return Pack();
  }

 private:
  // Recast counts heights in layers: the walker is 20 layers high and climbs 4.
  static int Layers(float height) { return RoundToInt(height / kCellHeight); }

  bool Rasterize() {
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds_.min.x, &bounds_.max.x, cell_, &width, &depth);
    if (width < 1 || depth < 1) return false;
    if (!rcCreateHeightfield(&context_, *heights_, width, depth, &bounds_.min.x, &bounds_.max.x, cell_,
                             kCellHeight)) {
      return false;
    }
    // Walls go last, for ground that is added under a wall would pass its area on to the wall's top.
    for (const bool walls : {false, true}) {
      for (const GroundPiece& piece : pieces_) {
        if ((piece.areas == 0) == walls) Rasterize(piece);
      }
    }
    return true;
  }

  void Rasterize(const GroundPiece& piece) {
    for (const Triangle& face : FacesOf(piece.solid)) {
      // The sign is dropped because the winding of a face does not tell up from down; FacesOf
      // winds opposite sides of a box alike.
      const bool gentle =
          std::abs(Normalized(glm::cross(face.b - face.a, face.c - face.a)).y) >= kSteepestSlopeCosine;
      // Steep faces are still rasterized, as surfaces that block but cannot be stood on. A wall's
      // areas are 0, which is the null area as well.
      const auto area = static_cast<unsigned char>(gentle ? piece.areas : RC_NULL_AREA);
      rcRasterizeTriangle(&context_, &face.a.x, &face.b.x, &face.c.x, area, *heights_);
    }
  }

  // Solids are cleared before the erosion, so that the walker's radius is kept free around them
  // too. The low spans are filtered while the height field is still the source, as the compact
  // field takes over its areas.
  bool MarkRoomToStand() {
    const int height = Layers(kWalkerHeight), climb = Layers(kWalkerClimb);
    rcFilterWalkableLowHeightSpans(&context_, height, *heights_);
    if (!rcBuildCompactHeightfield(&context_, height, climb, *heights_, *floors_)) return false;
    // A single triangle has no inside. For round solids, which gave no faces, this is the only
    // step in which they block the ground.
    for (const GroundPiece& piece : pieces_) {
      if (!std::holds_alternative<Triangle>(piece.solid.core)) ClearFloorsInside(piece.solid);
    }
    // Rounded up so that the margin is not narrower than the walker: 0.5 units are 2 cells of
    // 0.25, and also 2 cells of 0.3.
    return rcErodeWalkableArea(&context_, CeilToInt(kWalkerRadius / cell_), *floors_);
  }

  /// Only surfaces were rasterized, which leaves the ground inside a tall solid looking like a room.
  void ClearFloorsInside(const Solid& solid) {
    const Bounds around = solid.WorldBounds();
    const Vec3 low = (around.min - bounds_.min) / cell_, high = (around.max - bounds_.min) / cell_;
    // The range is clamped to the grid, since a wall may reach beyond the bounds, which come from
    // the ground alone.
    for (int z = std::max(0, FloorToInt(low.z)); z < std::min(floors_->height, CeilToInt(high.z)); ++z) {
      for (int x = std::max(0, FloorToInt(low.x)); x < std::min(floors_->width, CeilToInt(high.x)); ++x) {
        const rcCompactCell& column = floors_->cells[x + z * floors_->width];
        for (int i = column.index; i < column.index + column.count; ++i) {
          const Vec3 floor =
              bounds_.min + Vec3(x + 0.5, floors_->spans[i].y, z + 0.5) * Vec3(cell_, kCellHeight, cell_);
          const Vec3 knee = floor + kUp * kWalkerClimb;
          // Testing at climbing height keeps floors under what can be stepped over: a box 0.3 high
          // leaves the floor beneath it, one of 1 clears it. The floor on top of a solid stays,
          // because its knee point is outside. The height comparison spares the costlier distance
          // test.
          if (knee.y <= around.max.y && solid.DistanceTo(knee) <= 0) floors_->areas[i] = RC_NULL_AREA;
        }
      }
    }
  }

  bool Polygonize() {
    // At the finest cell, 16 cells are 1 square unit and 400 are 25. Smaller islands are dropped,
    // and regions below the second size are merged with neighbours where possible. An edge length
    // of 0 turns off the splitting of long edges.
    constexpr int kSmallestIslandCells = 16, kSmallestRegionCells = 400, kAnyEdgeLength = 0;
    constexpr float kOutlineErrorCells = 1.3f, kHeightSampleCells = 8;
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    // Each call needs the output of the one before, and the chain ends at the first failure.
    // Ground without an outline counts as a failure too.
    return rcBuildDistanceField(&context_, *floors_) &&
           rcBuildRegions(&context_, *floors_, 0, kSmallestIslandCells, kSmallestRegionCells) &&
           rcBuildContours(&context_, *floors_, kOutlineErrorCells, kAnyEdgeLength, *outlines) &&
           outlines->nconts > 0 && rcBuildPolyMesh(&context_, *outlines, kCornersPerPolygon, *polygons_) &&
           rcBuildPolyMeshDetail(&context_, *polygons_, *floors_, kHeightSampleCells * cell_, 2 * kCellHeight,
                                 *detail_);
  }

  std::vector<unsigned char> Pack() {
    // Detour's query filter tests polygon flags, which Recast leaves at 0, so the areas are copied
    // there to serve as a mask.
    std::copy_n(polygons_->areas, polygons_->npolys, polygons_->flags);
    dtNavMeshCreateParams params{
        .verts = polygons_->verts,
        .vertCount = polygons_->nverts,
        .polys = polygons_->polys,
        .polyFlags = polygons_->flags,
        .polyAreas = polygons_->areas,
        .polyCount = polygons_->npolys,
        .nvp = polygons_->nvp,
        .detailMeshes = detail_->meshes,
        .detailVerts = detail_->verts,
        .detailVertsCount = detail_->nverts,
        .detailTris = detail_->tris,
        .detailTriCount = detail_->ntris,
        .walkableHeight = kWalkerHeight,
        .walkableRadius = kWalkerRadius,
        .walkableClimb = kWalkerClimb,
        .cs = cell_,
        .ch = kCellHeight,
        .buildBvTree = true,
    };
    rcVcopy(params.bmin, polygons_->bmin);
    rcVcopy(params.bmax, polygons_->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // Detour allocated the buffer, so dtFree must release it, which happens after the bytes are
    // copied and also if that copy throws.
    const std::unique_ptr<void, void (*)(void*)> owner(data, dtFree);
    return {data, data + size};
  }

  // Borrowed from the caller, so the list must outlive the baker.
  const std::vector<GroundPiece>& pieces_;
  Bounds bounds_;
  float cell_;

  // False turns off Recast's logging and timers.
  rcContext context_{false};
  Owned<rcHeightfield> heights_{rcAllocHeightfield(), rcFreeHeightField};
  Owned<rcCompactHeightfield> floors_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::vector<unsigned char> BakeNavMesh(const std::vector<GroundPiece>& pieces) {
  std::optional<Bounds> bounds;
  for (const GroundPiece& piece : pieces) {
    // Walls do not widen the bounds, so one far from any ground costs no cells.
    if (piece.areas == 0) continue;
    const Bounds own = piece.solid.WorldBounds();
    if (!bounds) bounds = own;
    // Flat ground has no height of its own: at height 0 it gets bounds from -0.1 to 2, one layer
    // below and a walker's height above.
    bounds->Include(own.min - kUp * kCellHeight);
    bounds->Include(own.max + kUp * kWalkerHeight);
  }
  if (!bounds) return {};
  return Baker(pieces, *bounds).Bake();
}

}  // namespace platform
