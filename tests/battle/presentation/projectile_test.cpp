/*
 * Casts skills whose timelines are written as effect text and follows their shots until they hit,
 * miss or expire. Shoot adds a short round to the text, so hits must come from the flight itself
 * and not from the round's end. Tests about exact arrival push the caster in ticks of 1/8 s; the
 * others let the whole scene run. Hits, events and remaining shells then tell what each shot did.
 * In a flight entry the number after the name is its start time and the next its speed.
 */
#include "battle/presentation/effect_stage.h"
#include "battle/presentation/effects/pao_wu_xian.h"
#include "battle/presentation/timelines/effect_play.h"
#include "platform/core/random.h"
#include "support/platform/allocations.h"
#include "support/platform/near.h"

using namespace testing;

namespace {

/// The round is over long before any flight.
const std::string kQuickRound = "回合结束关键帧延迟=0.5\n回合结束总延时=0.5\n";
// The hurt entry that a flight needs to deal its hit; without one the shot arrives and does
// nothing, as the last test shows.
const std::string kHit = "受击特效信息=spark,0,0,2,0\n";

class Projectile : public EffectStage {
 protected:
  // The skill is registered anew at each call, and the round's lines go last, so the text passed
  // in must end with a line break.
  void Shoot(const std::string& text, const SkillSpec& spec = {}) {
    Cast(caster, AddTimedSkill(text + kQuickRound, spec).skillId);
  }

  FightUnit& caster = AddCaster();
  FightUnit& foe = AddDefender({.position = {0, 0, 10}});
};

TEST_F(Projectile, HitsEachTargetWhenItArrivesEvenAfterTheRound) {
  FightUnit& nearer = AddDefender({.position = {3, 0, 0}});
  // It leaves in the second tick, and makes 1 a tick.
  Shoot("飞行特效信息=glow,0,8,0,0\n" + kHit);
  // Speed 8 is 1 per tick, and the shot already moves in the tick it leaves: after tick 3 it has
  // made 2 of 3, after tick 4 all 3. The foe at 10 is reached in tick 11 by the same count, long
  // after the round's 0.5 s.
  Tick(caster, 3);
  EXPECT_EQ(Hits(nearer), 0);
  Tick(caster);
  EXPECT_EQ(Hits(nearer), 1);
  Tick(caster, 6);
  EXPECT_EQ(Hits(foe), 0);
  Tick(caster);
  EXPECT_EQ(Hits(foe), 1);
  EXPECT_EQ(Hits(nearer), 1);
}

TEST_F(Projectile, ArrivesOnTheStepThatOvershoots) {
  Shoot("飞行特效信息=glow,0,200,0,0\n" + kHit);
  // Speed 200 is 25 per tick, so the first move goes past the foe at 10 and must still count as an
  // arrival.
  Tick(caster, 2);
  EXPECT_EQ(Hits(foe), 1);
}

TEST_F(Projectile, ChasesTheLivingAndMissesTheDead) {
  FightUnit& doomed = AddDefender({.position = {-10, 0, 0}});
  Shoot("飞行特效信息=glow,0,10,0,0\n" + kHit);
  RunSeconds(0.3f);
  foe.GetNode().SetPosition({5, 0, 3});
  Kill(doomed);
  // Counted after the kill, so that the one event added later can only be the hit on the living
  // foe.
  const size_t events = Events().size();

  ASSERT_TRUE(RunUntil([&] { return Hits(foe) == 1; }, 2));
  EXPECT_THAT(Shown("glow"), Contains(ResultOf([](Handle<Node> shot) { return shot->Position(); },
                                               IsNear({5, 0, 3}, 0.5f))));
  RunSeconds(1);
  EXPECT_EQ(Events().size(), events + 1);
  EXPECT_EQ(ShellCount(), 0);
}

TEST_F(Projectile, AStraightOneStrikesEveryFoeOnItsWayOnce) {
  FightUnit &first = AddDefender({.position = {0, 0, 3}}), &aside = AddDefender({.position = {3, 0, 6}}),
            &beyondItsLife = AddDefender({.position = {0, 0, 20}}),
            &friendly = AddAttacker({.position = {0, 0, 6}});
  // The shot passes through the foe at 3 and goes on to the one at 10. The others stay unhurt for
  // separate reasons: one stands 3 to the side, one is on the caster's side, and one at 20 lies
  // farther than the shot lives, although 5 s at speed 5 would cover it.
  Shoot("是否是直线飞行=true\n飞行特效信息=spear,0,5,0,0\n" + kHit, {.aiPara = AiPara::NEAR});
  RunSeconds(5);
  EXPECT_THAT((std::vector{Hits(first), Hits(foe), Hits(aside), Hits(beyondItsLife), Hits(friendly)}),
              ElementsAre(1, 1, 0, 0, 0));
  EXPECT_EQ(ShellCount(), 0);
}

TEST_F(Projectile, OneShotOfATargetSkillHitsTheWholeGroup) {
  FightUnit& other = AddDefender({.position = {20, 0, 0}});
  // A target effect turns the flight into a single shot for the group. Its arrival at 10, after
  // about 1 s, hurts the foe at 20 as well and starts the target effect where the shot landed.
  Shoot("飞行特效信息=glow,0,10,0,0\n目标特效信息=lob,0,0,2,0\n" + kHit);
  RunSeconds(0.8f);
  EXPECT_THAT(Shown("glow"), SizeIs(1));
  EXPECT_THAT(Shown("lob"), IsEmpty());
  RunSeconds(0.5f);
  EXPECT_EQ(Hits(foe), 1);
  EXPECT_EQ(Hits(other), 1);
  EXPECT_THAT(Shown("lob").at(0)->Position(), IsNear({0, 0, 10}));
}

TEST_F(Projectile, ACurvedOneRisesAndStillHits) {
  Shoot("飞行特效信息=lob,0,5,0,0\n" + kHit);
  float highest = 0;
  Vec3 last;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The position is kept outside the loop because the shot may no longer be shown in the
        // frame of the hit.
        for (const Handle<Node>& shot : Shown("lob")) last = shot->Position();
        highest = std::max(highest, last.y);
        return Hits(foe) == 1;
      },
      5));
  // The template's pitch of 60 counts as 45.
  EXPECT_THAT(highest, AllOf(Gt(1.5f), Lt(2.6f)));
  EXPECT_THAT(last, IsNear({0, 0, 10}, 0.5f));
}

TEST_F(Projectile, ARandomCurveDrawsItsPitchAndThenItsYaw) {
  platform::RandomSource twin = platform::Random();
  auto& curve = Node::Create("lob").Add<PaoWuXian>();
  // Pitch is drawn first and yaw second, as whole degrees. The copied generator has to repeat the
  // exact bounds, even the reversed 0 to -45, to get the same values.
  curve.StartPlay({0, 0, 10}, 5);
  EXPECT_EQ(curve.Angle, twin.Range(0, -45));
  EXPECT_EQ(curve.AngleY, twin.Range(-45, 45));
  EXPECT_EQ(platform::Random().Next(), twin.Next());
}

TEST_F(Projectile, AShotAtTheFallenStillFlies) {
  AddDefender({.position = {0, 0, 30}});
  Shoot("飞行特效信息=glow,0.25,10,0,0\n" + kHit, {.aiPara = AiPara::NEAR});
  // One tick is 0.125 s, before the start time of 0.25 s, so the target dies after it was chosen
  // but before the shot leaves.
  Tick(caster);
  Kill(foe);
  const size_t events = Events().size();
  RunSeconds(0.6f);
  EXPECT_THAT(Shown("glow"), SizeIs(1));
  // By now the shot has flown about 15: past the fallen foe's 10, far short of the other's 30. No
  // shell and no new event mean that it ended at the fallen foe instead of choosing a new target.
  RunSeconds(1);
  EXPECT_EQ(ShellCount(), 0);
  EXPECT_EQ(Events().size(), events);
}

TEST_F(Projectile, ALateShotThatIsDodgedAllocatesNothing) {
  const auto skill =
      caster.CreateSkillContext(AddTimedSkill("飞行特效信息=glow,0,8,0,0\n" + kHit + kQuickRound).skillId, 1);
  // Even this miss value does not make every shot miss, so the loop keeps the dodged ones and the
  // end requires at least one.
  foe.unitInfo->UpdateAttr(AttrType::Attr_Miss, 1'000'000, AttrUpdateType::COVER);
  int dodged = 0;
  for (int shot = 0; shot < 10; ++shot) {
    const int hitsBefore = Hits(foe);
    caster.effectPlay->PlayEffect(skill, nullptr, {});
    // The round is over after four ticks, and the shot lands in the eleventh.
    Tick(caster, 5);
    const auto before = AllocationCount();
    Tick(caster, 7);
    const auto after = AllocationCount();
    const int hits = Hits(foe) - hitsBefore;
    RunFrames();
    ASSERT_EQ(Hits(foe) - hitsBefore, hits) << "it lands in the ticks counted";
    ASSERT_EQ(ShellCount(), 0);
    // The first shot also fills the skill's own look-ups.
    if (shot == 0 || hits > 0) continue;
    ++dodged;
    EXPECT_EQ(after, before);
  }
  EXPECT_GT(dodged, 0);
}

TEST_F(Projectile, AShotWithoutAHurtEntryIsLoggedAndHitsNothing) {
  const std::string twoShots = "飞行特效信息=glow,0,50,0,0;glow,0.1,50,0,0\n",
                    onTarget = "目标特效信息=glow,0,0,2,0\n";
  const struct {
    std::string text, message;
    int logged, hits;
  } cases[] = {{twoShots, "未配置受击帧", 2, 0},
               {twoShots + onTarget, "未配置受击帧", 2, 0},
               {twoShots + kHit, "飞行物与受击配置数不匹配", 1, 1},
               {twoShots + onTarget + kHit, "飞行物与受击配置数不匹配", 1, 1}};
  for (const auto& [text, message, logged, hits] : cases) {
    SCOPED_TRACE(text);
    const int hitsBefore = Hits(foe);
    log.clear();
    Shoot(text);
    RunSeconds(3.5f);
    EXPECT_EQ(Logged(message), logged);
    EXPECT_EQ(Hits(foe) - hitsBefore, hits);
    EXPECT_EQ(ShellCount(), 0);
  }
}

}  // namespace
