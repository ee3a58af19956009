/*
 * Plays whole battles of two kinds, those started with TriggerType = 10 and those with IsHook =
 * true, and checks what the scripts and the scene see of them. A test starts a fight with Lua
 * fields, runs until a state or condition holds, then steers it by notes, Kill or Apply. States
 * and calls pile up in the control module's record until TakeCalls empties it, so a test that
 * looks at a later stretch empties it first.
 */
#include "battle/flow/idle/coin.h"
#include "battle/presentation/scenery/fog.h"
#include "campaign.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "support/platform/near.h"
#include "support/platform/widget_test.h"
#include "ui/pages/ui_manager.h"

namespace {

using enum GameStateType;
using testing::ElementsAre;

using DefenceBattle = Campaign;

TEST_F(DefenceBattle, WalksOnceAndReportsItsHeroesHp) {
  // param1 is the HP that a hero brings along: unit 1 has 700, and unit 2 has 0 and so counts as
  // dead from the start. The empty second wave makes a second node with nobody to fight.
  Start(R"(TriggerType = 10, DefFightUnitInfos = {Wave{Monster(11, {skills = {}})}, Wave{}},
           AtkFightUnitInfos = {Hero(1, {param1 = 700}), Hero(2, {id = 2, mapIndex = 1, param1 = 0}),
                                Monster(3, {id = 5}), Hero(4, {id = 2, mapIndex = 2})})");
  ASSERT_TRUE(RunUntil([] { return Unit(1) && Unit(1)->GetNode().Position() == Vec3(0, 0, 0); }));
  EXPECT_NEAR(FramesUntilState(FIGHT), 31, 2);
  EXPECT_FALSE(Unit(2)->GetNode().IsActiveSelf());
  ASSERT_TRUE(RunUntilState(RESULT));
  EXPECT_EQ(States(), "DEFENCESPAWN DEFENCEWALK FIGHT SPAWN WALK FIGHT RESULT");
  // The HP text is made of pairs of row and HP: 2#100000 is unit 4, 1#700 unit 1 and 2#0 the dead
  // unit 2. Monster 3 is not in it.
  EXPECT_THAT(Calls({"UpdateSkillUnitDeath", "EndRoundFight", "SendAttackerHpInfo"}),
              ElementsAre("UpdateSkillUnitDeath(1_2, 1)", "EndRoundFight(2, 10)",
                          "SendAttackerHpInfo(2#100000#1#700#2#0)"));
}

TEST_F(DefenceBattle, AFurtherTableRenewsTheHeroesAndBringsTheNextWave) {
  Start("TriggerType = 10, AtkFightUnitInfos = {Hero(1), Hero(2, {mapIndex = 1, param1 = 0})}");
  ASSERT_TRUE(RunUntilState(RESULT));
  // Leaves States and Calls with the second table's calls alone. The scene is not reloaded, so
  // units 1 and 2 are still there to be renewed.
  TakeCalls();
  Run(R"(Send('p_fight_start_fsm', Fight{TriggerType = 10, DefFightUnitInfos = {Wave{Dummy(12)}},
           AtkFightUnitInfos = {Hero(1, {param1 = 555}), Hero(2, {mapIndex = 1, param1 = 444})}}))");
  ASSERT_TRUE(RunUntilState(FIGHT));
  EXPECT_EQ(States(), "DEFENCESPAWN DEFENCEWALK FIGHT");
  EXPECT_THAT(Calls({"UpdateSkillUnitRevive"}), ElementsAre("UpdateSkillUnitRevive(1_2, 1)"));
  EXPECT_EQ(Unit(1)->unitInfo->AttrHp(), 555);
  EXPECT_EQ(Unit(2)->unitInfo->AttrHp(), 444);
  EXPECT_TRUE(IsOnField(2) && IsOnField(12));
  EXPECT_FALSE(Unit(11)) << "the dead defenders are cleared away";
}

TEST_F(DefenceBattle, ItemsPutTheirBuffsOnOneSide) {
  Start("TriggerType = 10, SceneId = BIRTH_PLOT");
  ASSERT_TRUE(RunUntilState(FIGHT));
  EXPECT_EQ(States(), "DEFENCESPAWN PLOT FIGHT");
  // Side 1 is the attackers', given as text or as a number. Of the three ids one ends up as a
  // buff. The later notes have a wrong side, no list of buffs or no body, and add nothing, so the
  // count stays at 1.
  Run(R"(Send('use_defence_item', {behaviorType = '1', buffIds = {'x', '99', '2'}})
         for _, other in ipairs{2, -1, 'x'} do Send('use_defence_item', {behaviorType = other, buffIds = {2}}) end
         Send('use_defence_item', {behaviorType = 1}) Send('use_defence_item'))");
  EXPECT_EQ(Unit(1)->unitInfo->Buffs().size(), 1u);
  EXPECT_EQ(Unit(11)->unitInfo->Buffs().size(), 0u);
  Run("Send('use_defence_item', {behaviorType = 0, buffIds = {2}})");
  EXPECT_EQ(Unit(11)->unitInfo->Buffs().size(), 1u);
}

class IdleBattle : public Campaign {
 public:
  void StartAgainstADummy() {
    Start(R"(IsHook = true, IdleMinInterval = 1, DefFightUnitInfos = {Wave{Dummy(11), Dummy(12), Dummy(13)}},
             AtkFightUnitInfos = {Hero(1), Hero(2, {mapIndex = 1}), Hero(3, {mapIndex = 2})})");
  }
  // The doubled braces are fmt's escapes: Refresh("Hero(1)") sends {AtkFightUnitInfos =
  // {Hero(1)}}.
  void Refresh(std::string_view units) {
    Run(fmt::format("Send('p_fight_init_hook_update', {{AtkFightUnitInfos = {{{}}}}})", units));
  }
  int Coins() const { return static_cast<int>(stage->GetAllInChildren<Coin>().size()); }
};

TEST_F(IdleBattle, RepeatsItsJumpersInTheSameShells) {
  Start(R"(IsHook = true, AtkFightUnitInfos = {Hero(1, {param1 = 0})},
           DefFightUnitInfos = {Wave({Monster(11, {mapIndex = 2})}, {}, {{Jumper(12)}, {Jumper(13)}})})");
  ASSERT_TRUE(RunUntilState(FIGHT));
  EXPECT_THAT(Unit(11)->GetNode().Position(), IsNear(Vec3(4, 0, 0))) << "the defenders do the walking";
  // A second start note in a running idle battle changes nothing: the states below have one
  // HOOKSPAWN, and Ctrl, not Other, goes on being told.
  Run("Send('p_fight_start_fsm', Fight{CtrlModule = 'Other'})");
  ASSERT_TRUE(RunUntil([] { return Battle().NatureNode == 3; }));
  EXPECT_NEAR(FramesUntilState(FIGHT), 31, 1);
  EXPECT_EQ(States(),
            "HOOKSPAWN HOOKWALK FIGHT HOOKJUMPREPEAT FIGHT HOOKJUMPREPEAT FIGHT HOOKJUMPREPEAT FIGHT");
  // One hero and units 11, 12 and 13 make 4. Three repeats have added none, since the dead jumpers
  // are used again: unit 12 is back at 100 HP and unseen until it jumps.
  EXPECT_EQ(stage->GetAllInChildren<FightUnit>(platform::Inactive::Include).size(), 4u);
  EXPECT_TRUE(Unit(11)->isDied);
  EXPECT_EQ(Unit(12)->unitInfo->AttrHp(), 100);
  EXPECT_EQ(Unit(12)->GetNode().Layer(), Common::NoSeeLayer());
  EXPECT_THAT(Calls({"Report", "EndRoundFight"}), testing::IsEmpty());
}

TEST_F(IdleBattle, AWalkThatEndsAtOnceIsToldBeforeTheFight) {
  Start("IsHook = true, DefFightUnitInfos = {Wave({Dummy(11, {mapIndex = HIDING})}, {{Jumper(12)}})}");
  ASSERT_TRUE(RunUntil([] { return Unit(12) && IsOnField(12); }));
  EXPECT_EQ(States(), "HOOKSPAWN HOOKWALK FIGHT");
  EXPECT_EQ(State(), FIGHT);
}

TEST_F(IdleBattle, OnAMapWithABirthPlotTheHeroesAreSeenForThePlotNeverPlays) {
  Start("IsHook = true, SceneId = BIRTH_PLOT, AtkFightUnitInfos = {Hero(1), Hero(2, {mapIndex = 1})}");
  ASSERT_TRUE(RunUntilState(FIGHT));
  EXPECT_EQ(States(), "HOOKSPAWN HOOKWALK FIGHT");
  for (const int hero : {1, 2}) EXPECT_EQ(Unit(hero)->GetNode().Layer(), Common::DefauleLayer()) << hero;
}

TEST_F(IdleBattle, ATeamRefreshRenewsSwapsRevivesAndAdds) {
  StartAgainstADummy();
  ASSERT_TRUE(RunUntilState(FIGHT));
  Kill(3);
  // This handle would turn empty if the model were destroyed. Unit 1 keeps its row and just gets a
  // new level, so its model stays, while unit 2 changes its row and gets a model of scale 2.
  const Handle<Node> model = Unit(1)->modelParent->Child(0);
  Refresh(
      "Hero(1, {level = 9}), Hero(2, {id = 2}), Hero(3), Hero(4, {mapIndex = 3}), Hero(5, {unitType = 2})");
  RunSeconds(1);
  EXPECT_EQ(Unit(1)->unitInfo->level, 9);
  EXPECT_TRUE(model);
  EXPECT_EQ(Unit(2)->modelParent->Child(0).LocalScale().x, 2);
  EXPECT_FALSE(Unit(2)->isLockState);
  EXPECT_TRUE(IsOnField(3) && IsOnField(4));
  EXPECT_FALSE(Unit(5));

  // A table with one bad entry is refused as a whole: the entry of unit 1 is in order, yet its
  // level stays 9.
  Refresh("Hero(1, {level = 10}), Hero(2, {attrs = 0})");
  RunSeconds(1);
  EXPECT_EQ(Logged("AtkFightUnitInfos[2]: unit [1_2]: \"attrs\""), 1);
  EXPECT_EQ(Unit(1)->unitInfo->level, 9);
}

TEST_F(IdleBattle, RefreshesThatOverlapLoadsMakeNoSecondUnit) {
  StartAgainstADummy();
  Refresh("Hero(1, {level = 2}), Hero(4)");
  Refresh("Hero(4, {level = 3})");
  RunSeconds(1);
  // Units 1 to 4 make four children, though unit 4 was asked for twice. The later table wins for
  // unit 4, and unit 1, which that table leaves out, keeps level 2.
  EXPECT_EQ(Battle().atkParent->ChildCount(), 4);
  EXPECT_EQ(Unit(1)->unitInfo->level, 2);
  EXPECT_EQ(Unit(4)->unitInfo->level, 3);
}

TEST_F(IdleBattle, AHeroThatDiesWhileItIsSwappedStaysDead) {
  StartAgainstADummy();
  ASSERT_TRUE(RunUntilState(FIGHT));
  Refresh("Hero(2, {id = 2})");
  ASSERT_TRUE(RunUntil([] { return Unit(2)->isLockState; }, 1));
  // The swap of unit 2 is still under way, as its lock shows. If its end brought the unit back to
  // life, the side would not be empty and the repeat would not come.
  for (const int hero : {1, 2, 3}) Kill(hero);
  EXPECT_TRUE(RunUntilState(HOOKJUMPREPEAT, 2));
}

TEST_F(IdleBattle, ARefreshEndsAMergeAndTakesAPetAway) {
  Start(R"(IsHook = true, DefFightUnitInfos = {Wave{Dummy(11)}},
           AtkFightUnitInfos = {Hero(1, {petId = 1}), Monster(2, {id = 6, mapIndex = 1})})");
  ASSERT_TRUE(RunUntilState(FIGHT));
  Apply(kMerge, 1);
  ASSERT_TRUE(Unit(2)->isLockState && Unit(1)->petUnit);
  Refresh("Hero(1)");
  RunSeconds(2);
  EXPECT_FALSE(Unit(1)->isLockState || Unit(2)->isLockState);
  EXPECT_TRUE(IsOnField(1) && IsOnField(2));
  EXPECT_EQ(Battle().petParent->ChildCount(), 0);
}

TEST_F(IdleBattle, TheStatusNoteHidesAndShowsIt) {
  StartAgainstADummy();
  const auto shown = [&] {
    return std::vector{Battle().mainCamera->IsEnabled(), Battle().topBarArea->IsActiveSelf(),
                       !Battle().IsPause, stage->GetInChildren<Fog>()->IsEnabled()};
  };
  Run("Send('p_fight_status', '1') Send('p_fight_status', 'x')");
  EXPECT_THAT(shown(), testing::Each(false));
  Run("Send('p_fight_status', 2)");
  EXPECT_THAT(shown(), testing::Each(true));
}

TEST_F(IdleBattle, CoinsWaitForTheirBatchAndThenFlyEvenInAPause) {
  StartAgainstADummy();
  ASSERT_TRUE(RunUntilState(FIGHT));
  Kill(11);
  const int dropped = Coins();
  EXPECT_THAT(dropped, testing::AllOf(testing::Ge(5), testing::Le(9)));
  const Handle<Node> coin = stage->Find("coins")->Child(0).Find("drop/coin");
  RunSeconds(2.1f);
  EXPECT_EQ(Coins(), dropped);
  EXPECT_EQ(coin->LocalScale().x, 1);

  ASSERT_TRUE(RunUntil([&] { return coin->Layer() == platform::Layers::Find("UI"); }, 0.7f));
  Run("Send('battle_pause')");
  // The coins fly on while the battle is paused: after 8 frames z should be near 1 - 3.75 = -2.75.
  RunFrames(8);
  EXPECT_NEAR(coin->Position().z, 1 - 5 * 0.75, 0.5);
  RunSeconds(0.6f);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Common::uiManager->Sys_Trans->Get<platform::Animator>()->StateName(), "box_obj");
}

TEST_F(IdleBattle, TheEventBoxOpensOnATapWhileACoinWaits) {
  Spy("IdleEventDataParse");
  StartAgainstADummy();
  Run("for _, show in ipairs{true, true, false} do Send('hook_battle_idle_box_show', show) end");
  ASSERT_TRUE(RunUntilState(FIGHT));
  Node& box = *stage->Find("baoxiang");
  EXPECT_FALSE(box.IsActiveSelf());
  Run("Send('hook_battle_idle_box_show', true)");
  EXPECT_EQ(box.Position().z, 0);

  box.SetPosition({0, 3, -10});
  const Vec2 onScreen = Battle().mainCamera->WorldToScreenPoint(box.Position());
  Finger finger(*this);
  // A drag of 11 is too long for a tap and leaves the tag alone; one of 9 counts and takes the tag
  // off. The box then stays in view, and its script call comes once, after the death of unit 11
  // has dropped coins.
  finger.Drag(onScreen, {11, 0});
  EXPECT_EQ(box.Tag(), Common::IdleEventBoxTag);
  finger.Drag(onScreen, {9, 0});
  EXPECT_EQ(box.Tag(), Common::Untagged);
  TakeCalls();
  RunSeconds(2);
  EXPECT_TRUE(box.IsActiveSelf());

  Kill(11);
  RunSeconds(1);
  EXPECT_FALSE(box.IsActiveSelf());
  EXPECT_THAT(TakeCalls(), ElementsAre("IdleEventDataParse.IdleBoxOperFormBattle()"));
}

}  // namespace
