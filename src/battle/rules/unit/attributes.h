/*
 * Names a unit's attributes and the ways to update them, and stores their values in a fixed table
 * indexed by AttrType.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/enum_names.h"

/// Percentages, bonuses and reductions are per mille.
NAMED_ENUM(AttrType, Attr_HP, Attr_MaxHP, Attr_Attack, Attr_PhysicalDefense, Attr_MagicDefense, Attr_Hit,
           Attr_Miss, Attr_Crit, Attr_CritResist, Attr_Speed, Attr_CritDamage, Attr_HP_Percentage,
           Attr_Attack_Percentage, Attr_PD_Percentage, Attr_MD_Percentage, Attr_PhysicalDamageAdd,
           Attr_MagicDamageAdd, Attr_PhysicalDamageReduce, Attr_MagicDamageReduce, Attr_Reflect_P,
           Attr_Reflect_M, Attr_Suck, Attr_Impact_Hit, Attr_Impact_Resist, Attr_HeathAdd, Attr_eRoleED,
           Attr_eMonsterED, Attr_eCallED, Attr_eBossED, Attr_eTowerED, Attr_Shield, Attr_Num);

/// Add, subtract, overwrite.
NAMED_ENUM(AttrUpdateType, INC, REDUCE, COVER);

// Relies on Attr_Num being the last name: a new attribute has to go before it, or the table gets
// no slot for it.
inline constexpr int32_t kAttrCount = static_cast<int32_t>(AttrType::Attr_Num);

/// One 32-bit value for each AttrType.
struct AttrValues {
  std::array<int32_t, kAttrCount> slots{};

  // at() throws std::out_of_range for Attr_Num or any other index outside the table, so a wrong
  // type cannot reach neighbouring memory.
  int32_t& operator[](AttrType type) { return slots.at(static_cast<size_t>(type)); }
  int32_t operator[](AttrType type) const { return slots.at(static_cast<size_t>(type)); }
};

/// A skill that a unit has.
struct Skill {
  int32_t id = 0;
  int32_t level = 0;
};
