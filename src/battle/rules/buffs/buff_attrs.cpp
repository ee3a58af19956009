#include "battle/rules/buffs/buff_attrs.h"

int32_t BuffAttrs::TotalEDAgainst(FightUnitType type) const {
  // Officers are the type against which no attribute gives a bonus.
  if (type < FightUnitType::UNIT_HERO || type > FightUnitType::UNIT_WORLD_BOSS)
    type = FightUnitType::UNIT_OFFICER;
  return TotalED[static_cast<size_t>(type) - 1];
}
