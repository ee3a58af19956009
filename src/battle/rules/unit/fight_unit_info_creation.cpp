/*
 * Builds a FightUnitInfo in one of two ways. CreateUnitInfo copies a script table field by field
 * and turns a bad value into an error that names the unit and the key. CreateLocalUnit gets only
 * an id, a type and a level, and works out hit points, attributes and skills from the static row.
 * In both, the id and the type must be set before CreateLoaclVo, which uses them to find that row.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "battle/flow/battle_manager.h"
#include "battle/rules/unit/fight_unit_info.h"
#include "bridge/script/lua_types.h"
#include "foundation/script_uint64.h"
#include "platform/core/numbers.h"

namespace {

/// The scripts fill these slots too, but only buffs and halos may give percentages.
constexpr AttrType kPercentages[] = {AttrType::Attr_HP_Percentage, AttrType::Attr_Attack_Percentage,
                                     AttrType::Attr_PD_Percentage, AttrType::Attr_MD_Percentage};

// Knows the key but not the unit; CreateUnitInfo catches the error and puts the guid in front.
[[noreturn]] void Reject(std::string_view key, std::string_view expected, const LuaValue& found) {
  throw std::runtime_error(fmt::format("\"{}\" must be {}, not {}", key, expected, found.ToString()));
}

/// A number, rounded, or the text of one; 0 when absent.
int32_t IntegerOf(const LuaValue& value, std::string_view key) {
  if (value.IsNil()) return 0;
  const std::optional<double> number =
      value.IsNumber() ? value.AsNumber() : platform::ParseNumber<double>(value.ToString());
  // Written as a negated range test so that NaN is refused as well, since every comparison with it
  // is false. The test comes before rounding, so 2147483647.4 is refused too.
  if (!number || !(*number >= INT32_MIN && *number <= INT32_MAX)) Reject(key, "a 32-bit number", value);
  return platform::RoundToInt(*number);
}

int32_t ReadInteger(const LuaTable& table, const char* key) { return IntegerOf(table.Get(key), key); }

int64_t ReadHp(const LuaTable& table, const char* key) {
  const LuaValue value = table.Get(key);
  // Parsed straight to 64 bits, because a double holds whole numbers exactly only up to 2^53.
  const std::optional<int64_t> hp = platform::ParseNumber<int64_t>(value.ToString());
  if (!hp) Reject(key, "a whole number", value);
  return *hp;
}

LuaTable ReadTable(const LuaTable& table, const char* key) {
  const LuaValue value = table.Get(key);
  if (!value.IsTable()) Reject(key, "a table", value);
  return value.AsTable();
}

/// The report hands the id to the scripts as its two numbers, so one that is not two numbers is refused here,
/// before the battle starts, and not when the report is sent.
void CheckGuid(const LuaValue& value) {
  if (value.IsNil()) Reject("guid", "a text", value);
  if (!MyTools::IsUnit64Text(value.ToString()))
    Reject("guid", "two unsigned 32-bit numbers joined by \"_\"", value);
}

AttrValues ReadAttrs(const LuaTable& list) {
  AttrValues attrs;
  // Lua lists start at 1, so slot 0 comes from entry 1. A missing entry reads as 0, and entries
  // past kAttrCount are ignored.
  for (int32_t slot = 0; slot < kAttrCount; ++slot)
    attrs.slots[slot] = IntegerOf(list.Get(slot + 1), "attrs");
  // Must follow the loop, which has just filled these slots from the script.
  for (const AttrType type : kPercentages) attrs[type] = 0;
  return attrs;
}

std::vector<Skill> ReadSkills(const LuaTable& list) {
  std::vector<Skill> skills;
  // Ids and levels alternate: 101, 3, 205, 1 gives skill 101 at level 3 and skill 205 at level 1.
  // A last id without a level is left out, as a list of five stops after the second pair.
  for (int index = 1; index < list.Length(); index += 2) {
    skills.push_back({IntegerOf(list.Get(index), "skills"), IntegerOf(list.Get(index + 1), "skills")});
  }
  return skills;
}

/// The sides pass over officers and unknown types.
bool IsSpawned(FightUnitType type) {
  return type >= FightUnitType::UNIT_HERO && type <= FightUnitType::UNIT_WORLD_BOSS &&
         type != FightUnitType::UNIT_OFFICER;
}

}  // namespace

std::shared_ptr<FightUnitInfo> FightUnitInfo::CreateUnitInfo(const LuaTable& data, GroupType groupType,
                                                             int32_t battleNode, int32_t round,
                                                             SpawnType spawnType) {
  auto info = std::make_shared<FightUnitInfo>();
  info->groupType = groupType;
  info->battleNode = battleNode;
  info->round = round;
  info->spawnType = spawnType;
  try {
    info->ReadScriptTable(data);
    info->CreateLoaclVo();
    // Other types may go without a row, so localVo can still be null in the result.
    if (!info->localVo && IsSpawned(info->fightUnitTypeEnum))
      Reject("id", "the id of a table row", info->localId);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("unit [{}]: {}", info->guid, error.what()));
  }
  return info;
}

void FightUnitInfo::ReadScriptTable(const LuaTable& data) {
  const LuaValue guidValue = data.Get("guid");
  // Kept even when refused, so that the message names the unit.
  if (!guidValue.IsNil()) guid = guidValue.ToString();
  CheckGuid(guidValue);
  level = ReadInteger(data, "level");
  // Any number is accepted as a type here; IsSpawned decides later whether it needs a row.
  fightUnitTypeEnum = static_cast<FightUnitType>(ReadInteger(data, "unitType"));
  localId = ReadInteger(data, "id");
  mapIndex = ReadInteger(data, "mapIndex");
  baseAttrs = ReadAttrs(ReadTable(data, "attrs"));
  hp_ = ReadHp(data, "param1");
  baseMaxHp_ = ReadHp(data, "param2");
  baseSkills = ReadSkills(ReadTable(data, "skills"));
  fight_ability = ReadInteger(data, "fight_ability");
  petId = ReadInteger(data, "petId");
  // Without a pet the remaining keys are not read, so even a malformed petSkill raises no error.
  if (!havePet()) return;
  petLevel = ReadInteger(data, "petLevel");
  // A pet may come without a skill, and petSkill then keeps its default. LearnPetSkill skips hook
  // battles by the same flag.
  if (BattleManager::Instance()->IsHook || data.Get("petSkill").IsNil()) return;
  const LuaTable skill = ReadTable(data, "petSkill");
  petSkill = {IntegerOf(skill.Get("id"), "petSkill"), IntegerOf(skill.Get("level"), "petSkill")};
}

std::shared_ptr<FightUnitInfo> FightUnitInfo::CreateLocalUnit(GroupType groupType, int32_t battleNode,
                                                              int32_t localId, int32_t mapIndex,
                                                              FightUnitType unitType, int32_t level) {
  auto info = std::make_shared<FightUnitInfo>();
  info->guid = BattleManager::CommonGuid();
  info->groupType = groupType;
  info->battleNode = battleNode;
  info->localId = localId;
  info->mapIndex = mapIndex;
  info->fightUnitTypeEnum = unitType;
  info->level = level;
  info->CreateLoaclVo();
  // Unlike CreateUnitInfo, a missing row is no error here, so callers must be ready for null.
  if (!info->localVo) return nullptr;
  info->GrowFromRow();
  return info;
}

void FightUnitInfo::CreateLoaclVo() {
  const BattleManager& battle = *BattleManager::Instance();
  // Every type except UNIT_HERO is looked up among the monsters.
  localVo = fightUnitTypeEnum == FightUnitType::UNIT_HERO ? battle.GetHeroVo(localId)
                                                          : battle.GetMonsterVo(localId);
}

// Needs localVo and level to be set. Attributes not named here keep the value they had.
void FightUnitInfo::GrowFromRow() {
  const HeroBaseStaticVO& row = *localVo;
  const auto grown = [this](int32_t base, const auto& steps) {
    // Worked out in float, so above 16777216 not every whole number can be reached.
    return static_cast<float>(base) + ClacGrowValue(level, steps);
  };
  const auto fix = [&](AttrType type, int32_t base, const auto& steps) {
    // Fractions are cut downwards: a base of 100 with a growth of 12.9 gives 112.
    baseAttrs[type] = platform::FloorToInt(grown(base, steps));
  };
  hp_ = baseMaxHp_ = platform::ToInt64(grown(row.baseHP, row.addHP));
  fix(AttrType::Attr_Attack, row.baseAttack, row.addAttack);
  fix(AttrType::Attr_PhysicalDefense, row.basePhysicalDefense, row.addPhysicalDefense);
  fix(AttrType::Attr_MagicDefense, row.baseMagicDefense, row.addMagicDefense);
  fix(AttrType::Attr_Hit, row.baseHit, row.addHit);
  fix(AttrType::Attr_Miss, row.baseMiss, row.addMiss);
  fix(AttrType::Attr_Crit, row.baseCrit, row.addCrit);
  fix(AttrType::Attr_CritResist, row.baseCritResist, row.addCritResist);

  // Every skill takes the unit's own level.
  for (const int32_t id : row.normalSkills) baseSkills.push_back({id, level});
  for (const int32_t id : row.autoSkills) baseSkills.push_back({id, level});
}

// Adds up growth from level 1, band by band; the steps must be sorted by lastLevel. With bands up
// to 10 at 5 and up to 20 at 8, level 15 gives (10 - 1) * 5 + (15 - 10) * 8 = 85. Level 1 gives 0,
// and levels past the last band add nothing: level 25 stops at 45 + 80 = 125.
float FightUnitInfo::ClacGrowValue(int32_t level, const std::vector<GrowthStep>& steps) {
  float sum = 0;
  int32_t previous = 1;
  for (const auto& [lastLevel, perLevel] : steps) {
    sum += static_cast<float>(platform::WrapSubtract(std::min(level, lastLevel), previous)) * perLevel;
    if (lastLevel >= level) break;
    previous = lastLevel;
  }
  return sum;
}
