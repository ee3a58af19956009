/*
 * Passes questions about the ground on to the run's NavWorld; Sample may trigger a bake.
 */
#include "platform/navigation/navigation.h"

#include "platform/core/per_run.h"
#include "platform/navigation/nav_world.h"

namespace platform::Navigation {

AreaMask FindArea(std::string_view name) { return PerRun<NavWorld>().FindArea(name); }

std::optional<Vec3> Sample(Vec3 position, float maxDistance, AreaMask areas) {
  const NavMesh* mesh = PerRun<NavWorld>().Baked();
  const auto place = mesh ? mesh->Locate(position, maxDistance, areas) : std::nullopt;
  // Locate limits each axis separately: 3 off in both x and z passes there with 4, yet is 4.24
  // away.
  if (!place || glm::distance(place->point, position) > maxDistance) return std::nullopt;
  return place->point;
}

}  // namespace platform::Navigation
