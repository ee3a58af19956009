/*
 * Records what an impact changed: attribute changes pile up in attrs in the order of the calls,
 * while a created unit goes into the single unit slot, so a second one replaces the first.
 */
#include "battle/rules/report/impact_info.h"

#include "battle/rules/unit/fight_unit_info.h"
#include "platform/core/numbers.h"

void ImpactInfo::AddTypeValue(AttrType type, int64_t value) {
  attrs.push_back({static_cast<int32_t>(type), platform::SaturateToInt32(value)});
}

void ImpactInfo::AddUnit(const FightUnitInfo& unitInfo) {
  unit = {.guid = unitInfo.guid,
          .id = unitInfo.localId,
          .level = unitInfo.level,
          .pos_index = unitInfo.mapIndex,
          .skills = unitInfo.baseSkills,
          .attrs = unitInfo.baseAttrs,
          .type = unitInfo.fightUnitTypeEnum};
}
