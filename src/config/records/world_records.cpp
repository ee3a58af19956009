/*
 * Builds the scene, pet, random name and country attacker records from table rows. Most take one
 * row each, but the random names gather a whole table into a single record. Country attackers also
 * draw their attack interval here.
 */
#include "config/records/world_records.h"

#include "config/records/table_row.h"
#include "platform/core/random.h"

SceneBaseStaticVO SceneBaseStaticVO::ParseFromXml(const TableRow& row) {
  return {.sceneID = row.Int("sceneID"),
          .sceneName = row.Text("sceneName"),
          .sceneType = row.Enum<SceneType>("sceneType"),
          .sceneInfoID = row.Text("sceneInfoID"),
          .lightmapRoot1 = row.Text("lightmapRoot1"),
          .lightmapRoot2 = row.Text("lightmapRoot2"),
          .name = row.Text("name")};
}

PetStaticVo PetStaticVo::ParseFromXml(const TableRow& row) {
  return {.id = row.Int("id"), .modelName = row.Text("model"), .quality = row.Int("quality")};
}

PetPositionStaticVO PetPositionStaticVO::ParseFromXml(const TableRow& row) {
  return {.id = row.Int("id"),
          .hero = row.Text("hero"),
          .pet = row.Text("pet"),
          .position = row.Vector("position"),
          .rotation = row.Vector("rotation"),
          .scale = row.Float("scale"),
          .speed = row.Float("speed")};
}

RandomNameBaseStaticVO RandomNameBaseStaticVO::ParseFromXml(const std::vector<TableRow>& rows) {
  const auto parts = [&rows](std::string_view column) {
    std::vector<std::string> found;
    for (const TableRow& row : rows) {
      // Empty cells are skipped per column, so the lists can differ in length and an index no
      // longer points to a row. Rows with Name1 "A" and "B", but Name2 only in the second, give
      // two first parts and one middle part.
      if (std::string part = row.Text(column); !part.empty()) found.push_back(std::move(part));
    }
    return found;
  };
  return {parts("Name1"), parts("Name2"), parts("Name3")};
}

CountryRoleVo CountryRoleVo::ParseFromXml(const TableRow& row) {
  // Intervals are written in milliseconds, so 1500 becomes 1.5 seconds. Ids throws when the skill
  // column is absent, unlike OptionalIds. An attackType of 0 means melee and any other number does
  // not.
  return {.id = row.Int("id"),
          .name = row.Text("name"),
          .modelName = row.Text("modelName"),
          .modelScale = row.Float("modelScale"),
          .minAttackInterval = row.Seconds("minAttackInterval"),
          .maxAttackInterval = row.Seconds("maxAttackInterval"),
          .skills = row.Ids("normalSkill"),
          .isMelee = row.Int("attackType") == 0};
}

float CountryRoleVo::attackInterval() const {
  // Each call draws again, so a caller that needs one stable interval must keep the result.
  return platform::Random().Range(minAttackInterval, maxAttackInterval);
}
