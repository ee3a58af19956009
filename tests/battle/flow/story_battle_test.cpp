/*
 * Plays story battles from the start note on and checks the states, the calls to the scripts and
 * the units along the way. Each wave is one battle node, and a node goes from its spawn through a
 * plot or a walk to its fight. Tests stop at a state or condition, force events with Kill, Apply
 * or RoundOver, and run on. Those that play several battles leave and enter the scene in between,
 * so that each starts with fresh units.
 */
#include "battle/presentation/head_bar/top_bar_manager.h"
#include "battle/presentation/models/pet_unit.h"
#include "campaign.h"
#include "platform/animation/animator.h"
#include "platform/animation/simple_animation.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "support/platform/allocations.h"
#include "support/platform/near.h"

namespace {

using enum GameStateType;
using testing::ElementsAre;
using StoryBattle = Campaign;

// A Wave takes the standing units, then the rounds that jump in before the fight, then those that
// do so during it. Node 0 has units 11 and 12, node 1 has 21 to 24, and node 2 has 31 and the boss
// 32: 8 defenders in all.
constexpr char kThreeNodes[] = R"(
  SceneId = BIRTH_PLOT, TriggerType = 1, AtkFightUnitInfos = {Hero(1), Hero(2, {mapIndex = 1})},
  DefFightUnitInfos = {Wave({Monster(11)}, {{Jumper(12)}}),
                       Wave({Monster(21)}, {}, {{Jumper(22), Jumper(23)}, {Jumper(24)}}),
                       Wave{Monster(31, {mapIndex = 3}), Boss(32)}})";

TEST_F(StoryBattle, RunsThroughThreeNodesWithPlotsAndJumpers) {
  Start(kThreeNodes);
  ASSERT_TRUE(RunUntilState(RESULT, 120));
  // The order counts as well as the calls. Node 0 has PLOT in place of WALK, node 2 has BOSS and
  // PLOT before WALK, and the boss bar comes on just before its FIGHT. SendAttackerHpInfo is asked
  // for but must not appear, unlike in a battle with TriggerType = 10.
  EXPECT_THAT(Calls({"UpdateGameState", "UpdateBattleNode", "BossWarnShow", "CloseBossWarnShow",
                     "ToggleBossHpBar", "Report", "EndRoundFight", "SendAttackerHpInfo"}),
              testing::ElementsAreArray({"UpdateBattleNode(0, 3)",
                                         "UpdateGameState(SPAWN)",
                                         "UpdateGameState(PLOT)",
                                         "ToggleBossHpBar(false, 0)",
                                         "UpdateGameState(FIGHT)",
                                         "ToggleBossHpBar(false, 0)",
                                         "UpdateBattleNode(1, 3)",
                                         "UpdateGameState(SPAWN)",
                                         "UpdateGameState(WALK)",
                                         "ToggleBossHpBar(false, 0)",
                                         "UpdateGameState(FIGHT)",
                                         "ToggleBossHpBar(false, 0)",
                                         "UpdateBattleNode(2, 3)",
                                         "UpdateGameState(SPAWN)",
                                         "BossWarnShow()",
                                         "UpdateGameState(BOSS)",
                                         "CloseBossWarnShow()",
                                         "UpdateGameState(PLOT)",
                                         "UpdateGameState(WALK)",
                                         "ToggleBossHpBar(true, 77)",
                                         "UpdateGameState(FIGHT)",
                                         "ToggleBossHpBar(false, 0)",
                                         "Report(1)",
                                         "UpdateGameState(RESULT)",
                                         "EndRoundFight(2, 1)"}));
  EXPECT_EQ(Battle().NatureNode, 3);
  EXPECT_EQ(Side(GroupType::DEFENCER).AllDeadUnits().Count(), 8);
  EXPECT_TRUE(Unit(1)->topBarManager->GetNode().IsActiveSelf()) << "after the boss plot";
}

TEST_F(StoryBattle, TheSameSeedGivesTheSameReport) {
  // Replaces the scripts' report function with one that adds each event to Trace: target and value
  // for an effect, the word cast for an event without one.
  Run(R"(function BattleDataParser.SendFightEventsRequst(report)
           for _, event in ipairs(report.events) do
             local hit = event.effect_info
             Trace = Trace .. (hit and hit.target_guid.lowUint .. ':' .. hit.change.attrs[1].value or 'cast') .. ' '
           end
         end)");
  const auto play = [&](uint64_t seed) {
    Run("Trace = ''");
    // The random source is shared, so it is seeded before Start for the whole battle to follow
    // from the seed.
    platform::Random() = platform::RandomSource(seed);
    Start(R"(AtkFightUnitInfos = {Hero(1), Hero(2, {mapIndex = 1})},
             DefFightUnitInfos = {Wave{Monster(11, {param1 = 900, param2 = 900}), Monster(12, {mapIndex = 50})},
                                  Wave({Monster(21)}, {{Jumper(22), Jumper(23), Jumper(24)}})})");
    EXPECT_TRUE(RunUntilState(RESULT));
    LeaveScene();
    EnterScene();
    return Eval("Trace");
  };
  const std::string first = play(5);
  // A negative change for unit 24, of the second wave, shows that the trace reaches that far. Two
  // empty traces would be equal as well.
  EXPECT_THAT(first, testing::HasSubstr("24:-"));
  EXPECT_EQ(play(5), first);
  EXPECT_NE(play(6), first);
}

TEST_F(StoryBattle, WalkersArriveTogetherWithTheCameraAndGetTheirSpeedBack) {
  Start("AtkFightUnitInfos = {Hero(1), Hero(2, {mapIndex = 1}), Monster(3, {id = 5, mapIndex = 2})}");
  ASSERT_TRUE(RunUntil([] { return Unit(2) && IsOnField(2); }));
  EXPECT_TRUE(stage->GetScene().Roots().back()->Name().starts_with("Fx_chusheng"));
  // Unit 2 now has 7 to go and unit 1 still 10. Unit 1 and the camera's agent go at 10, unit 2 at
  // 5; after the walk unit 1 must be back at 5.
  Unit(2)->GetNode().SetPosition({2, 0, -7});
  ASSERT_TRUE(RunUntilState(WALK));
  EXPECT_FLOAT_EQ(Unit(2)->navAgent->Speed(), 5);
  EXPECT_FLOAT_EQ(Unit(1)->navAgent->Speed(), 10);
  EXPECT_FLOAT_EQ(Battle().followAgent->Speed(), 10);

  ASSERT_TRUE(RunUntilState(FIGHT));
  EXPECT_THAT(Unit(2)->GetNode().Position(), IsNear(Vec3(2, 0, 0)));
  EXPECT_THAT(Unit(3)->GetNode().Position(), IsNear(Vec3(4, 0, -10))) << "a tower stays";
  EXPECT_NEAR(Battle().followTarget->Position().z, 0, 0.1);
  EXPECT_FLOAT_EQ(Unit(1)->navAgent->Speed(), 5);
}

TEST_F(StoryBattle, AUnitThatDiesOnTheWayHasArrived) {
  Start("AtkFightUnitInfos = {Hero(1), Hero(2, {mapIndex = 1})}");
  ASSERT_TRUE(RunUntilState(WALK));
  // Unit 2 can no longer reach its place. WALK has to count it as arrived, or FIGHT would not
  // come.
  Kill(2);
  EXPECT_TRUE(RunUntilState(FIGHT));
  EXPECT_THAT(Calls({"UpdateSkillUnitDeath"}), ElementsAre("UpdateSkillUnitDeath(1_2, 1)"));
}

TEST_F(StoryBattle, SummonsAndPetsWalkOnAndAMergeDoesNotHoldTheWalk) {
  Start(
      R"(AtkFightUnitInfos = {Monster(1), Monster(2, {id = 6, mapIndex = 1}), Hero(3, {mapIndex = 2, petId = 1})},
           DefFightUnitInfos = {Wave{Dummy(11)}, Wave{Dummy(21)}})");
  ASSERT_TRUE(RunUntilState(FIGHT));
  Apply(kSummon, 3);
  RunSeconds(0.5f);
  // The summoned unit is the last to have joined the roster. It is fetched now, before the merge
  // adds another.
  const Handle<FightUnit> summoned = Side(GroupType::ATTACKER).AllAliveUnits().LastValue();
  Kill(11);
  // The merge starts right before the round is ended by hand, so that unit 1 is still locked when
  // WALK begins.
  Apply(kMerge, 1);
  Battle().RoundOver(GroupType::DEFENCER);
  ASSERT_TRUE(RunUntilState(WALK));
  ASSERT_TRUE(Unit(1)->isLockState);

  ASSERT_TRUE(RunUntilState(FIGHT));
  EXPECT_EQ(summoned->unitInfo->fightUnitTypeEnum, FightUnitType::UNIT_CALL);
  EXPECT_FLOAT_EQ(summoned->GetNode().Position().z, 10);
  EXPECT_NEAR(Unit(3)->petUnit->GetNode().Position().z, 10, 3);
  EXPECT_THAT(Side(GroupType::ATTACKER).AllDeadUnits().Keys(), ElementsAre("1_1", "1_2"));
  // Hero 3, the summoned unit and the product of the merge make 3; the pet is not in the roster.
  EXPECT_EQ(Side(GroupType::ATTACKER).AllAliveUnits().Count(), 3);
}

TEST_F(StoryBattle, HeroesMergeIntoARowOfTheHeroTable) {
  Start(
      "AtkFightUnitInfos = {Hero(1), Hero(2, {id = 2, mapIndex = 1})}, DefFightUnitInfos = "
      "{Wave{Dummy(11)}}");
  ASSERT_TRUE(RunUntilState(FIGHT));
  Apply(kHeroMerge, 1);
  RunSeconds(1);
  const BattleGroup::Roster& alive = Side(GroupType::ATTACKER).AllAliveUnits();
  ASSERT_EQ(alive.Count(), 1);
  EXPECT_EQ(alive.LastValue()->unitInfo->localId, 3);
  EXPECT_EQ(alive.LastValue()->unitInfo->AttrHp(), 1000);
}

TEST_F(StoryBattle, AMergePartnerWhoseGuidIsPastTheSignedRangeIsReported) {
  Run(R"(function BattleDataParser.SendFightEventsRequst(report)
           Ctrl.Report(report.flag)
           for _, event in ipairs(report.events) do
             local change = event.effect_info and event.effect_info.change
             if change and change.effects then Ctrl.Partner(change.effects[1].hiUint, change.effects[1].lowUint) end
           end
         end)");
  // The high half 3000000000 lies above 2^31 - 1 = 2147483647, so as a signed number it is
  // 3000000000 - 4294967296 = -1294967296.
  Start(R"(AtkFightUnitInfos = {Hero(1), Monster(2, {guid = '3000000000_2', id = 2, mapIndex = 1})},
           DefFightUnitInfos = {Wave{Dummy(11)}})");
  ASSERT_TRUE(RunUntilState(FIGHT));
  Apply(kHeroMerge, 1);
  // The report with the merge goes out during the fight, with flag 0. Waiting for it keeps it
  // apart from the last one, with flag 1, that comes when the battle ends.
  ASSERT_TRUE(RunUntil([&] { return !Calls({"Report"}).empty(); }));
  Run("Send('battle_time_over')");
  ASSERT_TRUE(RunUntilState(RESULT));
  // The list holds each half as the signed number with the same 32 bits.
  EXPECT_THAT(Calls({"Report", "Partner"}), ElementsAre("Report(0)", "Partner(-1294967296, 2)", "Report(1)"));
}

TEST_F(StoryBattle, TheBirthPlotBorrowsTheUnitsAndTheScreen) {
  Start(kThreeNodes);
  ASSERT_TRUE(RunUntil([] { return !Battle().mainCamera->IsLive(); }));
  Node& plot = *stage->Find("birth(Clone)");
  // Unit 1 has a seat, so it hangs in the plot's own tree for now. It must be back under atkParent
  // once the plot's node is gone.
  EXPECT_EQ(Unit(1)->GetNode().Parent(), plot.Find("jueshe/p_0/player"));
  EXPECT_TRUE(plot.Find("jueshe_FX/2/fx")->IsActiveSelf());
  EXPECT_EQ(Unit(2)->GetNode().Layer(), Common::NoSeeLayer()) << "it has no seat";
  EXPECT_FALSE(Battle().petParent->IsActiveSelf());

  Run("Send('battle_pause')");
  EXPECT_EQ(plot.Get<platform::Animator>()->Speed(), 0);
  // These 5 s pass while the plot is paused and must not count: about 120 frames are still left
  // after them.
  RunSeconds(5);
  Run("Send('battle_resume')");
  EXPECT_NEAR(FramesUntilState(FIGHT), 120, 2);
  EXPECT_TRUE(IsOnField(12)) << "it jumps in during the plot";
  EXPECT_TRUE(Battle().mainCamera->IsLive() && Battle().petParent->IsActiveSelf());
  EXPECT_FALSE(stage->Find("birth(Clone)"));
  EXPECT_EQ(Unit(1)->GetNode().Parent(), Battle().atkParent);
  EXPECT_THAT(Unit(1)->GetNode().Position(), IsNear(Vec3(1, 0, 2)));
  EXPECT_EQ(Unit(2)->GetNode().Layer(), Common::DefauleLayer());
}

TEST_F(StoryBattle, HiddenRoundsJumpInAtTheirTimesOrWhenTheFieldIsEmpty) {
  Start("DefFightUnitInfos = {Wave({Dummy(11)}, {}, {{Jumper(12)}, {Jumper(13)}})}");
  ASSERT_TRUE(RunUntilState(FIGHT));
  const auto grass = stage->Find("grass")->Get<platform::SimpleAnimation>();
  // The first round is due at 1 s: nothing stirs at 0.9 s, and at 1.1 s the grass moves while unit
  // 12 is still unseen. One second after its jump about 3.1 s have passed at most, short of the 4
  // s of unit 13.
  RunSeconds(0.9f);
  EXPECT_FALSE(grass->IsEnabled() || Unit(12)->TriggleAble());
  RunSeconds(0.2f);
  EXPECT_TRUE(grass->IsEnabled());
  EXPECT_EQ(Unit(12)->GetNode().Layer(), Common::NoSeeLayer());
  ASSERT_TRUE(RunUntil([] { return IsOnField(12); }, 1));
  EXPECT_TRUE(Unit(12)->TriggleAble());
  RunSeconds(1);
  EXPECT_FALSE(grass->IsEnabled() || IsOnField(13));

  Kill(11);
  // The field is empty now, but unit 13 is still to come, so the battle must stay in FIGHT and
  // bring it in early.
  Kill(12);
  EXPECT_TRUE(RunUntil([] { return IsOnField(13); }, 1)) << "ahead of its 4 s";
  EXPECT_EQ(State(), FIGHT);
}

// Each row has the fields of a fight with something odd or missing in its content, the states it
// must still go through and a piece of the message it must log. Every one has to end in a win for
// the attackers within 30 s.
TEST_F(StoryBattle, NoContentHoldsABattleForEver) {
  const struct {
    const char *fields, *states, *logged;
  } kCases[] = {
      {"SceneId = LOST_PLOT, DefFightUnitInfos = {Wave({}, {{Jumper(11)}})}", "SPAWN PLOT FIGHT RESULT",
       "角色剧情[lost]路径配置错误"},
      {"DefFightUnitInfos = {Wave{Boss(11, 3)}}", "SPAWN BOSS PLOT WALK FIGHT RESULT",
       "BOSS剧情[Boss/lost]路径配置错误"},
      {"DefFightUnitInfos = {Wave{Monster(11, {id = 4})}}", "SPAWN WALK FIGHT RESULT",
       "\"lost\" did not load"},
      {"DefFightUnitInfos = {Wave{Monster(11, {unitType = 2}), Monster(12, {unitType = 9, id = 99})}}",
       "SPAWN WALK FIGHT RESULT", "蠢啊！"},
      // An empty round, one that the map lacks, and a unit without a jump record.
      {"DefFightUnitInfos = {Wave({}, {{Monster(11)}}, {{}, {}, {}, {Jumper(12)}})}",
       "SPAWN WALK FIGHT RESULT", "站中怪物回合数无法匹配配置回合：3/2"},
      {"SceneId = SPARSE, DefFightUnitInfos = {Wave({Boss(11)}, {{Jumper(12)}})}",
       "SPAWN BOSS PLOT WALK FIGHT RESULT", "map \"sparse\" has no charge-in"},
      {"DefFightUnitInfos = {Wave{}, Wave{}, Wave{}, Wave({Boss(41)}, {{Jumper(42)}})}",
       "SPAWN WALK FIGHT SPAWN WALK FIGHT SPAWN WALK FIGHT SPAWN BOSS PLOT WALK FIGHT RESULT",
       "has 3 of the fight's 4 battle nodes"},
      // Nobody walks.
      {"AtkFightUnitInfos = {Monster(1, {id = 5})}, DefFightUnitInfos = {Wave{}}", "SPAWN WALK FIGHT RESULT",
       "场景配置:1/场景名:plain/坐标配置:plain"},
  };
  for (const auto& [fields, states, logged] : kCases) {
    SCOPED_TRACE(fields);
    // Emptied so that a message from an earlier row cannot satisfy this one.
    log.clear();
    Start(fields);
    EXPECT_TRUE(RunUntilState(RESULT, 30));
    EXPECT_EQ(States(), states);
    EXPECT_THAT(Calls({"EndRoundFight"}), ElementsAre("EndRoundFight(2, 0)"));
    EXPECT_GT(Logged(logged), 0);
    EXPECT_EQ(Unit(1)->GetNode().Layer(), Common::DefauleLayer());
    LeaveScene();
    TakeCalls();
    EnterScene();
  }
}

TEST_F(StoryBattle, WhenBothSidesFallTheAttackersLose) {
  Start("DefFightUnitInfos = {Wave{Dummy(11, {unitType = 5})}, Wave{Monster(21)}}");
  ASSERT_TRUE(RunUntilState(FIGHT));
  Kill(11);
  // Both sides have fallen with no wait in between. EndRoundFight then gets 1, a loss, where a win
  // gives 2. The notes sent after the result must not bring a second one, and the second node is
  // not begun.
  Kill(1);
  ASSERT_TRUE(RunUntilState(RESULT));
  Run("Send('battle_resume') Send('battle_time_over')");
  EXPECT_THAT(Calls({"EndRoundFight"}), ElementsAre("EndRoundFight(1, 0)"));
  EXPECT_EQ(Battle().BattleNode, 0);
}

TEST_F(StoryBattle, DeathsPlayOutOnlyUnderHookCameraEnable) {
  Start("HookCameraEnable = false");
  EXPECT_FALSE(RunUntilState(RESULT, 12));
  EXPECT_TRUE(Unit(11)->isDied);
  // 3 has bits 0 and 1 set. With bit 1 the death of unit 11, held up for 12 s until now, plays out
  // and the battle ends.
  Run("Send('p_fight_status', 3)");
  EXPECT_TRUE(RunUntilState(RESULT, 2)) << "and bit 0 pauses only an idle battle";
}

TEST_F(StoryBattle, ARevivalOvertakesTheDeathAndHappensOnce) {
  Start("AtkFightUnitInfos = {Hero(1), Hero(2, {mapIndex = 1})}, DefFightUnitInfos = {Wave{Dummy(11)}}");
  ASSERT_TRUE(RunUntilState(FIGHT));
  Kill(2);
  BattleGroup& side = Side(GroupType::ATTACKER);
  int revivals = 0;
  // Unit 2 is the one dead unit, so the second try finds nobody and the callback runs once.
  for (int tries = 0; tries < 2; ++tries) side.ResurgeRandomUnit([&](FightUnit&) { ++revivals; });
  RunSeconds(2);
  EXPECT_EQ(revivals, 1);
  EXPECT_TRUE(IsOnField(2) && Unit(2)->GetNode().IsActiveSelf() && Unit(2)->TriggleAble());
  EXPECT_EQ(Unit(2)->modelParent->ChildCount(), 1);
  // One bar each for units 1, 2 and 11: the revival leaves no second bar behind.
  EXPECT_EQ(Battle().topBarArea->ChildCount(), 3);
  EXPECT_EQ(side.AllDeadUnits().Count(), 0);
}

TEST_F(StoryBattle, AQuietFightFrameAllocatesNothing) {
  // With a count of 0 there is nothing to compare, and the check below would prove nothing.
  if (!AllocationCount()) GTEST_SKIP();
  Start(R"(AtkFightUnitInfos = {Hero(1, {skills = {}})},
           DefFightUnitInfos = {Wave({Dummy(11)}, {}, {{}, {Jumper(12)}})})");
  ASSERT_TRUE(RunUntilState(FIGHT));
  // After 2 s the empty round of 1 s is over and that of unit 12 at 4 s is still ahead, so the
  // measuring starts in a quiet stretch. Unit 1 has no skills for the same reason.
  RunSeconds(2);
  const auto before = AllocationCount();
  RunFrames(60);
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
