/*
 * Turns the scripts' fight table into a FightTable. Read takes the plain settings and the
 * attackers first, then walks the defenders' nodes, and within each node its lists and waves.
 * Place carries every nested table together with the path that led to it, so a fault deep inside
 * can be reported by its position. Nothing is returned from a partly read table, because the first
 * fault throws.
 */
#include "battle/flow/fight_table.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/core/numbers.h"

namespace {

/// A table within the fight table, with the way to it.
struct Place {
  static Place Of(const LuaValue& value, std::string path) {
    if (!value.IsTable()) {
      throw std::runtime_error(fmt::format("\"{}\" must be a table, not {}", path, value.ToString()));
    }
    return {value.AsTable(), std::move(path)};
  }
  Place Member(const char* key) const { return Of(table.Get(key), fmt::format("{}.{}", path, key)); }
  /// Counts from 0.
  Place Entry(int32_t index) const {
    // Lua lists count from 1, so index 0 reads entry 1, and the path shows the scripts' own
    // number.
    return Of(table.Get(index + 1), fmt::format("{}[{}]", path, index + 1));
  }

  LuaTable table;
  std::string path;
};

Place TopLevel(const LuaTable& table, const char* key) { return Place::Of(table.Get(key), key); }

void ReadUnits(UnitInfoList& units, const Place& list, GroupType side, int32_t battleNode, int32_t wave,
               SpawnType spawnType) {
  for (int32_t index = 0; index < list.table.Length(); ++index) {
    const Place unit = list.Entry(index);
    // A record's reader does not know where the record stands, so its message gets the path in
    // front here.
    try {
      units.push_back(FightUnitInfo::CreateUnitInfo(unit.table, side, battleNode, wave, spawnType));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", unit.path, error.what()));
    }
  }
}

void ReadWaves(UnitInfoList& units, const Place& waves, int32_t battleNode, SpawnType spawnType) {
  for (int32_t wave = 0; wave < waves.table.Length(); ++wave) {
    ReadUnits(units, waves.Entry(wave), GroupType::DEFENCER, battleNode, wave, spawnType);
  }
}

// All three members must be tables, but an empty one simply adds no units. The order of the calls
// sets the order of the defenders.
void ReadBattleNode(UnitInfoList& units, const Place& node, int32_t battleNode) {
  ReadUnits(units, node.Member("normal"), GroupType::DEFENCER, battleNode, 0, SpawnType::NORMAL_FIXED);
  ReadWaves(units, node.Member("before"), battleNode, SpawnType::BEFORE_FIGHT);
  ReadWaves(units, node.Member("middle"), battleNode, SpawnType::IN_FIGHT);
}

float ReadInterval(const LuaTable& table) {
  const std::string text = table.Get("IdleMinInterval").ToString();
  const std::optional<float> seconds = platform::ParseNumber<float>(text);
  // The value is parsed from its text, and whatever does not parse as a number is quoted in the
  // message.
  if (!seconds) throw std::runtime_error("\"IdleMinInterval\" must be a number, not " + text);
  return *seconds;
}

}  // namespace

FightTable FightTable::Read(const LuaTable& table) {
  // CtrlModule, IdleMinInterval and the unit lists must be present; the other settings fall back
  // to the defaults given here.
  FightTable fight{.ctrlModule = table.Require<std::string>("CtrlModule"),
                   .sceneId = table.Get("SceneId", 0),
                   .triggerType = static_cast<FightTriggerType>(table.Get("TriggerType", 0)),
                   .idleMinInterval = ReadInterval(table),
                   .isPvp = table.Get("IsPvp", false),
                   .isAuto = table.Get("IsAuto", false),
                   .hookLoseFocus = table.Get("HookLoseFocus", false),
                   .hookCameraEnable = table.Get("HookCameraEnable", false),
                   .attackers = ReadAttackers(table)};
  const Place nodes = TopLevel(table, "DefFightUnitInfos");
  // Counted from the list itself, so a node without any units still counts as a node.
  fight.battleNodes = nodes.table.Length();
  for (int32_t node = 0; node < fight.battleNodes; ++node) {
    ReadBattleNode(fight.defenders, nodes.Entry(node), node);
  }
  return fight;
}

UnitInfoList FightTable::ReadAttackers(const LuaTable& table) {
  UnitInfoList units;
  // Attackers have no nodes or waves, so all of them are filed under node 0 and wave 0.
  ReadUnits(units, TopLevel(table, "AtkFightUnitInfos"), GroupType::ATTACKER, 0, 0, SpawnType::NORMAL_FIXED);
  return units;
}
