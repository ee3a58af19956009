#pragma once

#include <functional>
#include <vector>

#include "config/battle_enums.h"
#include "foundation/engine_types.h"

class FightUnit;

using UnitList = std::vector<Handle<FightUnit>>;

/// Appends the living, targetable units whose colliders reach within `radius` of `center`, that belong
/// to the side at which a `behavior` of `casterSide` aims, and that are not listed yet.
void AddUnitsInRange(UnitList& units, Vec3 center, float radius, BehaviorType behavior, GroupType casterSide);

/// Of the units that `accept` allows, the nearest to `from`; of equally near ones the first. May be empty.
Handle<FightUnit> FindNearest(const UnitList& units, const FightUnit& from,
                              const std::function<bool(const FightUnit&)>& accept);
