#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/rules/unit/attributes.h"
#include "config/battle_enums.h"

class FightUnitInfo;

struct TypeValue {
  int32_t type = 0;
  int32_t value = 0;
};

/// A unit that an impact created.
struct FightUnit_ {
  std::string guid;
  int32_t id = 0;
  int32_t level = 0;
  int32_t pos_index = 0;
  std::vector<Skill> skills;
  AttrValues attrs;
  FightUnitType type = FightUnitType::UNIT_INVALID;
};

/// What an impact changed, for the battle report. The meaning of the parameters depends on the impact.
struct ImpactInfo {
  /// A value beyond 32 bits is reported as the nearest one that fits.
  void AddTypeValue(AttrType type, int64_t value);
  void AddUnit(const FightUnitInfo& unitInfo);
  void AddEffect(std::string guid) { effects.push_back(std::move(guid)); }

  std::vector<TypeValue> attrs;
  uint32_t param_1 = 0;
  uint32_t param_2 = 0;
  uint32_t param_3 = 0;
  uint32_t param_4 = 0;
  FightUnit_ unit;
  std::vector<std::string> effects;
};
