/*
 * Builds a unit record from a row of the hero or monster table. The columns common to both are
 * read first; unitType then decides whether the attributes and the boss effect are read too.
 * Growth columns hold a list of steps, split at ";" and then at ",".
 */
#include "config/records/hero_base_static_vo.h"

#include "config/records/table_row.h"
#include "config/text_fields.h"
#include "foundation/debugger.h"
#include "platform/core/numbers.h"

namespace {

/// Both pieces must be there, but one that is not a number counts as 0.
GrowthStep ReadGrowthStep(std::string_view text) {
  // "10,1.5" gives level 10 and growth 1.5, while "x,2" gives level 0 and growth 2 instead of an
  // error.
  const TextFields fields(text, ',');
  return {platform::ParseNumber<int32_t>(fields.Text(0, "level")).value_or(0),
          platform::ParseNumber<float>(fields.Text(1, "growth")).value_or(0)};
}

void ReadAttributes(const TableRow& row, HeroBaseStaticVO& vo) {
  vo.baseHP = row.Int("baseHP");
  vo.baseAttack = row.Int("baseAttack");
  vo.basePhysicalDefense = row.Int("basePhysicalDefense");
  vo.baseMagicDefense = row.Int("baseMagicDefense");
  vo.baseHit = row.Int("baseHit");
  vo.baseMiss = row.Int("baseMiss");
  vo.baseCrit = row.Int("baseCrit");
  vo.baseCritResist = row.Int("baseCritResist");

  // "10,1.5;20,2" becomes two steps, kept in the order of the text.
  const auto growth = [](std::string_view text) { return ReadList(text, ';', "step", ReadGrowthStep); };
  vo.addHP = row.Read("addHP", growth);
  vo.addAttack = row.Read("addAttack", growth);
  vo.addPhysicalDefense = row.Read("addPhysicalDefense", growth);
  vo.addMagicDefense = row.Read("addMagicDefense", growth);
  vo.addHit = row.Read("addHit", growth);
  vo.addMiss = row.Read("addMiss", growth);
  vo.addCrit = row.Read("addCrit", growth);
  vo.addCritResist = row.Read("addCritResist", growth);
}

}  // namespace

HeroBaseStaticVO HeroBaseStaticVO::ParseFromXml(const TableRow& row) {
  HeroBaseStaticVO vo;
  vo.id = row.Int("id");
  vo.name = row.Text("name");
  vo.modelName = row.Text("modelName");
  vo.modelScale = row.Float("modelScale");
  vo.iconID = row.Int("iconID");
  vo.unitType = row.Enum<FightUnitType>("unitType");
  vo.unitJob = row.Enum<FightUnitJob>("unitJob");
  vo.attackInterval = row.Seconds("attackInterval");
  vo.modelRadius = row.Float("modelRadius");
  vo.attackDistance = row.Float("attackDistance");
  vo.normalSkills = row.OptionalIds("normalSkill");
  // The error is only logged: the row still loads, with an empty list of normal skills.
  if (vo.normalSkills.empty()) Debugger::LogError("角色[{0}]普攻技能未配置", vo.id);
  vo.autoSkills = row.OptionalIds("autoSkills");
  vo.immuneValue = row.Int("immuneValue");
  // Int throws for an absent column, so this optional one is tested first and otherwise stays 0.
  if (row.Has("mapIndex")) vo.mapIndex = row.Int("mapIndex");

  // The attribute columns are required once they are read, so skipping them is what lets a hero
  // row leave them out. This needs unitType to be set already.
  if (vo.unitType != FightUnitType::UNIT_HERO) ReadAttributes(row, vo);
  if (vo.unitType == FightUnitType::UNIT_BOSS) vo.bossEffect = row.Text("bossEffect");
  return vo;
}
