/*
 * Drives units through fighting, chasing, being controlled, dying and entering from hiding, and
 * checks state, animation and position after a number of frames or seconds. The fixture sets an
 * attacker at the origin against a foe 10 away, and its jab takes 1 HP, so lost HP counts the
 * hits. Some cases run the whole battle, while others step a single unit through OnUpdate,
 * OnFixedUpdate or Age to keep the times exact. Control effects are impacts without a row, of
 * which only kind and duration matter.
 */
#include <fmt/core.h>

#include <set>

#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/render/camera.h"
#include "support/battle/skirmish.h"
#include "support/platform/allocations.h"

namespace {

using enum RoleStateType;
using testing::ElementsAre;
using testing::IsEmpty;

class RoleStates : public Skirmish {
 public:
  int32_t Control(BuffSubType kind, int32_t milliseconds) {
    return AddImpact(kind, "", {.cost = milliseconds});
  }
  static std::string Shown(const FightUnit& unit) { return unit.animator->StateName(); }

  /// Takes 1 HP.
  const int32_t jab =
      AddSkill({.kinds = {SkillType::NORMALATTACK}, .impacts = {AddImpact(BuffSubType::X_DAMAGE, "100,1")}});
  // Must stay below jab, whose id it uses: members are initialized in the order of their
  // declaration.
  FightUnit& unit = AddAttacker({.skills = {jab}});
  FightUnit& foe = AddDefender({.position = {0, 0, 10}});
};

TEST_F(RoleStates, AUnitClosesInOnTheNearestFoeAndAttacksOnArrival) {
  FightUnit& farther = AddDefender({.position = {0, 0, -11}});
  unit.ChangeFightState();
  RunFrames(5);
  EXPECT_EQ(unit.roleState(), MOVE);
  EXPECT_EQ(Shown(unit), "run");
  EXPECT_TRUE(unit.navAgent->IsEnabled() && !unit.navObstacle->IsEnabled());

  // Seen from the start, the foe is now about 12.8 away and the other one 11, yet the chase keeps
  // the target it began with.
  foe.GetNode().SetPosition({8, 0, 10});
  ASSERT_TRUE(RunUntil([&] { return unit.roleState() == FIGHT; }));
  EXPECT_NEAR(unit.DistanceTo(foe), 2, 0.2f);
  // Agent and obstacle swap: a moving unit steers with the agent, a standing one blocks the way as
  // an obstacle, and the two are not enabled together.
  EXPECT_TRUE(!unit.navAgent->IsEnabled() && unit.navObstacle->IsEnabled());

  foe.GetNode().SetPosition({-20, 0, 20});
  RunFrames(1);
  EXPECT_EQ(foe.unitInfo->AttrHp(), 999) << "the first attack has no range test";
  EXPECT_EQ(farther.unitInfo->AttrHp(), 1000);
}

TEST_F(RoleStates, AChaseEndsWithItsTargetAndATowerNeverStartsOne) {
  FightUnit& tower =
      AddDefender({.skills = {jab}, .position = {20, 0, 0}, .type = FightUnitType::UNIT_TOWER});
  tower.ChangeFightState();
  unit.ChangeFightState();
  RunFrames(10);
  EXPECT_EQ(tower.roleState(), FIGHT);
  EXPECT_THAT(Casts(), IsEmpty());

  // The unit must drop the chase and turn to the tower. Had it gone on to the foe, it would have
  // stopped 2 short of it, at a z of about 8. The tower has a jab too, but waits in FIGHT without
  // moving or casting.
  Kill(foe);
  ASSERT_TRUE(RunUntil([&] { return tower.unitInfo->AttrHp() < 1000; }));
  EXPECT_LT(unit.GetNode().Position().z, 2);
}

TEST_F(RoleStates, AStunWhileTheAgentIsStartingLeavesTheUnitStanding) {
  unit.ChangeFightState();
  RunFrames(1);
  Apply(foe, Control(BuffSubType::COMA, 5000), unit);
  RunSeconds(1);
  EXPECT_EQ(unit.GetNode().Position(), Vec3());
}

// Both defenders stand within reach, at 1 and 1.5, so only the choice of target changes. The
// attack before the taunt costs the near one 1 HP and the next costs the taunter 1. After 1.2 +
// 0.5 = 1.7 seconds the taunt of 1.5 is over.
TEST_F(RoleStates, ATauntRedirectsTheAttacksUntilItEnds) {
  FightUnit& near = AddDefender({.position = {0, 0, 1}});
  foe.GetNode().SetPosition({0, 0, -1.5f});
  unit.ChangeFightState();
  RunFrames(1);
  Apply(foe, Control(BuffSubType::TAUNT, 1500), unit);
  RunSeconds(1.2f);
  EXPECT_EQ(near.unitInfo->AttrHp(), 999);
  EXPECT_EQ(foe.unitInfo->AttrHp(), 999);
  RunSeconds(0.5f);
  EXPECT_FALSE(unit.GetTauntTarget());
}

// Fear outranks both others but is displayed only when the set of effects changes, here through
// BLOWUP, and then moves the foe by 1 a second. After 0.5 + 0.25 + 3 = 3.75 seconds only BLOWUP is
// left, as it began at 0.5 and lasts until 4.5. One more second frees the foe.
TEST_F(RoleStates, ControlEffectsAreDisplayedByTheirRuleAndTheLastOneFreesTheUnit) {
  Apply(unit, Control(BuffSubType::COMA, 1000), foe);
  Apply(unit, Control(BuffSubType::FEAR, 3000), foe);
  foe.OnUpdate(0.5f);
  EXPECT_EQ(Shown(foe), "vertigo") << "a higher effect waits for the next change";
  EXPECT_EQ(foe.GetNode().Position(), Vec3(0, 0, 10));

  Apply(unit, Control(BuffSubType::BLOWUP, 4000), foe);
  EXPECT_EQ(Shown(foe), "run");
  foe.OnUpdate(0.25f);
  EXPECT_NEAR(glm::distance(foe.GetNode().Position(), Vec3(0, 0, 10)), 0.25f, 1e-4f);

  Age(foe, 3);
  EXPECT_EQ(Shown(foe), "floator");
  EXPECT_EQ(foe.roleState(), LOST);
  Age(foe, 1);
  EXPECT_EQ(foe.roleState(), FIGHT);
}

// FROZEN and ELECTRIC_HURT stop the animator, so whatever ends LOST has to restore the speed, be
// it expiry, death or a forced state. A body left at speed 0 could not play its death.
TEST_F(RoleStates, EveryWayOutOfLostLiftsAPause) {
  const std::function<void(FightUnit&)> exits[] = {
      [&](FightUnit& frozen) { Age(frozen, 1); },
      [&](FightUnit& frozen) { Kill(frozen); },
      [](FightUnit& frozen) { frozen.ChangeMoveState({}); },
      [](FightUnit& frozen) { frozen.ChangeState(PLOT); },
      [](FightUnit& frozen) { frozen.ChangeState(RESULT); },
  };
  for (const BuffSubType kind : {BuffSubType::FROZEN, BuffSubType::ELECTRIC_HURT}) {
    for (const auto& leave : exits) {
      FightUnit& frozen = AddDefender();
      Apply(unit, Control(kind, 1000), frozen);
      EXPECT_EQ(frozen.animator->Speed(), 0);
      leave(frozen);
      EXPECT_NE(frozen.roleState(), LOST);
      EXPECT_EQ(frozen.UnitSpeed(), 1);
      EXPECT_EQ(frozen.animator->Speed(), 1);
    }
  }
}

TEST_F(RoleStates, ADeathPlaysOutInTheFixedStepAndLeavesOnlyTheShell) {
  FightUnit& clipless = AddAttacker();
  clipless.animatorClipLenth.erase(UnitStateEnum::death01);
  // Keeps one attacker alive, so the two deaths do not wipe out the side.
  AddAttacker();
  const Handle<Node> model = unit.animator->GetNode();
  Apply(foe, AddImpact(BuffSubType::CHANGEATTR, "2,1,0"), unit);
  Kill(unit);
  Kill(clipless);
  EXPECT_EQ(Shown(unit), "death01");
  EXPECT_FALSE(unit.TriggleAble());

  // While this is off, the time of a death stands still: 2 seconds destroy neither body. Once it
  // is on again, the one with a clip goes within 0.6 seconds, and the one without needs longer,
  // but no more than 1.1.
  Battle().hookCameraEnable = false;
  RunSeconds(2);
  EXPECT_FALSE(unit.isDestroy);
  Battle().hookCameraEnable = true;
  RunSeconds(0.6f);
  EXPECT_TRUE(unit.isDestroy && !model && !unit.GetNode().IsActiveSelf());
  EXPECT_THAT(EventTypes(), ElementsAre(EventTypeEnum::ADD_EFFECT)) << "its buffs are dropped, not undone";
  EXPECT_FALSE(clipless.isDestroy);
  RunSeconds(0.5f);
  EXPECT_TRUE(clipless.isDestroy);
}

// Which death is shown varies, so a dozen victims are killed to see both. Only death02 moves the
// body, by 1 in a fixed step, and with the killer turned by 90 degrees that is along x.
TEST_F(RoleStates, OnlyLesserDefendersFlyAwayAlongTheirKillersFacing) {
  unit.GetNode().SetEulerAngles({0, 90, 0});
  std::set<std::string> deaths, bossDeaths;
  for (int i = 0; i < 12; ++i) {
    FightUnit &victim = AddDefender(), &boss = AddDefender({.type = FightUnitType::UNIT_BOSS});
    Hurt(victim, 1000, unit);
    Hurt(boss, 1000, unit);
    deaths.insert(Shown(victim));
    bossDeaths.insert(Shown(boss));
    victim.OnFixedUpdate(0.01f);
    EXPECT_NEAR(victim.GetNode().Position().x, Shown(victim) == "death02" ? 1 : 0, 1e-4f);
  }
  EXPECT_THAT(deaths, ElementsAre("death01", "death02"));
  EXPECT_THAT(bossDeaths, ElementsAre("death01"));
}

TEST_F(RoleStates, AFlyingBodyTurnsAtTheEdgeOfTheScreen) {
  unit.GetNode().SetEulerAngles({0, 90, 0});
  const platform::Camera& camera = *Battle().mainCamera;
  // Turned by 180 - 90 at the right edge and by -90 at the left one, as the killer sees it.
  for (const auto& [side, step] : {std::pair{100.f, Vec3(0, 0, -1)}, {-100.f, Vec3(0, 0, 1)}}) {
    Handle<FightUnit> body;
    // Kills new defenders until one gets the flying death, as the clip cannot be chosen from here.
    while (!body || Shown(*body) != "death02") {
      body = AddDefender();
      Hurt(*body, 1000, unit);
    }
    Node& node = body->GetNode();
    node.SetPosition(camera.GetNode().Position() + camera.GetNode().TransformDirection({side, 0, 20}));
    // The first step beyond the edge makes the turn and the second shows the new heading. The body
    // flew at 90 degrees: at the right edge 90 + 90 = 180 points along -z, at the left one 90 - 90
    // = 0 along +z.
    body->OnFixedUpdate(0.01f);
    const Vec3 atEdge = node.Position();
    body->OnFixedUpdate(0.01f);
    EXPECT_LT(glm::distance(node.Position() - atEdge, step), 1e-3f) << side;
  }
}

TEST_F(RoleStates, AFrameInWhichNothingIsCastOrHitAllocatesNothing) {
  if (!AllocationCount()) GTEST_SKIP() << "this build does not count allocations";
  const int32_t roar = AddSkill({.kinds = {SkillType::ACTIVE}, .cooldown = 60});
  const int32_t thorns = AddTrigger({.triggerType = SkillTriggleType::BE_DAMAGE});
  // Loaded with a cooldown, a trigger, a buff and a fear that last through the measured second
  // without a cast or a tick, so their upkeep in each frame is measured too.
  FightUnit& boss =
      AddDefender({.skills = {roar, thorns}, .position = {0, 0, 25}, .type = FightUnitType::UNIT_BOSS});
  Run("Ctrl = {UpdateBossSkill = function() end}");
  Apply(unit, AddImpact(BuffSubType::DOT, "1,0,0,0", {.cost = 60'000, .interval = 60'000}), boss);
  Apply(unit, Control(BuffSubType::FEAR, 60'000), boss);
  unit.ChangeFightState();
  // Lets buffers that are filled on first use grow before counting starts.
  RunFrames(10);

  const auto before = AllocationCount();
  RunSeconds(1);
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(unit.roleState(), MOVE);
}

TEST_F(RoleStates, AHiddenUnitTakesTheWayOfItsEntryKindAndJoinsTheFight) {
  struct Case {
    int kind;
    int area;
    float speed;
    float peak;
    Vec3 landing{6, 0, 0};
  };
  // Kinds 0 and 2 rise to 4 on the way, 1 and 7 stay on the ground. A speed of 0 must still bring
  // the unit to its landing, and with area 5 it joins the fight where it stands.
  const Case cases[] = {
      {0, 0, 10, 4}, {1, 0, 10, 0}, {2, 0, 10, 4}, {7, 0, 10, 0}, {1, 0, 0, 0}, {0, 5, 10, 0, {-6, 0, 0}},
  };
  for (const Case& c : cases) {
    const std::string start =
        fmt::format("-6,0,0;0,0,0;1,1,1#0#grass#{0}#4,4#{1},{1}#{2}#4", c.area, c.speed, c.kind);
    SCOPED_TRACE(start);
    const auto group = std::make_shared<HideJumpNodeInfo>("0~1~" + start + "~0.1,0.1~6,0,0~1");
    FightUnit& jumper = AddDefender({.position = {-6, 0, 0}, .hidden = true});
    jumper.unitInfo->SetJumpInfo({0, group->start_list[0], group, GameStateType::FIGHT});
    jumper.ChangeHideJump({});

    float peak = 0;
    ASSERT_TRUE(RunUntil([&] {
      peak = std::max(peak, jumper.GetNode().Position().y);
      return jumper.roleState() == FIGHT;
    }));
    EXPECT_NEAR(peak, c.peak, 0.3f);
    EXPECT_LT(glm::distance(jumper.GetNode().Position(), c.landing), 0.01f);
    // The jumpers of earlier cases are still alive, so the one that has just joined is the last.
    EXPECT_EQ(Living(GroupType::DEFENCER).back(), Handle<FightUnit>(jumper));
    EXPECT_EQ(jumper.GetNode().Layer(), Common::DefauleLayer());
  }
  EXPECT_NE(unit.roleState(), IDLE) << "a landing wakes the attackers";
}

}  // namespace
