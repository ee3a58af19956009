/*
 * Finds units for skills and targeting. AddUnitsInRange gathers living units of the wanted side
 * from a physics search, and FindNearest picks the closest accepted one from such a list.
 */
#include "battle/rules/unit/unit_list.h"

#include <algorithm>

#include "battle/flow/battle_manager.h"
#include "battle/rules/unit/fight_unit.h"
#include "foundation/common.h"
#include "platform/core/per_run.h"
#include "platform/physics/physics.h"

namespace {

/// What the last search found, kept so that searches stop allocating once the list has its size.
struct Overlaps {
  std::vector<Handle<platform::Collider>> found;
};

}  // namespace

void AddUnitsInRange(UnitList& units, Vec3 center, float radius, BehaviorType behavior,
                     GroupType casterSide) {
  const std::string tag = BattleManager::GetUnitTag(behavior, casterSide);
  // One buffer serves every search, so its contents hold only until the next one.
  std::vector<Handle<platform::Collider>>& found = platform::PerRun<Overlaps>().found;
  platform::Physics::OverlapSphere(center, radius, found, Common::DefauleLayerMask());
  for (const auto& collider : found) {
    if (collider->GetNode().Tag() != tag) continue;
    const Handle<FightUnit> unit = collider->GetNode().Get<FightUnit>();
    // Adds to what the caller already has. The search in units keeps out a unit found earlier or
    // through a second collider.
    if (unit && !unit->isDied && unit->TriggleAble() && std::ranges::find(units, unit) == units.end()) {
      units.push_back(unit);
    }
  }
}

Handle<FightUnit> FindNearest(const UnitList& units, const FightUnit& from,
                              const std::function<bool(const FightUnit&)>& accept) {
  Handle<FightUnit> nearest;
  float nearestDistance = 0;
  for (const Handle<FightUnit>& unit : units) {
    if (!accept(*unit)) continue;
    const float distance = from.DistanceTo(*unit);
    // The first accepted unit is taken at any distance. On a tie the earlier one stays: distances
    // 4, 3, 3 pick the second unit. If none is accepted, the handle returned is empty.
    if (nearest && distance >= nearestDistance) continue;
    nearest = unit;
    nearestDistance = distance;
  }
  return nearest;
}
