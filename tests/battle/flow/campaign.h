#pragma once

#include <gmock/gmock.h>

#include "battle/flow/battle_group.h"
#include "battle/flow/state_manager.h"
#include "battle/rules/unit/fight_unit.h"
#include "support/bridge/script_test.h"

/// Whole battles, started and steered by scripts, on real ground and with real timelines. The scripts have
/// the helpers of kScripts in campaign.cpp, and their control module "Ctrl" records its calls.
///
/// The attackers are born at z = -10. Battle node n, from 0, has its charge-in points at z = 10n - 4, the
/// attackers' places at 10n and the defenders' at 10n + 6; the point of map index i has x = 2i. Its hidden
/// enemies have one round before the fight, after 0.5 s, and two in it, after 1 s and 4 s.
class Campaign : public ScriptTest {
 public:
  using Texts = std::vector<std::string>;

  /// Buff rows. The merge is with the nearest unit of row 6, into one of row 1; that of heroes is with
  /// one of row 2, into row 3, which has attributes.
  static constexpr int32_t kSummon = 3, kMerge = 4, kHeroMerge = 5;

  Campaign();

  /// Loads the battle scene; the constructor has done so once.
  void EnterScene();
  void LeaveScene();
  /// Has the scripts send both start notes, and runs until they are handled. `fields` are Lua fields that
  /// replace those of a fight of one hero against one monster.
  void Start(std::string_view fields = "");
  [[nodiscard]] bool RunUntilState(GameStateType state, float seconds = 60);
  /// How many frames that takes.
  int FramesUntilState(GameStateType state);

  static BattleManager& Battle() { return *BattleManager::Instance(); }
  static GameStateType State() { return StateManager::Instance().currentType(); }
  static BattleGroup& Side(GroupType side) { return Battle().GetGroup(side); }
  /// The unit of guid "1_<number>", wherever it is; empty before it is created.
  static Handle<FightUnit> Unit(int number);
  static bool IsOnField(int number);
  static void Kill(int number);
  /// The unit casts the buff row on itself.
  static void Apply(int32_t buffId, int number);

  /// The calls so far of the control module's functions with these names, without the module's name.
  Texts Calls(std::initializer_list<std::string_view> functions) const;
  /// The states that the scripts were told of, joined by blanks.
  std::string States() const;

  Handle<Node> stage;
};
