// The sample's scene "arena" and model "footman" must serve scripts and tables that they have never seen.

#include <gmock/gmock.h>

#include "battle/presentation/models/unit_resource.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "support/config/config_builder.h"
#include "support/host/game_test.h"

namespace {

// Fight empties states but leaves complaints alone, so a complaint from an earlier fight stays
// visible. The logger keeps each line that is not of the plain Log kind, apart from the lock
// count. One hero with 100000 HP meets one monster with 300, and at about 100 a blow it falls
// after three or four, so the outcome is settled and quick.
constexpr char kScript[] = R"(
  GameManager, BattleDataParser, states, complaints = {}, {FightEvents = {}}, {}, {}
  ExploreCtrl = {UpdateGameState = function(name) states[name] = true end}

  local function Unit(guid, unitType, hp, mapIndex)
    local attrs = {0, 0, 100, 0, 0, 1000}
    for i = 7, 31 do attrs[i] = 0 end
    return {guid = guid, unitType = unitType, id = 1, level = 1, mapIndex = mapIndex,
            param1 = hp, param2 = hp, attrs = attrs, skills = {1, 1}}
  end

  function Fight(triggerType, idle)
    states = {}
    Debugger.logger = function(line, _, kind)
      local isLockCount = line:find("UILockCount") -- logged at error level on every scene entry
      if kind ~= LogKind.Log and not isLockCount then table.insert(complaints, line) end
    end
    LuaHelper.GetPageManager():EnterFightScene(1, "arena", function()
      Corvane.Util.SendNotification("p_fight_start_fsm", {
        CtrlModule = "ExploreCtrl", SceneId = 1, TriggerType = triggerType, IsHook = idle,
        IdleMinInterval = 0, HookCameraEnable = true, AtkFightUnitInfos = {Unit("1_1", 1, 100000, 0)},
        DefFightUnitInfos = {{normal = {Unit("2_1", 4, 300, 1)}, before = {}, middle = {}}}})
    end)
  end
)";

// Runs the sample's scene and model with a script and tables written here. SetUp leaves a launched
// game; each test then starts a fight through Lua and waits with Reaches for the states it needs.
class SampleArena : public GameTest {
 protected:
  /// The two sides start in opposite corners of the promised 60 x 60.
  void SetUp() override {
    // The corners lie at 29 of the 30 units on each side of the centre. The hero's mapIndex 0 is
    // the single birth point (-29, -29) and the monster's 1 is the second of the foes, (29, 29),
    // so the way between them crosses the whole floor.
    const ConfigBuilder::Points births{{-29, 0, -29}}, charge{{29, 0, -29}}, entry{{0, 0, 0}, {2, 0, 2}};
    const ConfigBuilder::Points foes{{-29, 0, 29}, {29, 0, 29}};
    ConfigBuilder config;
    config.Hero(1)
        .Monster(1)
        .Skill(1, {{"effectPath", "hit@patk011"}, {"resettarget", 1}})
        .Effect("hit@patk011", "受击特效信息=spark,0.2,0,2,0")
        .Buff(1, {{"buffSubType", BuffSubType::DAMAGE}, {"attribute", "1000,0,0,0"}})
        .Scene(1, "arena", ConfigBuilder::Map(births, {ConfigBuilder::Wave(entry, foes, "", charge)}));
    ContentFiles files;
    for (const auto& [key, text] : config.Texts()) files["config/" + key + ".txt"] = text;
    // The package is complete before the launch, as the scripts and tables are read from it.
    Pack("package", "1.0.0", kScript, files);
    Launch();
    ASSERT_TRUE(RunUntilScriptsRun());
  }

  // A state stays marked in the table once it has been told, so a state that comes and goes
  // between two checks is not missed.
  bool Reaches(const std::string& state) {
    return RunUntil([&] { return Eval("states." + state) == "true"; });
  }
};

TEST_F(SampleArena, ServesEveryKindOfBattle) {
  // The arguments pick the course of the battle: a TriggerType of 10 makes it a defence and the
  // idle flag a hook battle. The latter repeats and has no RESULT, so its end is the first
  // HOOKJUMPREPEAT.
  const struct {
    const char *start, *walk, *end;
  } kinds[] = {{"Fight(0, false)", "WALK", "RESULT"},
               {"Fight(10, false)", "DEFENCEWALK", "RESULT"},
               {"Fight(0, true)", "HOOKWALK", "HOOKJUMPREPEAT"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.start);
    // Fight returns nothing, and "or nil" makes the call an expression with one value for Eval.
    Eval(std::string(kind.start) + " or nil");
    ASSERT_TRUE(Reaches(kind.walk));
    ASSERT_TRUE(Reaches(kind.end));
    // The lines are joined and compared with an empty text, so a failure prints the complaints
    // themselves.
    EXPECT_EQ(Eval("table.concat(complaints, '\\n')"), "");
  }
}

TEST_F(SampleArena, FootmanHasEveryStateAndAttachPoint) {
  Eval("Fight(0, false) or nil");
  // By the time the units walk, the hero's model has been asked for; Await below then waits for
  // its node.
  ASSERT_TRUE(Reaches("WALK"));
  const auto model = Await("1_1")->GetInChildren<UnitResource>();

  const auto animator = model->GetNode().Get<platform::Animator>();
  // The names come from the enum itself, so a state added there needs a clip of the same name in
  // the footman. "none" stands for no state and has no clip.
  for (const platform::EnumEntry& state : platform::EnumEntries<UnitStateEnum>()) {
    if (state.name == "none") continue;
    EXPECT_GT(animator->ClipLength(state.name), 0) << state.name;
  }

  // These six handles are gathered in one list because they are used twice: each must be set, and
  // none may double as a cast point.
  const std::vector points{model->topPoint,      model->middlePoint,      model->bottomPoint,
                           model->buff_topPoint, model->buff_middlePoint, model->buff_bottomPoint};
  for (const auto& point : points) EXPECT_TRUE(point);
  EXPECT_FALSE(model->rangedPointList.empty());
  EXPECT_FALSE(model->castPointList.empty());
  // The end of a cast sets the children of a cast point free, which must not take a limb or a buff along.
  for (const auto& point : model->castPointList) {
    EXPECT_TRUE(point->Children().empty()) << point->Name();
    EXPECT_THAT(points, testing::Not(testing::Contains(point))) << point->Name();
  }
}

}  // namespace
