#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "battle/rules/report/impact_info.h"
#include "battle/rules/report/skill_type_enum.h"

namespace platform::lua {
class Table;
}

/// The scripts receive these names.
NAMED_ENUM(EventTypeEnum, USE_SKILL = 1, ADD_EFFECT, DEL_EFFECT, PERFORM_EFFECT, MARKED_EFFECT);

/// A cast.
struct SkillInfo {
  std::string attacker_guid;
  int32_t skill_id = 0;
  SkillTypeEnum skill_type = SkillTypeEnum::COMMON_SKILL;
};

/// An effect that an impact put on a unit, took off it or performed on it.
struct EffectInfo {
  std::string attacker_guid;
  std::string target_guid;
  int32_t skill_id = 0;
  int32_t effect_id = 0;  ///< The buff row.
  std::string effect_guid;
  ImpactInfo change;
};

/// One entry of the battle report. docs/scripting/battle-report.md shows its table.
struct FightEvent {
  void EncodeLuaTable(const platform::lua::Table& table) const;

  int32_t index = 0;
  int32_t time_stamp = 0;
  EventTypeEnum type = EventTypeEnum::USE_SKILL;
  std::variant<SkillInfo, EffectInfo> info;
};
