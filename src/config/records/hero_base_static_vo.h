#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/battle_enums.h"

class TableRow;

/// One step of an attribute's growth with the unit's level.
struct GrowthStep {
  int32_t level = 0;
  float growth = 0;  ///< Per level.

  bool operator==(const GrowthStep&) const = default;
};

/// A row of the hero table or of the monster table.
struct HeroBaseStaticVO {
  int32_t id = 0;
  std::string name;
  std::string modelName;
  float modelScale = 0;
  int32_t iconID = 0;
  FightUnitType unitType{};
  FightUnitJob unitJob{};
  float attackInterval = 0;  ///< Seconds.
  float modelRadius = 0;
  float attackDistance = 0;
  std::vector<int32_t> normalSkills;
  std::vector<int32_t> autoSkills;
  int32_t immuneValue = 0;  ///< Bits by ImmuneType.
  int32_t mapIndex = 0;

  // A row of type UNIT_HERO has none of these: a hero's attributes come from the scripts.
  int32_t baseHP = 0, baseAttack = 0, basePhysicalDefense = 0, baseMagicDefense = 0;
  int32_t baseHit = 0, baseMiss = 0, baseCrit = 0, baseCritResist = 0;
  std::vector<GrowthStep> addHP, addAttack, addPhysicalDefense, addMagicDefense;
  std::vector<GrowthStep> addHit, addMiss, addCrit, addCritResist;

  std::string bossEffect;  ///< Only for UNIT_BOSS.

  static HeroBaseStaticVO ParseFromXml(const TableRow& row);

  bool haveBossEffect() const { return !bossEffect.empty(); }
  float baseModelRadius() const { return modelScale * modelRadius; }
};
