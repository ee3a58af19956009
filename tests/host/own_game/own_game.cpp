/*
 * Builds a small game from a Lua script and generated tables, launches it in the test host and
 * lets a test drive it through Lua. SetUp packs both, then Boot launches the game and waits for
 * its scripts; a test may call Boot again to start afresh from the same package. From there Run
 * sends statements to Lua and RunUntilTrue advances frames until a Lua condition holds. What the
 * battle did is read back with List from the script's global tables, which keep filling until
 * Forget replaces them.
 */
#include "own_game.h"

#include "platform/text/strings.h"
#include "support/config/config_builder.h"

namespace {

// Enter clears state before it loads the scene, so that a wait for a state cannot be met by the
// battle before it, and calls Forget once the scene is there. The functions in answers run inside
// the battle's own call, after the name has been recorded, so a test can act in the middle of a
// state change. Hear counts its arguments with select, which keeps nil ones in their places.
// Describe shortens an event to a line such as "3 COMMON_SKILL skill 1", and the assert on
// event.index makes a lost or repeated event fail.
constexpr char kScripts[] = R"(
  Send, pages = Corvane.Util.SendNotification, LuaHelper.GetPageManager()
  local HIDING, PLAIN, BIRTH_PLOT = 9999999, 1, 2

  local function Unit(number, unitType, id, place, hp, attack, defence, skills, fields)
    local unit = {guid = '1_' .. number, unitType = unitType, id = id, level = 1, mapIndex = place, param1 = hp,
                  param2 = hp, attrs = {0, 0, attack, defence, defence, 1000}, skills = {}}
    for i, skill in ipairs(skills) do unit.skills[2 * i - 1], unit.skills[2 * i] = skill, 1 end
    for key, value in pairs(fields or {}) do unit[key] = value end
    return unit
  end
  function Hero(number, skills, fields) return Unit(number, 1, 1, number, 50000, 200, 0, skills or {1}, fields) end
  function Monster(number, place, skills, fields)
    return Unit(number, 4, 1, place, 300, 20, 50, skills or {1}, fields)
  end
  local function Jumper(number) return Monster(number, HIDING) end
  local function Boss(number) return Monster(number, 1, {1}, {unitType = 5, id = 2}) end
  local function Node(normal, before, middle) return {normal = normal, before = before or {}, middle = middle or {}} end

  fights = {}
  -- Hero 1 summons and has a pet, and hero 2 raises hero 3, who comes dead. Monster 21 merges with 22.
  function fights.story()
    return {SceneId = BIRTH_PLOT, TriggerType = 1, IsAuto = true,
      AtkFightUnitInfos = {Hero(1, {1, 2}, {petId = 1, petSkill = {id = 5, level = 1}}), Hero(2, {1, 3}),
                           Hero(3, {1}, {param1 = 0})},
      DefFightUnitInfos = {Node({Monster(11, 0)}, {{Jumper(12)}}, {{Jumper(13)}}),
                           Node{Monster(21, 0, {1, 4}, {param1 = 5000, param2 = 5000}),
                                Monster(22, 2, {1}, {id = 3, param1 = 5000, param2 = 5000})},
                           Node({Boss(31)}, {}, {{Jumper(32), Jumper(33)}})}}
  end
  function fights.boss()
    return {SceneId = PLAIN, AtkFightUnitInfos = {Hero(1, {1, 2}, {petId = 1, petSkill = {id = 5, level = 1}})},
            DefFightUnitInfos = {Node({Boss(11)}, {{Jumper(12)}})}}
  end
  function fights.defence(secondHp, monster)
    return {SceneId = PLAIN, TriggerType = 10,
            AtkFightUnitInfos = {Hero(1, {1}, {param1 = 1000}), Hero(2, {1}, {id = 2, param1 = secondHp or 0})},
            DefFightUnitInfos = {Node{Monster(monster or 11, 0, {})}}}
  end
  function fights.idle()
    return {SceneId = PLAIN, IsHook = true, AtkFightUnitInfos = {Hero(1, {1}, {petId = 1}), Hero(2)},
            DefFightUnitInfos = {Node({Monster(11, 1)}, {}, {{Jumper(12), Jumper(13)}})}}
  end

  -- `heard` lists the calls, `states` the states and `events` the report; `on` holds a test's answers.
  function Forget() heard, states, events, on, state = {}, {}, {}, {}, nil end
  local function Hear(name)
    return function(...)
      local words = {name}
      for i = 1, select('#', ...) do words[i + 1] = tostring((select(i, ...))) end
      table.insert(heard, table.concat(words, ' '))
      if on[name] then on[name](...) end
    end
  end
  local control = {}
  for name in ([[UpdateBattleNode BossWarnShow UpdateSkillUnitDeath UpdateSkillUnitRevive EndRoundFight
                 SendAttackerHpInfo]]):gmatch('%a+') do
    control[name] = Hear(name)
  end
  function control.UpdateGameState(name)
    state = name
    table.insert(states, name)
    if on[name] then on[name]() end
  end
  TeamCtrl, ExploreCtrl = control, control
  IdleEventDataParse = {IdleBoxOperFormBattle = Hear('BoxOpened')}

  function SendFight(fight)
    fight.CtrlModule = fight.IsHook and 'ExploreCtrl' or 'TeamCtrl'
    fight.IdleMinInterval, fight.HookCameraEnable = 0, true
    Send('p_fight_start_fsm', fight)
  end
  function Enter(name, answers)
    local fight = fights[name]()
    state = nil
    pages:EnterFightScene(fight.SceneId, 'arena', function()
      Forget()
      on = answers or {}
      function control.StartFight() SendFight(fight) end
      Send('p_fight_init', fight.IsHook and 'ExploreCtrl' or 'TeamCtrl')
      if on.Entered then on.Entered() end
    end)
  end

  -- The battle's own guids begin with the time of day, so only their counter is written down.
  local function Who(pair) return (pair.hiUint > 1 and 'new' or '') .. pair.lowUint end
  local function Describe(event)
    local cast, effect = event.skill_info, event.effect_info
    if cast then return ('%s %s skill %d'):format(Who(cast.attacker_guid), cast.skill_type, cast.skill_id) end
    local change = effect.change
    return ('%s %s %d on %s'):format(Who(effect.attacker_guid), event.type, effect.effect_id, Who(effect.target_guid))
        .. (change.attrs and ' ' .. change.attrs[1].value or '')
        .. (change.unit and (' makes %s of row %d'):format(Who(change.unit.guid), change.unit.id) or '')
  end
  BattleDataParser = {FightEvents = {}}
  function BattleDataParser.SendFightEventsRequst(report)
    for _, event in ipairs(report.events) do
      assert(event.index == #events + 1, 'the report has a gap')
      table.insert(events, Describe(event))
    end
  end
  Forget())";

// Nine points two units apart, with x from 2 * 0 - 4 = -4 to 2 * 8 - 4 = 12. That is long enough
// for the places the fights give their units, of which the highest apart from HIDING is 3.
ConfigBuilder::Points Row(float z) {
  ConfigBuilder::Points points;
  for (int index = 0; index < 9; ++index) points.emplace_back(2 * index - 4, 0, z);
  return points;
}

// Lays three waves along z, 15 units apart, beyond the birth row at -25. The story has three
// nodes, one for each wave; the other fights have a single node.
std::string Map() {
  std::vector<std::string> nodes;
  for (const float z : {-15.f, 0.f, 15.f}) {
    // The {0} repeats the one argument wherever the text needs it, so these points move along with
    // their wave: z + 8 is -7, 8 and 23 in turn.
    const std::string round = fmt::format(
        "0.5~1~12,0,{0};0,0,0;1,1,1;5#1##0#2,3#20,30#0#1~0.1,0.3~-2,0,{0};0,0,{0};2,0,{0}~0.1", z + 8);
    // For the wave at 0 the rows lie at z 0, 6 and -4, so they never overlap those of the waves at
    // -15 and 15.
    nodes.push_back(ConfigBuilder::Wave(Row(z), Row(z + 6), round + "!" + round, Row(z - 4)));
  }
  return ConfigBuilder::Map(Row(-25), nodes);
}

// Skills, impacts and buffs share their numbers: skill 2 leads through impact 2 to buff 2, which
// summons monster row 4. Buff 4 holds "3,5", the row of the partner, which monster 22 has, and the
// row that the merge makes. Buff 6 belongs to no skill; the defence test hands it out as an item.
// The scripts and the tests' expectations repeat these numbers, so they have to change together.
ContentFiles Tables() {
  const auto skill = [](SkillType kind, int32_t impact, ConfigBuilder::Columns columns = {}) {
    // The common columns are merged into the caller's own. No caller passes one of these four
    // keys, so nothing competes.
    columns.insert({{"skilltype", ConfigBuilder::Kinds({kind})},
                    {"impactIds", impact},
                    {"effectPath", "blow@patk011"},
                    {"resettarget", 1}});
    return columns;
  };
  // The limit of one cast keeps the summon and the merge from repeating, and the story test
  // expects exactly one of each.
  const ConfigBuilder::Columns onceOnItself{
      {"behaviorType", BehaviorType::HELP}, {"aiLogic", AiLogic::SELF}, {"limitTime", 1}};
  ConfigBuilder config;
  // Only scene 2 carries the extra line for a plot at birth, which is why the story goes to PLOT
  // straight after SPAWN while the boss fight in scene 1 goes to BOSS.
  config.Hero(1)
      .Hero(2, {{"modelScale", 2}})
      .Monster(1)
      .Monster(2, {{"unitType", FightUnitType::UNIT_BOSS}, {"bossEffect", "Plot/demon_arrives"}})
      .Monster(3)
      .Monster(4, {{"unitType", FightUnitType::UNIT_CALL}})
      .Monster(5, {{"baseHP", 600}})
      .Effect("blow@patk011", "受击特效信息=spark,0.2,1,2,0\n回合结束关键帧延迟=0.4\n回合结束总延时=0.4")
      .Skill(1, skill(SkillType::NORMALATTACK, 1))
      .Skill(2, skill(SkillType::ACTIVE, 2, onceOnItself))
      .Skill(3, skill(SkillType::ACTIVE, 3,
                      {{"behaviorType", BehaviorType::HELP}, {"aiLogic", AiLogic::DEAD}, {"limitTime", 1}}))
      .Skill(4, skill(SkillType::ACTIVE, 4, onceOnItself))
      .Skill(5, skill(SkillType::ACTIVE_PET, 5, {{"tmSkillType", TmSkillType::DANTI}}))
      .Buff(1, {{"buffSubType", BuffSubType::DAMAGE}, {"attribute", "1000,0,0,0"}})
      .Buff(2, {{"buffSubType", BuffSubType::SUMMON}, {"attribute", "4"}})
      .Buff(3, {{"buffSubType", BuffSubType::RESURGE}, {"attribute", "500"}})
      .Buff(4, {{"buffSubType", BuffSubType::HT}, {"attribute", "3,5"}})
      .Buff(5, {{"buffSubType", BuffSubType::X_DAMAGE}, {"attribute", "10,0"}})
      .Buff(
          6,
          {{"buffSubType", BuffSubType::HOT}, {"attribute", "0,0,1000,0"}, {"cost", 500}, {"interval", 500}})
      .Pet(1, {{"model", "pet_fox"}})
      .PetPosition(1, {{"pet", "pet_fox"}})
      .Scene(1, "plain", Map())
      .Scene(2, "birth", Map() + "出生剧情动画=1;heroes_arrive\n");
  ContentFiles files;
  for (const auto& [key, text] : config.Texts()) files["config/" + key + ".txt"] = text;
  return files;
}

}  // namespace

// The package has to exist before the launch. Boot is separate so that a test can launch again,
// with another seed for instance, without packing anew.
void OwnGame::SetUp() {
  Pack("package", "1.0.0", kScripts, Tables());
  Boot();
}

// A failed ASSERT_TRUE returns from here, so the call that hides the view is not sent to scripts
// that never came up.
void OwnGame::Boot() {
  Launch();
  ASSERT_TRUE(RunUntilScriptsRun());
  // The update screen would take every touch.
  Run("Scenes.FindNode('InitView'):SetActive(false)");
}

// Eval takes an expression, so the statements are wrapped in a function that is called at once,
// and "or nil" turns its lack of a result into one value. Names assigned without local become
// globals and last between calls, as waves and left do in the tests. A Lua line comment at the end
// of the statements would swallow the closing end.
void OwnGame::Run(const std::string& statements) { Eval("(function() " + statements + " end)() or nil"); }

// The condition is negated in Lua, so nil counts as not yet true, just like false. It is checked
// before the frame count, which gives the last frame its check too: 3 seconds mean 180 frames and
// up to 181 checks. A host that stops running ends the wait early.
bool OwnGame::RunUntilTrue(const std::string& expression, int seconds) {
  for (int frames = 60 * seconds; Eval("not (" + expression + ")") == "true"; --frames) {
    if (frames == 0 || !host->IsRunning()) return false;
    RunFrames(1);
  }
  return true;
}

// The entries travel as one text joined by '|', so none of them may contain that character. Empty
// text is answered as an empty list, which also means that a list holding a single empty entry
// cannot be told from one with none.
OwnGame::Lines OwnGame::List(const std::string& expression) {
  const std::string text = Eval("table.concat(" + expression + ", '|')");
  if (text.empty()) return {};
  const auto entries = platform::Split(text, '|');
  return {entries.begin(), entries.end()};
}
