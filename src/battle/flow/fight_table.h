#pragma once

#include "battle/flow/battle_manager.h"

/// What the scripts start a battle with. Every reader throws for a malformed table, and its message
/// leads to the key: `DefFightUnitInfos[2].normal[1]: unit [7_1]: "attrs" must be a table, not nil`.
struct FightTable {
  static FightTable Read(const LuaTable& table);
  /// The records of "AtkFightUnitInfos".
  static UnitInfoList ReadAttackers(const LuaTable& table);

  std::string ctrlModule;
  int32_t sceneId = 0;
  FightTriggerType triggerType{};
  float idleMinInterval = 0;
  bool isPvp = false;
  bool isAuto = false;
  bool hookLoseFocus = false;
  bool hookCameraEnable = false;
  UnitInfoList attackers;
  UnitInfoList defenders;  ///< Node by node: "normal", then the waves of "before" and of "middle".
  int32_t battleNodes = 0;
};
