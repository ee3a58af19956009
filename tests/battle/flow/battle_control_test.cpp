/*
 * Plays battles on the built stage and checks that they end, pause, change speed, refuse bad input
 * and can be left at awkward moments. Notes sent from Lua drive the battle, and the outcome is
 * read from the state machine, the recorded script calls and the log. The record of calls grows
 * until it is taken, so a test that compares it exactly depends on what ran before. Several tests
 * finish with one more plain battle, which shows that nothing left from the earlier ones blocks
 * it.
 */
#include "battle/flow/parse_data_info.h"
#include "campaign.h"
#include "platform/animation/tweens.h"
#include "platform/lua/binder.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "ui/pages/ui_manager.h"

namespace {

using enum GameStateType;
using testing::ElementsAre;

class BattleControl : public Campaign {
 public:
  // The record is emptied only after the scene is gone, so calls made while leaving are dropped
  // too. Otherwise States() in the next round would still list the states of this one.
  void NextScene() {
    LeaveScene();
    TakeCalls();
    log.clear();
    EnterScene();
  }
};

// Wave takes normal, before and middle in that order. Unit 11 is therefore the normal one, and the
// hider 12 stands in the first inner list of before.
constexpr char kBoss[] = "DefFightUnitInfos = {Wave({Boss(11)}, {{Jumper(12)}})}";
constexpr char kBirth[] = "SceneId = BIRTH_PLOT";
constexpr char kDefence[] = "TriggerType = 10";
// The empty second argument leaves before without units and moves the hider 12 into middle.
constexpr char kIdle[] = "IsHook = true, DefFightUnitInfos = {Wave({Monster(11)}, {}, {{Jumper(12)}})}";

/// Every state, at its start while its loads are under way, and where it has a delayed change pending.
const struct Moment {
  const char* fields;
  GameStateType state;
  // Frames to run on after the state is first seen, before the test acts.
  int frames;
} kMoments[] = {{kBoss, SPAWN, 0},
                {kBoss, BOSS, 30},
                {kBoss, PLOT, 0},
                {kBoss, PLOT, 30},
                {kBoss, WALK, 50},
                {kBoss, FIGHT, 60},
                {kBirth, PLOT, 0},
                {kBirth, PLOT, 30},
                {kDefence, DEFENCESPAWN, 0},
                {kDefence, DEFENCEWALK, 135},
                {kIdle, HOOKSPAWN, 0},
                {kIdle, HOOKWALK, 30},
                {kIdle, HOOKJUMPREPEAT, 0}};

std::string Describe(const Moment& moment) {
  return fmt::format("{} frames into {} of {}", moment.frames, platform::EnumName(moment.state),
                     moment.fields);
}

TEST_F(BattleControl, TimeOverEndsTheBattleForGoodInEveryState) {
  for (const Moment& moment : kMoments) {
    SCOPED_TRACE(Describe(moment));
    Start(moment.fields);
    ASSERT_TRUE(RunUntilState(moment.state));
    RunFrames(moment.frames);
    // If the extra frames ran past the state, the round would test some other moment, so the state
    // must still hold here.
    ASSERT_EQ(State(), moment.state);
    Run("Send('battle_time_over')");
    // Three seconds give a change that was pending at the time over the chance to come due. The
    // list of states must still end in RESULT, and the end may be told just once.
    RunSeconds(3);
    EXPECT_THAT(States(), testing::EndsWith(platform::EnumName(moment.state) + " RESULT"));
    EXPECT_EQ(Calls({"EndRoundFight"}).size(), 1u);
    EXPECT_TRUE(Battle().mainCamera->IsLive() && Battle().petParent->IsActiveSelf());
    EXPECT_EQ(Unit(1)->GetNode().Parent(), Battle().atkParent);
    NextScene();
  }
}

TEST_F(BattleControl, TimeOverFromInsideAScriptCallStands) {
  for (const char* function : {"UpdateBattleNode", "BossWarnShow", "CloseBossWarnShow", "ToggleBossHpBar"}) {
    SCOPED_TRACE(function);
    // The function takes the place of the recorded one, so the time over arrives while the battle
    // is still inside its own call to the script.
    Run(fmt::format("function Ctrl.{}() Send('battle_time_over') end", function));
    Start(kBoss);
    ASSERT_TRUE(RunUntilState(RESULT));
    RunSeconds(3);
    EXPECT_EQ(State(), RESULT);
    EXPECT_THAT(Calls({"Report", "EndRoundFight"}), ElementsAre("Report(1)", "EndRoundFight(1, 0)"));
    // The state in whose call the battle ended is told first, and the end after the result.
    const Texts calls = Calls({"UpdateGameState", "EndRoundFight"});
    // The iterators below step back two entries, which needs at least two to be there.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_THAT(Texts(calls.end() - 2, calls.end()),
                ElementsAre("UpdateGameState(RESULT)", "EndRoundFight(1, 0)"));
    // Without this the override would still send its time over in the rounds meant for the other
    // functions.
    Run(fmt::format("Ctrl.{} = nil", function));
    NextScene();
  }
}

TEST_F(BattleControl, TheScriptsMayLeaveTheSceneWhenToldOfTheResultOfATimeOver) {
  Lua().Namespace("Stage").Function("Destroy", [] { Battle().GetNode().DestroyNow(); });
  Run("function Ctrl.UpdateGameState(state) if state == 'RESULT' then Stage.Destroy() end end");
  Start();
  ASSERT_TRUE(RunUntilState(FIGHT));
  // Outside the frame's step, so that nothing but the battle holds its state machine.
  Run("Send('battle_time_over')");
  // The handle turns false as soon as the node is destroyed, so the stage is already gone when Run
  // returns, with no frame in between.
  EXPECT_FALSE(stage);
  Run("Ctrl.UpdateGameState = nil");
  EnterScene();
  Start();
  EXPECT_TRUE(RunUntilState(FIGHT));
}

TEST_F(BattleControl, TheScriptsMayLeaveTheSceneWhenToldOfTheFight) {
  Lua().Namespace("Stage").Function("Destroy", [] { Battle().GetNode().DestroyNow(); });
  Run("function Ctrl.UpdateGameState(state) if state == 'FIGHT' then Stage.Destroy() end end");
  // The fight follows a story walk, a birth plot, a defence walk and an idle walk.
  for (const char* fields : {"", kBirth, kDefence, "IsHook = true"}) {
    SCOPED_TRACE(fields);
    Start(fields);
    ASSERT_TRUE(RunUntil([&] { return !stage; }, 30));
    RunSeconds(1);
    EXPECT_THAT(TakeUnhandled(), testing::IsEmpty());
    EnterScene();
  }
  // A plain battle passes through FIGHT, so with the override still set the last one would be
  // destroyed there and never reach RESULT.
  Run("Ctrl.UpdateGameState = nil");
  Start();
  EXPECT_TRUE(RunUntilState(RESULT));
}

TEST_F(BattleControl, LeavingAtAnyMomentLeavesNothingAndAnotherBattleRuns) {
  for (const Moment& moment : kMoments) {
    SCOPED_TRACE(Describe(moment));
    Start(moment.fields);
    ASSERT_TRUE(RunUntilState(moment.state));
    RunFrames(moment.frames);
    stage->DestroyNow();
    // Drops the calls made up to the destruction. Whatever a leftover timer or load sends in the
    // next 1.5 seconds then stands alone in the record.
    TakeCalls();
    RunSeconds(1.5f);
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
    EXPECT_THAT(platform::Scenes::FindComponents<FightUnit>(platform::Inactive::Include), testing::IsEmpty());
    EXPECT_EQ(Common::uiManager->Normal_Trans->ChildCount(), 0);
    EnterScene();
  }
  Start();
  ASSERT_TRUE(RunUntilState(RESULT));
  // The exact list relies on the loop having left the record empty.
  EXPECT_EQ(States(), "SPAWN WALK FIGHT RESULT");
}

TEST_F(BattleControl, LeavingStopsOnlyTheTweensOfTheBattleScene) {
  Start();
  Node& kept = Node::Create("kept");
  kept.KeepAcrossScenes();
  std::vector<std::string> ended;
  const auto tween = [&](Node& owner, const char* name) {
    platform::Tweens::Value(owner, 0, 1, [](float) {},
                            {.time = 0.5f, .onComplete = [&ended, name] { ended.push_back(name); }});
  };
  // Both tweens last 0.5 seconds and have run for one frame when the manager goes, so the second
  // that follows is long enough for either to finish if it is not stopped.
  tween(kept, "kept");
  tween(*Battle().followTarget, "battle");
  RunFrames();

  BattleManager* manager = &Battle();
  // Called on the manager and not on its node, so it is the manager's own end that has to stop the
  // tween on followTarget.
  manager->DestroyNow();
  EXPECT_FALSE(manager->IsEnabled());
  RunSeconds(1);
  tween(kept, "kept again");
  RunSeconds(1);
  EXPECT_THAT(ended, ElementsAre("kept", "kept again"));
  // The node is kept across scenes, so leaving the stage would not remove it.
  kept.DestroyNow();
}

TEST_F(BattleControl, AScriptMayDestroyTheSceneFromInsideAnyCall) {
  const struct {
    const char* function;
    // False allows one unhandled error after the scene is destroyed inside the call; true allows
    // none.
    bool endsQuietly;
  } kCalls[] = {{"StartFight", true},    {"UpdateBattleNode", true},      {"UpdateGameState", true},
                {"BossWarnShow", false}, {"CloseBossWarnShow", true},     {"ToggleBossHpBar", false},
                {"UpdateBossHp", false}, {"UpdateSkillUnitDeath", false}, {"Report", true},
                {"EndRoundFight", true}};
  Lua().Namespace("Stage").Function("Destroy", [] { Battle().GetNode().DestroyNow(); });
  for (const auto& [function, endsQuietly] : kCalls) {
    SCOPED_TRACE(function);
    // The notes are sent directly because the Start helper assigns Ctrl.StartFight itself and
    // would overwrite the override in the first round. The fields replace only what they name: the
    // hero has param1 15 but keeps param2 at 100000, while the boss has 9999 in both.
    Run(fmt::format(R"(Ctrl.{} = Stage.Destroy
      Send('p_fight_init', 'Ctrl')
      Send('p_fight_start_fsm', Fight{{AtkFightUnitInfos = {{Hero(1, {{param1 = 15}})}},
        DefFightUnitInfos = {{Wave{{Monster(11, {{unitType = 5, id = 2, param1 = 9999, param2 = 9999}})}}}}}}))",
                    function));
    ASSERT_TRUE(RunUntil([&] { return !stage; }, 30));
    RunSeconds(1);
    EXPECT_LE(TakeUnhandled().size(), endsQuietly ? 0u : 1u);
    Run(fmt::format("Ctrl.{} = nil", function));
    // Start notes wait for a scene and are taken one a frame. When StartFight destroys the stage,
    // the p_fight_start_fsm note is still queued and would start a battle in the next scene.
    ParseDataInfo::Instance()->ClearNotiQueue();
    EnterScene();
  }
  TakeCalls();
  Start();
  EXPECT_TRUE(RunUntilState(RESULT));
}

TEST_F(BattleControl, AMalformedFightTableSaysWhereAndStartsNothing) {
  // Pairs of a Lua statement that damages the table and a piece of the expected message. Paths
  // count from 1 as Lua does, so before[1][2] is the second unit of the first list, here
  // Monster(13). The guid part 4294967296 is 2^32, one more than an unsigned 32-bit number can
  // hold.
  const std::pair<const char*, const char*> kCases[] = {
      {"fight = nil", "expected a table"},
      {"fight.CtrlModule = nil", "CtrlModule"},
      {"fight.IdleMinInterval = nil", "\"IdleMinInterval\" must be a number, not nil"},
      {"fight.IsAuto = 'yes'", "IsAuto"},
      {"fight.AtkFightUnitInfos = 3", "\"AtkFightUnitInfos\" must be a table, not 3"},
      {"fight.DefFightUnitInfos[1].middle = nil", "\"DefFightUnitInfos[1].middle\" must be a table"},
      {"fight.DefFightUnitInfos[1].before = {{Monster(12), Monster(13, {param1 = 'x'})}}",
       "DefFightUnitInfos[1].before[1][2]: unit [1_13]: \"param1\""},
      {"fight.AtkFightUnitInfos[1].id = 99", "AtkFightUnitInfos[1]: unit [1_1]: \"id\""},
      {"fight.AtkFightUnitInfos[1].guid = 'hero_1'",
       "AtkFightUnitInfos[1]: unit [hero_1]: \"guid\" must be two unsigned 32-bit numbers joined by \"_\", "
       "not "
       "hero_1"},
      {"fight.DefFightUnitInfos[1].normal[1].guid = '1_4294967296'", "unit [1_4294967296]: \"guid\" must be"},
      {"fight.SceneId = 99", "the scene table has no row 99"},
      {"fight.SceneId = NO_NODES", "scene 5 has no map with a battle node"},
  };
  for (const auto& [damage, message] : kCases) {
    SCOPED_TRACE(damage);
    // IsHook is true in the sent table, so finding it false afterwards shows that nothing was kept
    // from a table that was refused.
    Run(fmt::format("local fight = Fight{{IsHook = true}} {} Send('p_fight_start_fsm', fight)", damage));
    RunFrames();
    EXPECT_EQ(Logged(message), 1);
    EXPECT_EQ(State(), NONE);
    EXPECT_FALSE(Battle().IsHook || Battle().mapConf);
  }
  Start();
  EXPECT_EQ(State(), SPAWN);
}

TEST_F(BattleControl, ANumberNamesTheControlModuleByItsText) {
  Spy("7");
  Run("Send('p_fight_start_fsm', Fight{CtrlModule = 7})");
  RunFrames();
  EXPECT_EQ(State(), SPAWN);
  EXPECT_EQ(Battle().LuaCtrlModule, "7");
  // Calls() matches only the Ctrl prefix, so the whole record is searched here.
  EXPECT_THAT(TakeCalls(), testing::Contains("7.UpdateGameState(SPAWN)"));
}

TEST_F(BattleControl, TheHeadBarAreaIsMadeOnlyWhereItIsMissing) {
  LeaveScene();
  // The area has to be there before the stage is built, so that the manager finds it on entering.
  // A child count of 1 shows that no second one was added.
  Node& area = Node::Create("TopBarArea", Common::uiManager->Normal_Trans);
  EnterScene();
  EXPECT_EQ(Battle().topBarArea, area);
  EXPECT_EQ(Common::uiManager->Normal_Trans->ChildCount(), 1);
}

TEST_F(BattleControl, TheGameSpeedReachesTheSidesOnlyWhenBothExist) {
  Start();
  ASSERT_TRUE(RunUntil([] { return Unit(1) && IsOnField(1); }));
  const float speed = Unit(1)->navAgent->Speed();
  // Extracting takes the map entry out without destroying the group, so the very same side can be
  // put back below.
  auto defenders = Battle().battleGroups.extract(GroupType::DEFENCER);
  Run("Send('battle_change_game_speed', '2')");
  EXPECT_FLOAT_EQ(Unit(1)->navAgent->Speed(), speed);
  Battle().battleGroups.insert(std::move(defenders));
  Run("Send('battle_change_game_speed', '3')");
  // The factor applies to the speed at the start: 3 gives three times that speed, whatever was
  // sent before.
  EXPECT_FLOAT_EQ(Unit(1)->navAgent->Speed(), 3 * speed);
}

TEST_F(BattleControl, StartNotesAreTakenOneAFrameAndWaitForAScene) {
  LeaveScene();
  Run("Send('country_p_fight_init') Send('p_fight_init', 'Ctrl') Send('p_fight_start_fsm', Fight())");
  RunFrames(5);
  EnterScene();
  // EnterScene runs one frame, which takes country_p_fight_init and makes no script call. The next
  // frame takes p_fight_init and calls StartFight, and the one after takes p_fight_start_fsm and
  // reaches SPAWN.
  EXPECT_THAT(TakeCalls(), testing::IsEmpty());
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("Ctrl.StartFight()"));
  RunFrames();
  EXPECT_EQ(State(), SPAWN);
  EXPECT_TRUE(ParseDataInfo::Instance()->battleNofiys.empty());
}

TEST_F(BattleControl, ABattleThatWasEndedBeforeItBeganCanStillStart) {
  // None of these notes has a battle to act on, and none may leave behind a pause or an end that
  // stops the one started next.
  Run("Send('battle_god_skill_cast', '1_1') Send('use_defence_item', {behaviorType = 1, buffIds = {2}})");
  Run("Send('battle_pause') Send('battle_resume') Send('battle_time_over')");
  Start();
  EXPECT_TRUE(RunUntilState(FIGHT));
}

TEST_F(BattleControl, SpeedAndPauseRuleBattleTime) {
  Start();
  ASSERT_TRUE(RunUntil([] { return Unit(1) && IsOnField(1); }));
  // The text 'fast' is no number and must leave the speed at 2.
  Run("Send('battle_change_game_speed', '2') Send('battle_change_game_speed', 'fast')");
  EXPECT_NEAR(FramesUntilState(WALK), 45, 2);
  RunFrames(10);
  // Agents move at 5 for each step of game speed, so 10 at speed 2 here and 15 at speed 3 after
  // the resume.
  EXPECT_FLOAT_EQ(Unit(1)->navAgent->Speed(), 10);

  // The delay is set just before the pause, so the two paused seconds must not count towards its
  // 0.5. At speed 3 that much battle time passes in about 0.17 seconds, which is why a few frames
  // are enough after the resume.
  Run("Corvane.Util.BattleDelayToInvokeDo(Ctrl.Due, 0.5) Send('battle_pause')");
  Run("Send('battle_change_game_speed', 3)");
  const Vec3 unit = Unit(1)->GetNode().Position(), camera = Battle().followTarget->Position();
  RunSeconds(2);
  EXPECT_EQ(Unit(1)->GetNode().Position(), unit);
  EXPECT_EQ(Battle().followTarget->Position(), camera);
  EXPECT_THAT(Calls({"Due"}), testing::IsEmpty());

  Run("Send('battle_resume')");
  EXPECT_FLOAT_EQ(Battle().followAgent->Speed(), 15);
  RunFrames(12);
  EXPECT_THAT(Calls({"Due"}), ElementsAre("Due()"));
}

TEST_F(BattleControl, DeathsGoOnInAPauseAndAWipeOutWaitsForTheResume) {
  // Dummies have 1e9 health, so the hero cannot empty a wave by himself and only Kill does.
  Start("DefFightUnitInfos = {Wave{Dummy(11)}, Wave{Dummy(21)}}");
  ASSERT_TRUE(RunUntilState(FIGHT));
  Kill(11);
  Run("Send('battle_pause')");
  RunSeconds(2);
  Side(GroupType::DEFENCER).CheckRoundOver();
  EXPECT_EQ(State(), FIGHT);
  // The second resume must change nothing: the battle stands at node 1, the second wave counted
  // from 0, and has not skipped past it.
  Run("Send('battle_resume') Send('battle_resume')");
  EXPECT_EQ(State(), SPAWN);
  EXPECT_EQ(Battle().BattleNode, 1);
}

TEST_F(BattleControl, AScriptErrorIsReportedAndTheBattleGoesOn) {
  Run("function Ctrl.UpdateBattleNode() error('oops') end");
  Start("TriggerType = 11");
  EXPECT_THAT(TakeUnhandled(), ElementsAre(testing::HasSubstr("oops")));
  ASSERT_TRUE(RunUntilState(RESULT));
  EXPECT_EQ(Logged("战斗类型[11]未添加!"), 1);
  // No Report is in the list, so the end of this battle is told without sending fight events.
  EXPECT_THAT(Calls({"Report", "EndRoundFight"}), ElementsAre("EndRoundFight(2, 11)"));
}

TEST_F(BattleControl, ASceneWithoutItsCameraSaysSoOnce) {
  LeaveScene();
  // This node has no camera at all, and the start and the pause that follow must not add to the
  // one error.
  Build(R"({"components": [{"type": "BattleManager"}]})");
  Start();
  Run("Send('battle_pause')");
  EXPECT_THAT(TakeUnhandled(), ElementsAre(testing::HasSubstr("mainCamera")));
}

}  // namespace
