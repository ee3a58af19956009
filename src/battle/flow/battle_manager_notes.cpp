// The scripts' commands.

#include <stdexcept>

#include "battle/flow/battle_group.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/fight_table.h"
#include "battle/flow/state_manager.h"
#include "config/map/map_conf.h"
#include "config/records/world_records.h"
#include "config/static_data_model.h"
#include "foundation/hub/note_names.h"
#include "foundation/my_tools.h"
#include "platform/core/numbers.h"
#include "ui/sound/audio_manager.h"

namespace {

using namespace BattleNote;

// Carries out the scripts' notes. `NotifyHandler` matches a note by name, the helpers decode its
// body as number, flag, table or text, and the matching command runs. A battle starts in two
// steps: `StartBattle` names the control module and tells it, then `StartFSM` reads the fight
// table, fills the fields the states share and enters the first one. Reading a table may throw, so
// it is finished before the running battle's data is replaced.
constexpr char kIdleModule[] = "ExploreCtrl";

template <class Number>
std::optional<Number> NumberIn(const Notification& note) {
  return platform::ParseNumber<Number>(note.BodyText().value_or(""));
}

/// Empty, and so without any key, for another kind of body.
LuaTable TableIn(const Notification& note) {
  const auto* table = note.BodyAs<LuaTable>();
  return table ? *table : LuaTable();
}

// Takes a real boolean, not text or a number. Callers keep what they have when nothing comes back.
std::optional<bool> FlagIn(const Notification& note) {
  if (const bool* flag = note.BodyAs<bool>()) return *flag;
  Debugger::LogError("the note \"{0}\" needs true or false", note.Type());
  return std::nullopt;
}

using SkillCommand = void (BattleGroup::*)(const std::string&);

// Runs the commands in the order given, with the same guid for each. Nothing happens before the
// side has spawned or when the body holds no text.
void Command(BattleGroup* side, const Notification& note, std::initializer_list<SkillCommand> commands) {
  const std::optional<std::string> guid = note.BodyText();
  if (!side || !guid) return;
  for (const SkillCommand command : commands) (side->*command)(*guid);
}

}  // namespace

NoticeList BattleManager::NotificationList() const {
  // `P_FIGHT_INIT` and `P_FIGHT_START_FSM` are handled below but not subscribed to: `OnLateStep`
  // passes queued notes straight to `NotifyHandler`.
  return Notices({P_FIGHT_INIT_HOOK_UPDATE, P_FIGHT_STATUS, BATTLE_CHANGE_GAME_SPEED, BATTLE_GOD_SKILL_SELECT,
                  BATTLE_GOD_SKILL_CAST, BATTLE_GOD_SKILL_CANCEL, BATTLE_SKILL_ISAUTO,
                  BATTLE_LEADER_SKILL_CAST, BATTLE_PAUSE, BATTLE_RESUME, BATTLE_GOD_SKILL_AUTO_CAST_ATK,
                  BATTLE_GOD_SKILL_AUTO_CAST_DEF, BATTLE_TIME_OVER, HOOK_BATTLE_IDLE_BOX_SHOW,
                  USE_DEFENCE_ITEM, BATTLE_SCENE_UNLOAD_OK});
}

void BattleManager::NotifyHandler(Notification& note) {
  constexpr SkillCommand kSelect = &BattleGroup::SelectGodSkill, kCast = &BattleGroup::CastGodSkill,
                         kCancel = &BattleGroup::SelectGodCancel;
  BattleGroup* attackers = FindGroup(GroupType::ATTACKER);
  const std::string& name = note.Type();
  if (name == P_FIGHT_INIT) return StartBattle(note.BodyText().value_or(""));
  if (name == P_FIGHT_START_FSM) return StartFSM(TableIn(note));
  if (name == P_FIGHT_INIT_HOOK_UPDATE) return UpdateHookFightData(TableIn(note));
  if (name == P_FIGHT_STATUS) return OnStatusNote(note);
  if (name == BATTLE_PAUSE) return PauseGame();
  if (name == BATTLE_RESUME) return ResumeGame();
  // Running out of time counts as a defeat of the attackers.
  if (name == BATTLE_TIME_OVER) return BattleTimeOver(GroupType::ATTACKER);
  if (name == USE_DEFENCE_ITEM) return UseDefenceItem(TableIn(note));
  if (name == BATTLE_GOD_SKILL_SELECT) return Command(attackers, note, {kSelect});
  if (name == BATTLE_GOD_SKILL_CAST) return Command(attackers, note, {kCast});
  if (name == BATTLE_GOD_SKILL_CANCEL) return Command(attackers, note, {kCancel});
  if (name == BATTLE_GOD_SKILL_AUTO_CAST_ATK) return Command(attackers, note, {kSelect, kCast});
  if (name == BATTLE_GOD_SKILL_AUTO_CAST_DEF) {
    Command(FindGroup(GroupType::DEFENCER), note, {kSelect, kCast});
  } else if (name == BATTLE_CHANGE_GAME_SPEED) {
    if (const auto speed = NumberIn<float>(note)) UpdateGameSpeed(*speed, true);
  } else if (name == BATTLE_SKILL_ISAUTO) {
    isAuto = FlagIn(note).value_or(isAuto);
  } else if (name == HOOK_BATTLE_IDLE_BOX_SHOW) {
    if (const auto show = FlagIn(note)) OnHookIdleBoxShow(*show);
  }
}

void BattleManager::OnStatusNote(const Notification& note) {
  // Without a body the present flags are applied again. A body that is no number changes nothing
  // and applies nothing.
  if (note.Body().has_value()) {
    const std::optional<int32_t> bits = NumberIn<int32_t>(note);
    if (!bits) return;
    hookLoseFocus = MyTools::CheckIntValue(*bits, 0);
    hookCameraEnable = MyTools::CheckIntValue(*bits, 1);
  }
  SetBattleState();
}

void BattleManager::StartBattle(const std::string& ctrlModule) {
  // The module name comes first, because the call below is addressed to it. `IsHook` as set here
  // is provisional: the fight table's own value replaces it in `StartFSM`.
  LuaCtrlModule = ctrlModule;
  IsHook = ctrlModule == kIdleModule;
  CallLuaMethodFullName("StartFight");
}

void BattleManager::StartFSM(const LuaTable& fightTable) {
  StateManager& machine = StateManager::Instance();
  const bool wasHook = IsHook;
  // An idle battle that has started up ignores further fight tables; its team changes through
  // `UpdateHookFightData` instead.
  if (wasHook && machine.StartUp()) return;
  try {
    // Ahead of the rest, because an idle battle's units are read without their commander skills.
    IsHook = fightTable.Get("IsHook", false);
    InitFightData(FightTable::Read(fightTable));
  } catch (const std::exception& error) {
    // Undone by hand, as it was set before the read that failed; the other fields are written
    // after the checks.
    IsHook = wasHook;
    return Debugger::LogError("the battle cannot start: {0}", error.what());
  }
  if (IsHook) return machine.EnterHookDefaultState();
  if (TriggerType == FightTriggerType::FightTrigger_Defence) {
    machine.EnterDefenceState();
  } else {
    machine.EnterDefaultState();
  }
  // Idle battles have returned above and leave the music as it is.
  Common::audio()->PlayBackgroundMusic("bgm_stage", "music", 1);
}

void BattleManager::InitFightData(FightTable fight) {
  BattleGroup::ShellTemplate();
  // Goes before the assignments, because it throws for an unusable scene and the battle's fields
  // must then still hold their old values.
  InitMapConf(fight.sceneId);
  if (const auto mapNodes = std::ssize(mapConf->fight_round_node_list);
      !IsHook && fight.battleNodes > mapNodes) {
    Debugger::LogError(
        "the map of scene {0} has {1} of the fight's {2} battle nodes; its last one serves for the rest",
        SceneId, mapNodes, fight.battleNodes);
  }
  LuaCtrlModule = std::move(fight.ctrlModule);
  TriggerType = fight.triggerType;
  IdleMinInterval = fight.idleMinInterval + 1;
  isPvp = fight.isPvp;
  isAuto = fight.isAuto;
  hookLoseFocus = fight.hookLoseFocus;
  hookCameraEnable = fight.hookCameraEnable;
  MaxBattleNode = fight.battleNodes;
  unitInfos.SetItem(GroupType::ATTACKER, std::move(fight.attackers));
  unitInfos.SetItem(GroupType::DEFENCER, std::move(fight.defenders));
}

void BattleManager::InitMapConf(int32_t sceneId) {
  const auto scene = FindRecord(mStaticDataModel->sceneConfDic, sceneId);
  if (!scene) throw std::runtime_error(fmt::format("\"SceneId\": the scene table has no row {}", sceneId));
  Debugger::Log("场景配置:{0}/场景名:{1}/坐标配置:{2}", sceneId, scene->sceneName, scene->sceneInfoID);
  const auto map = FindRecord(mStaticDataModel->mapConfDic, scene->sceneInfoID);
  // A map without nodes is refused, because `MapNode` takes the size minus 1 as its upper limit
  // and would answer -1.
  if (!map || map->fight_round_node_list.empty()) {
    throw std::runtime_error(fmt::format("\"SceneId\": scene {} has no map with a battle node", sceneId));
  }
  SceneId = sceneId;
  sceneBaseVo = scene;
  mapConf = map;
}

void BattleManager::UpdateHookFightData(const LuaTable& table) {
  BattleGroup* attackers = FindGroup(GroupType::ATTACKER);
  if (!IsHook || !attackers) return;
  UnitInfoList records;
  try {
    records = FightTable::ReadAttackers(table);
  } catch (const std::exception& error) {
    return Debugger::LogError("the idle team cannot be refreshed: {0}", error.what());
  }
  BattleGroup::Team team;
  for (const auto& info : records) {
    // Positions are worked out for the battle node being fought now, before the side receives the
    // records by guid.
    info->posInfo = BattlePoint(GroupType::ATTACKER, info->mapIndex);
    team.Add(info->guid, info);
  }
  attackers->UpdateHookFightData(std::move(team));
}

void BattleManager::UseDefenceItem(const LuaTable& table) {
  const auto integerOf = [](const LuaValue& value) {
    // Goes through text, so a number written as a string is accepted too.
    return platform::ParseNumber<int32_t>(value.ToString());
  };
  const auto behavior = static_cast<BehaviorType>(integerOf(table.Get("behaviorType")).value_or(-1));
  // The cast accepts whatever number the table holds, so values other than these two are stopped
  // here before a side is picked.
  if (behavior != BehaviorType::HELP && behavior != BehaviorType::HARM) return;
  BattleGroup* side = FindGroup(behavior == BehaviorType::HELP ? GroupType::ATTACKER : GroupType::DEFENCER);
  if (!side) return;
  const LuaTable buffIds = table.Get("buffIds").AsTable();
  // Script arrays count from 1. An id that is not an integer is passed over and the rest are still
  // added.
  for (int index = 1; index <= buffIds.Length(); ++index) {
    if (const auto buffId = integerOf(buffIds.Get(index))) side->AddBuffImpact(*buffId);
  }
}
