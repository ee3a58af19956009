/*
 * Plays whole battles with the scripts and tables of OwnGame and checks what the battle told them.
 * A test enters a named fight, waits for a state and compares the lists of states, calls and
 * report events; some also look at the units in the scene. Functions passed to Enter act on the
 * battle from inside its state changes, which is how a skill, an item, a pause or an early exit is
 * timed to the state and not to a frame count. The expected texts follow from the fights, tables
 * and wording in own_game.cpp.
 */
#include "own_game.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/idle/coin.h"
#include "battle/presentation/head_bar/top_bar_manager.h"
#include "battle/presentation/models/pet_unit.h"
#include "battle/rules/unit/fight_unit.h"
#include "platform/core/clock.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

using namespace platform;
using namespace testing;

namespace {

// Inactive objects count as well, so a unit that was merely hidden and not destroyed still shows
// up.
template <class T>
size_t CountAll() {
  return Scenes::FindComponents<T>(Inactive::Include).size();
}

// The path holds the guid that the script's Hero gives, so number 3 is "Attacker/1_3". The hero
// has to be in the scene, as the results are dereferenced unchecked.
FightUnit& Unit(int number) {
  return *Scenes::FindNode(fmt::format("Attacker/1_{}", number))->Get<FightUnit>();
}

// MatchesRegex has to match a whole entry, and Times(1) fails on a second match as well as on
// none.
auto Once(const char* pattern) { return Contains(MatchesRegex(pattern)).Times(1); }

// The state is added to the list before the answer runs, so the sixth state is the second FIGHT:
// SPAWN PLOT FIGHT SPAWN WALK FIGHT. The pet's skill is therefore cast in the second wave, at
// monsters with 5000 HP.
constexpr char kStory[] = R"(Enter('story', {FIGHT = function()
  if #states == 6 then Send('battle_god_skill_auto_cast_atk', '1_1') end
end}))";

TEST_F(OwnGame, AStoryWithPlotsJumpersASummonAMergeARevivalAndAPet) {
  Run(kStory);
  ASSERT_TRUE(RunUntilTrue("state == 'RESULT'"));
  // Three waves make three runs from SPAWN to FIGHT. The first has the birth plot in place of a
  // walk, and the boss of the third adds BOSS and PLOT.
  EXPECT_EQ(Eval("table.concat(states, ' ')"),
            "SPAWN PLOT FIGHT SPAWN WALK FIGHT SPAWN BOSS PLOT WALK FIGHT RESULT");
  // Hero 3 is reported dead before the first wave and revived during it. The last number of
  // EndRoundFight is the fight's TriggerType, here 1.
  EXPECT_THAT(List("heard"), ElementsAre("UpdateSkillUnitDeath 1_3 1", "UpdateBattleNode 0 3",
                                         "UpdateSkillUnitRevive 1_3 1", "UpdateBattleNode 1 3",
                                         "UpdateBattleNode 2 3", "BossWarnShow", "EndRoundFight 2 1"));

  const Lines events = List("events");
  EXPECT_THAT(events, Once("1 ADD_EFFECT 2 on 1 makes new[0-9]+ of row 4")) << "the summon";
  EXPECT_THAT(events, Contains(MatchesRegex("new[0-9]+ PERFORM_EFFECT 1 on 3[1-3] .*")))
      << "walks on and fights";
  EXPECT_THAT(events, Once("21 PERFORM_EFFECT 4 on 21 makes new[0-9]+ of row 5")) << "the merge";
  EXPECT_THAT(events, Contains(MatchesRegex("[1-3] PERFORM_EFFECT 1 on new[0-9]+ .*"))) << "is fought";
  EXPECT_THAT(events, Contains("3 COMMON_SKILL skill 1")) << "the revived hero fights";
  EXPECT_THAT(events, Once("1 COMMANDER_SKILL skill 5"));
  EXPECT_THAT(events, Once("1 PERFORM_EFFECT 5 on 2[12] -499")) << "10 x 0.01 x 5000, in single precision";
  // Attack 200 less defence 50, at 97 to 102 per cent.
  EXPECT_THAT(events, Contains(MatchesRegex("[1-3] PERFORM_EFFECT 1 on 11 -(14[5-9]|15[0-3])")));
  // The revival restores 500 thousandths of 50000, which is 25000. Blows taken afterwards can only
  // lower that, and monsters with an attack of 20 do not take off 5000.
  EXPECT_THAT(Unit(3).unitInfo->AttrHp(), AllOf(Le(25000), Gt(20000))) << "raised with half its HP";
  EXPECT_LT(glm::distance(Unit(1).petUnit->GetNode().Position(), Unit(1).GetNode().Position()), 4);
}

// Reports can be compared between launches because the script leaves out the part of a guid that
// comes from the time of day.
TEST_F(OwnGame, TheSameSeedGivesTheSameReport) {
  // The seed is set before Boot so that the new launch picks it up. The lambda returns a value,
  // which rules out ASSERT_TRUE inside it.
  const auto play = [&](uint64_t withSeed) {
    seed = withSeed;
    Boot();
    Run(kStory);
    EXPECT_TRUE(RunUntilTrue("state == 'RESULT'"));
    return List("events");
  };
  const Lines first = play(7);
  EXPECT_GT(first.size(), 50u) << "more than one batch";
  EXPECT_EQ(play(7), first);
  EXPECT_NE(play(8), first);
}

// The monster has no skills, so the heroes' HP changes through the item alone: 1000 and a tick of
// 970 to 1020 make 1970 to 2020, which the pattern for SendAttackerHpInfo covers.
TEST_F(OwnGame, ADefenceTakesAnItemAndAFurtherWave) {
  Run("Enter('defence', {FIGHT = function() Send('use_defence_item', {behaviorType = '1', buffIds = {'6'}}) "
      "end})");
  ASSERT_TRUE(RunUntilTrue("state == 'RESULT'"));
  // One tick of 1000, at 97 to 102 per cent.
  EXPECT_THAT(List("heard"),
              ElementsAre("UpdateBattleNode 0 1", "UpdateSkillUnitDeath 1_2 1", "EndRoundFight 2 10",
                          MatchesRegex("SendAttackerHpInfo 1#(19[6-9].|20[0-2].)#2#0")));

  // The second wave is sent into the same scene without Enter. Forget drops the answer that used
  // the item, so hero 1 stays at 1000, and clears state, so the old RESULT cannot end the wait.
  // Hero 2 was dead and now comes with 400 HP, hence the revival.
  Run("Forget() SendFight(fights.defence(400, 12))");
  ASSERT_TRUE(RunUntilTrue("state == 'RESULT'"));
  EXPECT_THAT(List("states"), ElementsAre("DEFENCESPAWN", "DEFENCEWALK", "FIGHT", "RESULT"));
  EXPECT_THAT(List("heard"), ElementsAre("UpdateSkillUnitRevive 1_2 1", "UpdateBattleNode 0 1",
                                         "EndRoundFight 2 10", "SendAttackerHpInfo 2#400#1#1000"));
}

TEST_F(OwnGame, AnIdleBattleRepeatsIsRefreshedDropsCoinsAndOpensItsBox) {
  Run("Enter('idle', {HOOKJUMPREPEAT = function() waves = (waves or 0) + 1 end})");
  ASSERT_TRUE(RunUntilTrue("waves == 1"));
  const auto coins = Scenes::FindComponents<Coin>();
  ASSERT_THAT(coins, Not(IsEmpty()));

  // The new heroes have no petId, hero 2 changes to the row with a modelScale of 2, and hero 3
  // joins. Two more waves give the change time to take effect.
  Run(R"(Send('p_fight_init_hook_update', {AtkFightUnitInfos = {Hero(1), Hero(2, {1}, {id = 2}), Hero(3)}})
         Send('hook_battle_idle_box_show', true))");
  ASSERT_TRUE(RunUntilTrue("waves == 3"));
  EXPECT_FALSE(coins.front()) << "it has flown";
  EXPECT_EQ(CountAll<PetUnit>(), 0u);
  EXPECT_EQ(Unit(2).modelParent->Child(0).LocalScale().x, 2);
  EXPECT_EQ(CountAll<FightUnit>(), 6u) << "three heroes, and the first wave's shells";

  const Handle<Node> box = Await("baoxiang");
  box->SetPosition(BattleManager::Instance()->followTarget->Position() -
                   3.f * kForward);  // Clear of the units.
  // The finger is down for one whole frame before it is lifted, so that the press and the release
  // are seen in different frames.
  InputFeed::FingerDown(0, BattleManager::Instance()->mainCamera->WorldToScreenPoint(box->Position()));
  RunFrames(1);
  InputFeed::FingerUp(0);
  EXPECT_TRUE(RunUntilTrue("heard[#heard] == 'BoxOpened'", 20));
  EXPECT_FALSE(box->IsActiveSelf());
  EXPECT_THAT(List("events"), IsEmpty());
}

TEST_F(OwnGame, SpeedAndPauseCountFromTheMomentTheSceneIsEntered) {
  Run(R"(Enter('boss', {Entered = function() Send('battle_change_game_speed', '2') end,
                        BOSS = function() Send('battle_pause') end}))");
  ASSERT_TRUE(RunUntilTrue("state == 'BOSS'"));
  EXPECT_FALSE(RunUntilTrue("state == 'PLOT'", 3));
  Run("Send('battle_resume')");
  const int64_t resumed = Clock::Frame();
  ASSERT_TRUE(RunUntilTrue("state == 'PLOT'"));
  // At 60 frames a second, 2 s at double speed are 60 frames, and 60 to 62 pass. A lost speed
  // setting would give about 120, and a pause that let time run on would give fewer.
  EXPECT_NEAR(Clock::Frame() - resumed, 61, 1) << "the warning's 2 s at double speed";
}

TEST_F(OwnGame, ABattleCanBeLeftInAnyStateForAnother) {
  const std::pair<const char*, const char*> kMoments[] = {
      {"story", "SPAWN"},         {"story", "PLOT"},
      {"boss", "BOSS"},           {"boss", "PLOT"},
      {"boss", "WALK"},           {"story", "FIGHT"},
      {"idle", "HOOKSPAWN"},      {"idle", "HOOKWALK"},
      {"idle", "HOOKJUMPREPEAT"}, {"defence", "DEFENCESPAWN"},
      {"defence", "DEFENCEWALK"}, {"defence", "RESULT"}};
  // Each moment is visited twice: first the battle is left from inside the state change, then it
  // is entered again and paused there. The next round's Enter thus replaces a paused battle.
  for (const auto& [fight, state] : kMoments) {
    SCOPED_TRACE(fmt::format("{} of {}", state, fight));
    // Left from inside the call that tells of the state, while its loads are under way.
    Run(
        fmt::format("left = false Enter('{}', {{{} = function() pages:QuitFightSceneLoading(function() left "
                    "= true end) end}})",
                    fight, state));
    ASSERT_TRUE(RunUntilTrue("left"));
    // The lists are emptied after the exit, so a state reported in the next 30 frames can only
    // come from the battle that was left.
    Run("Forget()");
    RunFrames(30);
    EXPECT_THAT(List("states"), IsEmpty());
    EXPECT_EQ(CountAll<FightUnit>() + CountAll<PetUnit>() + CountAll<TopBarManager>() + CountAll<Coin>(), 0u);

    // And replaced by the next entry, paused in the middle of the state.
    Run(fmt::format("Enter('{}')", fight));
    ASSERT_TRUE(RunUntilTrue(fmt::format("state == '{}'", state)));
    RunFrames(15);
    Run("Send('battle_pause')");
  }
  // The last battle of the loop is still paused at this point, so reaching RESULT shows that its
  // pause does not carry over.
  Run("Enter('boss')");
  ASSERT_TRUE(RunUntilTrue("state == 'RESULT'"));
  EXPECT_THAT(List("states"), ElementsAre("SPAWN", "BOSS", "PLOT", "WALK", "FIGHT", "RESULT"));
  EXPECT_EQ(List("heard").back(), "EndRoundFight 2 0");
}

}  // namespace
