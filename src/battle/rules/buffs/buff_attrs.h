#pragma once

#include <array>
#include <cstdint>

#include "config/battle_enums.h"
#include "foundation/engine_types.h"

class FightUnit;

/// What a buff remembers of its caster from the moment it was applied, and how far its timer has run.
/// The caster's part is all zero for a buff without one.
struct BuffAttrs {
  /// The caster's extra damage against a unit type; no type bonus for a type outside the table.
  int32_t TotalEDAgainst(FightUnitType type) const;

  Handle<FightUnit> from;
  int64_t AttrHp = 0;
  int64_t AttrMaxHp = 0;
  int32_t AttrAttack = 0;
  int32_t AttrCrit = 0;
  int32_t AttrCritDamage = 0;
  int32_t AttrSuck = 0;
  std::array<int32_t, 7> TotalED{};  ///< By unit type - 1.

  int32_t buffId = 0;
  int32_t buffLevel = 0;
  int64_t freeAttr = 0;  ///< The points left in a shield, or a main-skill rate.
  float mInterval = 0;   ///< Seconds between ticks.
  float mDuration = 0;   ///< Seconds left, for a buff without ticks.
  float mTickTime = 0;   ///< Seconds since the last tick.
  int32_t mTickCount = 0;
};
