#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/battle_enums.h"
#include "platform/core/math.h"

class TableRow;

/// A row of the scene table.
struct SceneBaseStaticVO {
  int32_t sceneID = 0;
  std::string sceneName;
  SceneType sceneType{};
  std::string sceneInfoID;  ///< Names the scene's battle map; a scene of type NONE has none.
  std::string lightmapRoot1;
  std::string lightmapRoot2;
  std::string name;

  static SceneBaseStaticVO ParseFromXml(const TableRow& row);
};

/// A row of the pet table.
struct PetStaticVo {
  int32_t id = 0;
  std::string modelName;
  int32_t quality = 0;  ///< Picks the pet's light effect.

  static PetStaticVo ParseFromXml(const TableRow& row);
};

/// Where a pet stands beside a hero, and how fast it follows.
struct PetPositionStaticVO {
  int32_t id = 0;
  /// Model names.
  std::string hero, pet;
  /// The local pose of the pet's attach point under the hero's model, with angles in degrees.
  platform::Vec3 position, rotation;
  float scale = 0;
  float speed = 0;

  static PetPositionStaticVO ParseFromXml(const TableRow& row);
};

/// The parts of generated player names: one record for the whole table.
struct RandomNameBaseStaticVO {
  std::vector<std::string> first_name_list, middle_name_list, last_name_list;

  static RandomNameBaseStaticVO ParseFromXml(const std::vector<TableRow>& rows);
};

/// One kind of attacker in the country city battle.
struct CountryRoleVo {
  int32_t id = 0;
  std::string name;
  std::string modelName;
  float modelScale = 0;
  /// Seconds.
  float minAttackInterval = 0, maxAttackInterval = 0;
  std::vector<int32_t> skills;  ///< Never empty.
  bool isMelee = false;

  static CountryRoleVo ParseFromXml(const TableRow& row);

  /// A fresh draw between the two intervals.
  float attackInterval() const;
};
