/*
 * Builds the world in which the battle tests run: Lua helpers that make fight tables, a lasting
 * scene with the UI and the note queue, a stage that can be entered and left, and the tables and
 * content both refer to. The constructor sets all this up and enters the first stage. A test then
 * calls Start, which makes the script send its notes to the battle, runs frames until a state is
 * reached, and reads what happened through Unit, Calls and States. Numbers and names are shared
 * between the scripts, tables and content here, so they have to change together.
 */
#include "campaign.h"

#include "battle/battle_components.h"
#include "battle/flow/battle_script_tools.h"
#include "battle/rules/impacts/damage_utility.h"
#include "bridge/util/script_calls.h"
#include "platform/core/clock.h"
#include "platform/engine_components.h"
#include "platform/lua/binder.h"
#include "platform/scene/layers.h"
#include "resources/loaders/combin_perfab.h"
#include "resources/loaders/resource_manager.h"
#include "support/battle/battle_library.h"
#include "support/config/config_builder.h"
#include "support/resources/packed_content.h"
#include "ui/pages/ui_manager.h"

namespace {

// Merge copies the given fields over the defaults one by one and not in depth, so a field that is
// a table replaces the whole default table. Start first sets Ctrl.StartFight and then sends
// p_fight_init; the battle answers by calling that function, which sends the fight itself. Each
// unit's guid is '1_' and its number, which is the name Unit() looks for. SendFightEventsRequst
// passes the flag on to Ctrl.Report, so reports appear in the same record as the other calls.
constexpr char kScripts[] = R"(
  Send = Corvane.Util.SendNotification
  HIDING, PLAIN, BIRTH_PLOT, LOST_PLOT, SPARSE, NO_NODES = 9999999, 1, 2, 3, 4, 5

  local function Merge(table, fields)
    for key, value in pairs(fields or {}) do table[key] = value end
    return table
  end
  local function Unit(number, unitType, hp, attack, fields)
    return Merge({guid = '1_' .. number, unitType = unitType, id = 1, level = 1, mapIndex = 0, param1 = hp,
                  param2 = hp, attrs = {0, 0, attack, 0, 0, 1000}, skills = {1, 1}}, fields)
  end
  -- A hero fells a monster with one blow, and neither a monster nor a dummy comes near killing anybody.
  function Hero(number, fields) return Unit(number, 1, 100000, 200, fields) end
  function Monster(number, fields) return Unit(number, 4, 100, 10, fields) end
  function Dummy(number, fields) return Unit(number, 4, 1e9, 0, Merge({skills = {}}, fields)) end
  function Boss(number, id) return Monster(number, {unitType = 5, id = id or 2}) end
  function Jumper(number) return Monster(number, {mapIndex = HIDING}) end
  function Wave(normal, before, middle) return {normal = normal, before = before or {}, middle = middle or {}} end
  function Fight(fields)
    return Merge({CtrlModule = 'Ctrl', SceneId = PLAIN, IdleMinInterval = 0, HookCameraEnable = true,
                  AtkFightUnitInfos = {Hero(1)}, DefFightUnitInfos = {Wave{Monster(11)}}}, fields)
  end
  function Start(fields)
    function Ctrl.StartFight() Send('p_fight_start_fsm', Fight(fields)) end
    Send('p_fight_init', 'Ctrl')
  end

  BattleDataParser = {FightEvents = {}}
  function BattleDataParser.SendFightEventsRequst(report) Ctrl.Report(report.flag) end)";

// State 1 leads to the near animation, which raises AnimEnd after 0.2, and state 2 to the far one,
// which raises it after 0.3.
constexpr char kCoin[] = R"({"name": "money", "children": [
  {"name": "drop", "children": [{"name": "coin"}], "components": [{"type": "Coin"},
    {"type": "Animator", "controller": {
      "states": {"wait": {}, "near": {"events": [[0.2, "AnimEnd"]]}, "far": {"events": [[0.3, "AnimEnd"]]}},
      "transitions": [{"from": "wait", "to": "near", "when": {"state": 1}},
                      {"from": "wait", "to": "far", "when": {"state": 2}}]}}]}]})";

// Built once by the constructor and apart from the stage, so the note queue and the UI live on
// when a test leaves the battle scene.
constexpr char kLastingScene[] = R"({
  "components": [{"type": "ParseDataInfo"},
                 {"type": "UIManager", "Normal_Trans": "Normal", "Sys_Trans": "System", "uiCamera": "camera"}],
  "children": [
    {"name": "Normal"},
    {"name": "camera", "components": [{"type": "Camera", "orthographic": true}]},
    {"name": "System", "children": [{"name": "Box_BG", "position": [2, 3, 0]}],
     "components": [{"type": "Animator", "controller": {"states": {"shut": {}, "box_obj": {"length": 1}}}}]}]})";

// The ground's top lies at y = 0 and spans x from -7 to 23 and z from -15 to 35. That covers every
// row of the full map, whose points run from x = 0 to 16 and from z = -10 to 28, so units have
// ground to walk on wherever they are placed.
constexpr char kStage[] = R"({"name": "Battle",
  "components": [{"type": "BattleManager", "mainCamera": "camera", "coin_exp_Creater": "coins"}],
  "children": [
    {"name": "camera", "components": [{"type": "Camera"}, {"type": "RtsCamera"},
                                      {"type": "FollowHelper", "FollowTarget": "../follow"}]},
    {"name": "follow", "components": [{"type": "NavAgent", "avoidance": "None", "turnSpeed": 0}]},
    {"name": "coins", "components": [{"type": "CoinExpCreater", "coin_obj": "@coin"}]},
    {"name": "fog", "components": [{"type": "Fog"}]},
    {"name": "grass", "components": [{"type": "SimpleAnimation", "clip": {"length": 1, "loop": true}},
                                     {"type": "ShakeGrassAnim", "last_time": 0.25, "end_more_time": 1}]},
    {"name": "ground", "layer": "SceneLand", "position": [8, 0, 10],
     "components": [{"type": "BoxCollider", "center": [0, -0.5, 0], "size": [30, 1, 50]},
                    {"type": "NavGround", "areas": ["Walkable", "CameMove"]}]}]})";

// The tables below name these files by parts of their paths. Nothing here is called lost, so the
// rows that use that name ask for content that cannot be found.
const ContentFiles kContent{
    {"Assets/GameRes/UnitModel/footman.template", R"({"components": [
       {"type": "UnitResource", "topPoint": ".", "middlePoint": ".", "bottomPoint": "."},
       {"type": "Animator", "controller": {"states": {"idle01": {"length": 1}, "run": {"length": 1},
         "patk011": {"length": 0.5}, "death01": {"length": 0.5}, "yawn": {"length": 1}}}}]})"},
    {"Assets/GameRes/UnitModel/baoxiang.template", R"({"components": [{"type": "SphereCollider", "radius": 3},
       {"type": "Animator", "controller": {"states": {"idle01": {}, "patk011": {"length": 0.5}}}}]})"},
    {"Assets/GameRes/WWEffect/Buff/Fx_chusheng.template", "{}"},
    {"Assets/GameRes/WWEffect/Hurt/spark.template", "{}"},
    {"Assets/GameRes/WWEffect/Boss/entry.template",
     R"({"components": [{"type": "Animator", "controller": {"states": {"Boss_animator": {"length": 1}}}}]})"},
    {"Assets/GameRes/WWEffect/Plot/birth.template", R"({
       "components": [{"type": "Animator", "controller": {"states": {"ride": {"length": 2.6}}}}],
       "children": [
         {"name": "jueshe", "children": [{"name": "p_0", "children": [{"name": "player", "position": [1, 0, 2]}]}]},
         {"name": "jueshe_FX", "children": [{"name": "2", "children": [{"name": "fx", "active": false}]}]}]})"},
};

ConfigBuilder::Points Row(float z) {
  ConfigBuilder::Points points;
  // The point with index n stands at x = 2n, so index 3 of Row(6) is (6, 0, 6). The tests take
  // their expected positions from this.
  for (int index = 0; index < 9; ++index) points.emplace_back(2 * index, 0, z);
  return points;
}

std::string Round(float delay, float z) {
  // The delay goes in front and z into each of the four points. Round(0.5, 8) starts with
  // "0.5~1~12,0,8;" and lists 4,0,8 and 6,0,8 and 8,0,8 near its end.
  return fmt::format(
      "{0}~1~12,0,{1};0,0,0;1,1,1;5#1#grass#0#2,2#30,30#0#1~0.1,0.1~4,0,{1};6,0,{1};8,0,{1}~0.1", delay, z);
}

std::string FullMap() {
  std::vector<std::string> waves;
  for (const float z : {0.f, 10.f, 20.f}) {
    // The three rounds share one row of points and differ in their delay. For the first wave, at z
    // = 0, they lie at z = 8, between its row at 6 and the next wave at 10.
    const std::string hidden = Round(0.5f, z + 8) + "!" + Round(1, z + 8) + "*" + Round(4, z + 8);
    waves.push_back(ConfigBuilder::Wave(Row(z), Row(z + 6), hidden, Row(z - 4)));
  }
  return ConfigBuilder::Map(Row(-10), waves);
}

/// One point to a list, no speeds, no camera presets, no charge-in and no hiding places.
std::string SparseMap() {
  // A percent sign has no special meaning to fmt, so both reach the text: point(1) gives
  // "0,0,1;0,0,0;1,1,1%%".
  const auto point = [](int z) { return fmt::format("0,0,{};0,0,0;1,1,1%%", z); };
  return ConfigBuilder::Map({{0, 0, -10}}, {point(0) + "$" + point(1) + "$"});
}

// Scene rows 1 to 5 match PLAIN, BIRTH_PLOT, LOST_PLOT, SPARSE and NO_NODES in the scripts, and
// monster 2 is the default of Boss(). Scene 5 has just a line of player points and no waves, which
// makes it the scene without a battle node. Rows that tests rely on being absent, such as 99, must
// stay out.
void InstallTables() {
  const auto boss = [](const char* effect) {
    return ConfigBuilder::Columns{
        {"unitType", FightUnitType::UNIT_BOSS}, {"iconID", 77}, {"bossEffect", effect}};
  };
  ConfigBuilder()
      .Hero(1)
      .Hero(2, {{"modelScale", 2}})
      .Hero(3, {{"unitType", FightUnitType::UNIT_MONSTER}})
      .Monster(1)
      .Monster(2, boss("Boss/entry"))
      .Monster(3, boss("Boss/lost"))
      .Monster(4, {{"modelName", "lost"}})
      .Monster(5, {{"unitType", FightUnitType::UNIT_TOWER}})
      .Monster(6)
      .Skill(1, {{"effectPath", "hit@patk011"}, {"impactIds", 1}, {"resettarget", 1}})
      .Effect("hit@patk011", "受击特效信息=spark,0.2,1,2,0\n回合结束关键帧延迟=0.4\n回合结束总延时=0.4")
      .Buff(1, {{"buffSubType", BuffSubType::DAMAGE}, {"attribute", "1000,0,0,0"}})
      .Buff(2, {{"buffSubType", BuffSubType::COLOR}, {"attribute", "0,0,0,0"}})
      .Buff(Campaign::kSummon, {{"buffSubType", BuffSubType::SUMMON}, {"attribute", "1"}})
      .Buff(Campaign::kMerge, {{"buffSubType", BuffSubType::HT}, {"attribute", "6,1"}})
      .Buff(Campaign::kHeroMerge, {{"buffSubType", BuffSubType::HT}, {"attribute", "2,3"}})
      .Pet(1, {{"model", "footman"}})
      .PetPosition(1, {{"pet", "footman"}})
      .Trigger(0)
      .Scene(1, "plain", FullMap())
      .Scene(2, "birth", FullMap() + "出生剧情动画=1;birth\n")
      .Scene(3, "lost", FullMap() + "出生剧情动画=1;lost\n")
      .Scene(4, "sparse", SparseMap())
      .Scene(5, "bare", "玩家出生点信息=" + ConfigBuilder::Group(Row(0)))
      .Install();
}

// Has to be bound before kScripts runs, because Send takes its value from SendNotification at that
// moment.
void BindBattleCalls(lua::State& lua) {
  lua.Namespace("Corvane.Util")
      .Function("SendNotification", &Corvane::Util::SendNotification)
      .Function("BattleDelayToInvokeDo", &Corvane::Util::BattleDelayToInvokeDo);
}

}  // namespace

// The order matters. Component types and layers are registered before anything is built from text
// that names them, and the loaders start before resourceManager is used. The coin template and
// uiManager are in place before EnterScene, since the stage refers to "@coin" and the battle hangs
// its head bar area under Normal_Trans.
Campaign::Campaign() : ScriptTest(BindBattleCalls) {
  platform::RegisterEngineComponents();
  platform::RegisterComponents<CombinPerfab, Corvane::UIManager>();
  RegisterBattleComponents();
  platform::Layers::Define(9, "SceneLand");
  platform::Layers::Define(11, "NoSee");
  PackContent(kContent);
  StartLoaders();
  Common::resourceManager->combinPerfab = BuildTemplate("library", kBattleLibrary).Get<CombinPerfab>();
  BuildTemplate("coin", kCoin);
  Common::uiManager = Build(kLastingScene).Get<Corvane::UIManager>();
  InstallTables();
  Spy("Ctrl");
  Run(kScripts);
  EnterScene();
}

void Campaign::EnterScene() {
  stage = Build(kStage);
  // One frame lets the new stage begin, and it already takes the first note if some are waiting.
  RunFrames();
}

void Campaign::LeaveScene() {
  stage->Destroy();
  // Destroy is not immediate like DestroyNow, so a frame is run to let the stage go before another
  // is built.
  RunFrames();
}

void Campaign::Start(std::string_view fields) {
  // Doubled braces stand for single ones, so the fields "TriggerType = 11" become the Lua call
  // Start{TriggerType = 11}.
  Run(fmt::format("Start{{{}}}", fields));
  // Notes are taken one a frame: the first frame takes p_fight_init, whose StartFight call sends
  // p_fight_start_fsm, and the second takes that.
  RunFrames(2);
}

bool Campaign::RunUntilState(GameStateType state, float seconds) {
  return RunUntil([=] { return State() == state; }, seconds);
}

int Campaign::FramesUntilState(GameStateType state) {
  const int64_t first = platform::Clock::Frame();
  // On a time-out this records a failure and still returns the frames that were run.
  EXPECT_TRUE(RunUntilState(state));
  return static_cast<int>(platform::Clock::Frame() - first);
}

Handle<FightUnit> Campaign::Unit(int number) {
  // Inactive units are searched as well, so one that is not shown is still found. An unknown
  // number gives an empty handle.
  for (const auto& unit : Battle().GetNode().GetAllInChildren<FightUnit>(platform::Inactive::Include)) {
    if (unit->Name() == fmt::format("1_{}", number)) return unit;
  }
  return {};
}

// A unit can exist before its side counts it among the living, so finding it is not enough. An
// empty handle ends the test before it is followed.
bool Campaign::IsOnField(int number) {
  const Handle<FightUnit> unit = Unit(number);
  return unit && Side(unit->unitInfo->groupType).AllAliveUnits().ContainsValue(unit);
}

// Skips the blow: the health is set to 0 and the side is told directly. The unit must exist,
// because the handle is followed without a check.
void Campaign::Kill(int number) {
  FightUnit& unit = *Unit(number);
  unit.unitInfo->SetAttrHp(0);
  Side(unit.groupType).FootmanDied(unit, {});
}

void Campaign::Apply(int32_t buffId, int number) {
  DamageUtility::CalculateImpacts(false, nullptr, *Unit(number), {buffId}, 1, {Unit(number)});
}

// Reads the record without emptying it and keeps the order in which the calls were made, whatever
// the order of the names asked for.
Campaign::Texts Campaign::Calls(std::initializer_list<std::string_view> functions) const {
  Texts calls;
  for (const std::string& call : Lua().Globals().Get("SpiedCalls", Texts())) {
    for (const std::string_view function : functions) {
      // The bracket belongs to the prefix, so a name does not also match a longer one that begins
      // with it. The module name is cut off, which turns "Ctrl.Report(1)" into "Report(1)".
      if (call.starts_with(fmt::format("Ctrl.{}(", function)))
        calls.push_back(call.substr(call.find('.') + 1));
    }
  }
  return calls;
}

std::string Campaign::States() const {
  std::string states;
  for (const std::string& call : Calls({"UpdateGameState"})) {
    const size_t open = call.find('(') + 1;
    // Cuts out what stands between the brackets. In "UpdateGameState(SPAWN)", 22 characters long,
    // open is 16 and the length is 22 - 16 - 1 = 5, which gives "SPAWN".
    states += (states.empty() ? "" : " ") + call.substr(open, call.size() - open - 1);
  }
  return states;
}
