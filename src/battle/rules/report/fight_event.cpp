/*
 * Writes one battle event into a Lua table for the scripts. The common fields go in first, and the
 * variant then decides whether a skill table or an effect table follows. An effect nests its
 * change, whose optional parts depend on the buff row and on which lists hold something. Guids are
 * held as strings here and pass through the 64-bit helper on their way into the table.
 */
#include "battle/rules/report/fight_event.h"

#include "battle/flow/battle_manager.h"
#include "bridge/script/lua_types.h"
#include "config/records/buff_base_static_vo.h"
#include "foundation/script_uint64.h"

namespace {

using MyTools::AddUnit64FromString;
using platform::EnumName;

/// Stores a list under the key; `encode` gets the list, a position from 1, and the item for it.
template <class Items, class Encode>
void SetList(const LuaTable& table, const char* key, const Items& items, Encode encode) {
  // The list table is created even for no items, so a caller that wants the key left out must test
  // for that first. Positions start at 1, as Lua sequences do.
  const LuaTable list = table.NewTable(key);
  int32_t position = 0;
  for (const auto& item : items) encode(list, ++position, item);
}

// Enum values go out by name, so renaming one changes what the scripts receive.
void EncodeUnit(const LuaTable& table, const FightUnit_& unit) {
  AddUnit64FromString(table, "guid", unit.guid);
  table.Set("id", unit.id)
      .Set("level", unit.level)
      .Set("pos_index", unit.pos_index)
      .Set("type", EnumName(unit.type));
  SetList(table, "skills", unit.skills, [](const LuaTable& list, int32_t position, const Skill& skill) {
    list.NewTable(position).Set("id", skill.id).Set("level", skill.level);
  });
  SetList(table, "attrs", unit.attrs.slots,
          [](const LuaTable& list, int32_t position, int32_t value) { list.Set(position, value); });
}

// Decides by the row's kind, not by whether the change holds a unit. An id without a row counts as
// creating none.
bool CreatesUnit(int32_t buffId) {
  const BuffBaseStaticVO* row = BattleManager::Instance()->GetBuffVo(buffId);
  return row && (row->buffSubType == BuffSubType::HT || row->buffSubType == BuffSubType::SUMMON);
}

// The four parameters are written even when unset, whereas "unit", "attrs" and "effects" may be
// missing, so a reader has to allow for their absence.
void EncodeChange(const LuaTable& table, const ImpactInfo& change, int32_t buffId) {
  table.Set("param_1", change.param_1).Set("param_2", change.param_2);
  table.Set("param_3", change.param_3).Set("param_4", change.param_4);
  if (CreatesUnit(buffId)) EncodeUnit(table.NewTable("unit"), change.unit);
  if (!change.attrs.empty()) {
    SetList(table, "attrs", change.attrs, [](const LuaTable& list, int32_t position, const TypeValue& attr) {
      list.NewTable(position).Set("type", attr.type).Set("value", attr.value);
    });
  }
  if (!change.effects.empty()) {
    SetList(table, "effects", change.effects,
            [](const LuaTable& list, int32_t position, const std::string& guid) {
              AddUnit64FromString(list, position, guid);
            });
  }
}

void Encode(const LuaTable& event, const SkillInfo& info) {
  const LuaTable table = event.NewTable("skill_info");
  AddUnit64FromString(table, "attacker_guid", info.attacker_guid);
  table.Set("skill_id", info.skill_id).Set("skill_type", EnumName(info.skill_type));
}

void Encode(const LuaTable& event, const EffectInfo& info) {
  const LuaTable table = event.NewTable("effect_info");
  AddUnit64FromString(table, "attacker_guid", info.attacker_guid);
  AddUnit64FromString(table, "target_guid", info.target_guid);
  table.Set("skill_id", info.skill_id).Set("effect_id", info.effect_id);
  AddUnit64FromString(table, "effect_guid", info.effect_guid);
  // The effect id is passed along because the change does not know its own row, and the row
  // decides whether "unit" is written.
  EncodeChange(table.NewTable("change"), info.change, info.effect_id);
}

}  // namespace

void FightEvent::EncodeLuaTable(const LuaTable& table) const {
  table.Set("index", index).Set("type", EnumName(type));
  MyTools::AddUnit64FormLong(table, "time_stamp", time_stamp);
  // The overload is chosen by the type held in `info`, not by `type`, so whoever builds an event
  // must keep the two in step. A new variant member needs its own Encode overload to compile.
  std::visit([&table](const auto& details) { Encode(table, details); }, info);
}
