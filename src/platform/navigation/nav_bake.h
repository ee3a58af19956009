#pragma once

#include <vector>

#include "platform/navigation/navigation.h"
#include "platform/physics/solid.h"

namespace platform {

/// A combination of areas has to fit into the six bits that a baked cell has for it.
inline constexpr size_t kMaxAreas = 5;

struct GroundPiece {
  Solid solid;
  AreaMask areas;  ///< 0 for a wall.
};

/// The data of a one-tile Detour mesh whose polygon flags are area masks; empty when nothing can be walked
/// on.
std::vector<unsigned char> BakeNavMesh(const std::vector<GroundPiece>& pieces);

}  // namespace platform
