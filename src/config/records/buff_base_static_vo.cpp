/*
 * Builds a buff record from one table row and rolls whether the buff hits. Text columns may be
 * absent and then read as empty, while the number, flag and enum columns are required, so a row
 * lacking one throws.
 */
#include "config/records/buff_base_static_vo.h"

#include "config/records/table_row.h"
#include "foundation/my_tools.h"

BuffBaseStaticVO BuffBaseStaticVO::ParseFromXml(const TableRow& row) {
  // growType comes from the column "growParam"; the other fields share their column's name.
  return {.buffId = row.Int("buffId"),
          .buffIcon = row.Text("buffIcon"),
          .buffName = row.Text("buffName"),
          .desc = row.Text("desc"),
          .cost = row.Int("cost"),
          .buffPos = row.Enum<BuffPosType>("buffPos"),
          .maxCount = row.Int("maxCount"),
          .buffFx = row.Text("buffFx"),
          .chance = row.Int("chance"),
          .behaviorType = row.Enum<BehaviorType>("behaviorType"),
          .destroyType = row.Enum<DesdroyType>("destroyType"),
          .interval = row.Int("interval"),
          .buffSubType = row.Enum<BuffSubType>("buffSubType"),
          .canClear = row.Flag("canClear"),
          .canSteal = row.Flag("canSteal"),
          .attribute = row.Text("attribute"),
          .element = row.Enum<ElementType>("element"),
          .immuneType = row.Enum<ImmuneType>("immuneType"),
          .isDepend = row.Flag("isDepend"),
          .growType = row.Enum<BuffGorwType>("growParam")};
}

// The test for 0 comes first, so ClacThousandthsRate sees only other values: 250 is rolled as 250
// in 1000.
bool BuffBaseStaticVO::ClacHitChance() const { return chance == 0 || MyTools::ClacThousandthsRate(chance); }
