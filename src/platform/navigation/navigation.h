#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace platform {

/// One bit for each named area of the ground.
using AreaMask = int32_t;
inline constexpr AreaMask kAllAreas = -1;
/// The area "Walkable".
inline constexpr AreaMask kWalkableArea = 1;

/// Questions about the ground that the live NavGround components make up.
namespace Navigation {

/// 0 for a name that no ground has carried in this run.
AreaMask FindArea(std::string_view name);
/// The nearest point, on the ground itself, of one of those areas. None when it is further than that.
std::optional<Vec3> Sample(Vec3 position, float maxDistance, AreaMask areas = kAllAreas);

}  // namespace Navigation
}  // namespace platform
