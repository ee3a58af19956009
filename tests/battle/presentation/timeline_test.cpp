/*
 * Plays timed skills from one caster at a foe and counts the ticks until hits land and the round
 * calls back. Each skill is a text of `key=value` lines, so a case is changed by changing its
 * text. `Play` starts a cast and counts its callback; `Tick` then steps the caster, while
 * `RunSeconds` runs the stage by time where effects, pauses or sounds matter. Breaks, deaths and
 * repeated casts check what a cast leaves behind.
 */
#include "battle/presentation/camera/rts_camera.h"
#include "battle/presentation/effect_stage.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/presentation/timelines/effect_play.h"
#include "battle/rules/skills/skill_context.h"
#include "config/static_data_model.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "support/platform/allocations.h"
#include "support/platform/near.h"

using namespace testing;

namespace {

const std::string kEndsAfterOne = "回合结束关键帧延迟=0.5\n回合结束总延时=1\n";
const std::string kHitAtHalf = "受击特效信息=spark,0.5,0,2,0\n";

class UnitTimeline : public EffectStage {
 protected:
  void Play(const SkillBaseStaticVO& row) {
    caster.PlayEffect(caster.CreateSkillContext(row, 1), nullptr, [this] { ++callBacks; });
  }
  /// The number of ticks until the condition holds; 0 when it never does.
  int TicksUntil(const std::function<bool()>& condition) {
    // The condition is checked after each tick, so results count from 1, and 0 stays free for a
    // condition that did not hold within 100 ticks.
    for (int ticks = 1; ticks <= 100; ++ticks) {
      Tick(caster);
      if (condition()) return ticks;
    }
    return 0;
  }
  Handle<Node> Part(const std::string& name) { return caster.unitResource->GetNode().Find(name); }

  FightUnit& caster = AddCaster();
  FightUnit& foe = AddDefender({.position = {4, 0, 0}});
  int callBacks = 0;
};

TEST_F(UnitTimeline, TimesTheHitAndTheEndOfTheRound) {
  // A `hit` of 0 means that no hit landed before the callback. The channel of 0.5 moves both
  // results by five ticks, 4 to 9 and 8 to 13, while the channel flag without an instance moves
  // neither.
  const struct {
    std::string text;
    int hit, end;
  } cases[] = {
      {kHitAtHalf + kEndsAfterOne, 4, 8},
      // The first tick only aims, and a hit at the very end is too late.
      {"受击特效信息=spark,0,0,2,0\n" + kEndsAfterOne, 2, 8},
      {"受击特效信息=spark,1,0,2,0\n" + kEndsAfterOne, 0, 8},
      // The channel has to pass its length, and the skill starts with the tick after that.
      {"是否是读条技能=true\n读条信息实例=glow,0.5,0,0,1\n" + kHitAtHalf + kEndsAfterOne, 9, 13},
      {"是否是读条技能=true\n" + kHitAtHalf + kEndsAfterOne, 4, 8},
      // Without both delays the round ends after the last entry.
      {kHitAtHalf, 4, 6},
      {kHitAtHalf + "回合结束总延时=0.25\n音效集合=none,1,0,0,1\n", 4, 10},
      {kEndsAfterOne, 0, 8},
      {"", 0, 3},
  };
  for (const auto& [text, hit, end] : cases) {
    SCOPED_TRACE(text);
    // The cases share one foe whose hits add up, so each case compares with the count at its own
    // start.
    const int hitsBefore = Hits(foe);
    int tick = 0, hitTick = 0;
    callBacks = 0;
    Play(AddTimedSkill(text));
    EXPECT_EQ(TicksUntil([&] {
                // The hit is noted before the callback is looked at, so one that lands in the
                // final tick still counts. Only the first hit sets `hitTick`.
                ++tick;
                if (!hitTick && Hits(foe) > hitsBefore) hitTick = tick;
                return callBacks > 0;
              }),
              end);
    EXPECT_EQ(hitTick, hit);
  }
}

TEST_F(UnitTimeline, EachHitOfAComboFindsItsOwnTargetAndTakesItsOwnTick) {
  // At distance 2 this unit is nearer than the foe at 4, and 10 HP let the first hit kill it. The
  // second hit then has to search again.
  FightUnit& weak = AddDefender({.hp = 10, .position = {0, 0, -2}});
  Play(AddCombo(2, "受击特效信息=spark,0.25,0,2,0;spark,0.25,0,2,0\n" + kEndsAfterOne,
                {.aiPara = AiPara::NEAR}));
  Tick(caster);
  EXPECT_THAT(caster.GetNode().Forward(), IsNear({0, 0, -1}));

  Tick(caster);
  EXPECT_TRUE(weak.isDied);
  // Both entries have the same delay, yet the foe is still unhurt here: the second hit waits for
  // the next tick, after the caster has turned to +x.
  EXPECT_EQ(Hits(foe), 0);
  EXPECT_THAT(caster.GetNode().Forward(), IsNear({1, 0, 0}));
  Tick(caster);
  EXPECT_EQ(Hits(foe), 1);
}

TEST_F(UnitTimeline, HitsEndWithTheRoundOfTheBattle) {
  Play(AddCombo(2, "受击特效信息=spark,0.25,0,2,0;spark,0.5,0,2,0\n" + kEndsAfterOne));
  Tick(caster, 2);
  // The battle's round changes between the two hits. The later one is dropped, but the cast still
  // runs to its end and calls back.
  ++Battle().NatureNode;
  Tick(caster, 6);
  EXPECT_EQ(Hits(foe), 1);
  EXPECT_EQ(callBacks, 1);
}

TEST_F(UnitTimeline, ANormalAttackCallsBackOnlyWhenItIsBroken) {
  const auto& attack = AddTimedSkill(kHitAtHalf + kEndsAfterOne, {.kinds = {SkillType::NORMALATTACK}});
  Play(attack);
  // Ten ticks are more than the eight this text needs to end, so a callback would have come by
  // now.
  Tick(caster, 10);
  EXPECT_EQ(callBacks, 0);

  Play(attack);
  Tick(caster, 2);
  // Two breaks in a row still give a single callback, because the first one has already ended the
  // cast.
  caster.effectPlay->BreakCurrentEffect(true);
  caster.effectPlay->BreakAllEffect(true);
  Tick(caster, 10);
  EXPECT_EQ(callBacks, 1);
  // This hit belongs to the first cast. The second was broken at tick 2, before its hit was due at
  // tick 4.
  EXPECT_EQ(Hits(foe), 1);
}

TEST_F(UnitTimeline, TheCastersDeathEndsItsRound) {
  Play(AddTimedSkill(kHitAtHalf + kEndsAfterOne));
  Tick(caster);
  Kill(caster);
  Tick(caster);
  EXPECT_EQ(callBacks, 1);
  Tick(caster, 8);
  EXPECT_EQ(Hits(foe), 0);
}

TEST_F(UnitTimeline, AQuickRevivalLeavesNoEffectBehind) {
  FightUnit& hero = AddCaster({.type = FightUnitType::UNIT_HERO});
  // The delays of 0.5 and 1 keep this cast going well past the death at 0.1 seconds, so its glow
  // has to go by way of the death and not by a normal end.
  Cast(hero, AddTimedSkill("起手特效集合=glow,0,0,0,0\n" + kEndsAfterOne).skillId);
  RunSeconds(0.1f);
  Kill(hero);
  RunFrames(2);
  Apply(caster, AddImpact(BuffSubType::RESURGE, "500"), hero);
  RunSeconds(5);
  EXPECT_FALSE(hero.isDied);
  EXPECT_THAT(Shown("glow"), IsEmpty());
}

TEST_F(UnitTimeline, OverlappingCastsEachGiveBackTheirOwnImmunity) {
  auto &brief = AddTimedSkill(kEndsAfterOne),
       &lasting = AddTimedSkill("回合结束关键帧延迟=2\n回合结束总延时=1\n");
  // Each immunity is one bit of a mask. The bits are set before `Play` because the caster is
  // expected to have them before its first tick.
  brief.immuneValue = 1 << static_cast<int>(ImmuneType::COMA);
  lasting.immuneValue = 1 << static_cast<int>(ImmuneType::FEAR);
  Play(brief);
  Play(lasting);
  EXPECT_EQ(caster.unitInfo->mImmuneValue(), brief.immuneValue | lasting.immuneValue);
  // The shorter cast ends at tick 8 and may clear only its own bit; the other bit stays until the
  // longer cast ends, within 16 ticks.
  Tick(caster, 8);
  EXPECT_EQ(caster.unitInfo->mImmuneValue(), lasting.immuneValue);
  Tick(caster, 8);
  EXPECT_EQ(caster.unitInfo->mImmuneValue(), 0);
}

TEST_F(UnitTimeline, PlacesItsEffectsAndRemovesThemAfterTheirLives) {
  // Lives are looked up by folder and name. The spark starts at 0.2 and lasts 0.5, the lob starts
  // at 0.1 and lasts 0.75, so both are gone by 0.85 seconds. The glow has no entry here.
  Battle().mStaticDataModel->effect_duration_Dics = {{"Hurt/spark", 0.5f}, {"Skill/lob", 0.75f}};
  Play(AddTimedSkill(
      "起手特效集合=glow,0.1,0,0,0\n目标特效信息=lob,0.1,0,2,0\n受击特效信息=spark,0.2,0,2,0\n" +
      kEndsAfterOne));
  RunSeconds(0.5f);
  EXPECT_TRUE(Shown("glow").at(0)->IsWithin(*Part("hand")));
  EXPECT_THAT(Shown("lob").at(0)->Position(), IsNear({4, 0, 0}));
  EXPECT_TRUE(Shown("spark").at(0)->IsWithin(foe.GetNode()));

  RunSeconds(1);
  // At 1.5 seconds only the glow is left, already detached from the caster, and one more second
  // removes it too.
  EXPECT_EQ(ShellCount(), 1);
  EXPECT_FALSE(Shown("glow").at(0)->IsWithin(caster.GetNode())) << "it no longer moves with the caster";
  RunSeconds(1);
  EXPECT_EQ(ShellCount(), 0);
}

TEST_F(UnitTimeline, ABreakRemovesEverythingAndShowsHiddenParts) {
  Play(AddTimedSkill(
      "起手特效集合=glow,0,0,0,0\n飞行特效信息=glow,0,1,0,0\n显示隐藏信息=sword,0.2,0,0,0;hand,0.25,0,0,2\n" +
      kHitAtHalf + kEndsAfterOne));
  Tick(caster, 2);
  EXPECT_FALSE(Part("sword")->IsActiveSelf());
  EXPECT_FALSE(Part("hand")->IsActiveSelf());

  caster.effectPlay->BreakCurrentEffect(true);
  RunSeconds(5);
  // The break brings back the sword, whose entry ends in 0, but not the hand, whose entry ends in
  // 2.
  EXPECT_TRUE(Part("sword")->IsActiveSelf());
  EXPECT_FALSE(Part("hand")->IsActiveSelf());
  EXPECT_EQ(ShellCount(), 0);
  EXPECT_EQ(Hits(foe), 0);
}

TEST_F(UnitTimeline, SurvivesAHitThatBreaksItsOwnCast) {
  const int32_t stun =
      AddImpact(BuffSubType::COMA, "", {.cost = 1000, .destroyType = DesdroyType::TIME_COST});
  caster.ChangeFightState();
  // The skill stuns its own caster. The hit and the hiding of the sword share the delay 0.5, so
  // the break comes while that tick's entries are being handled, and the sword has to be visible
  // whichever goes first.
  Play(AddTimedSkill(kHitAtHalf + "显示隐藏信息=sword,0.5,0,0,0\n" + kEndsAfterOne,
                     {.impacts = {stun}, .behavior = BehaviorType::HELP, .aiLogic = AiLogic::SELF}));
  Tick(caster, 4);
  EXPECT_EQ(caster.roleState(), RoleStateType::LOST);
  EXPECT_EQ(callBacks, 1);
  EXPECT_TRUE(Part("sword")->IsActiveSelf());
}

TEST_F(UnitTimeline, StandsStillInAPauseAndFollowsTheGameSpeed) {
  caster.audioSource = caster.GetNode().GetOrAdd<platform::AudioSource>();
  Play(AddTimedSkill("是否是读条技能=true\n读条信息实例=glow,0.5,0,0,1\n" + kHitAtHalf + kEndsAfterOne));
  // Updates without time must not start the channel's glow again: five of them leave one shell.
  for (int tick = 0; tick < 5; ++tick) caster.OnUpdate(0);
  EXPECT_EQ(ShellCount(), 1);

  Battle().PauseGame();
  // Three seconds would be enough for the whole skill if the pause did not hold it.
  RunSeconds(3);
  const auto particles = Shown("glow").at(0)->Get<platform::ParticleSystem>();
  EXPECT_EQ(particles->simulationSpeed, 0);
  Battle().ResumeGame();
  Battle().UpdateGameSpeed(2, true);
  EXPECT_EQ(particles->simulationSpeed, 2);
  EXPECT_EQ(caster.audioSource->Pitch(), 2);
  // The channel and the hit delay add up to 1 second of game time. At double speed 0.45 seconds
  // give 0.9, which is too early, and 0.6 give 1.2.
  RunSeconds(0.45f);
  EXPECT_EQ(Hits(foe), 0);
  RunSeconds(0.15f);
  EXPECT_EQ(Hits(foe), 1);
}

TEST_F(UnitTimeline, AsksForTheChannelsSoundAndThenForEachOfTheList) {
  Play(
      AddTimedSkill("是否是读条技能=true\n读条信息实例=glow,0.25,0,0,1\n读条音效实例=hum,0,0,0,1\n"
                    "音效集合=swish,0.5,0,0,1\n" +
                    kEndsAfterOne));
  // The stage has no sounds, so each request shows in the log.
  RunSeconds(0.6f);
  // The list's clock starts after the channel: 0.25 and 0.5 make 0.75, so at 0.6 seconds only the
  // channel's sound has been asked for.
  EXPECT_EQ(Logged("声音加载失败：hum"), 1);
  EXPECT_EQ(Logged("声音加载失败：swish"), 0);
  RunSeconds(1);
  EXPECT_EQ(Logged("声音加载失败：hum"), 1);
  EXPECT_EQ(Logged("声音加载失败：swish"), 1);
}

TEST_F(UnitTimeline, StepsTheCamera) {
  Play(AddTimedSkill("摄像机特效集合=False;False;0.5;False;;;;;False;;;;True;False;12;5;False;;;\n" +
                     kEndsAfterOne));
  // The entry's delay is 0.5, and the camera moves in the same tick as a hit with that delay.
  EXPECT_EQ(TicksUntil([&] { return Battle().rtsCamera->Distance == 12; }), 4);
}

TEST_F(UnitTimeline, APooledTimelineWaitsForItsOwnSkill) {
  const auto brief = AddTimedSkill(kEndsAfterOne).skillId, other = AddTimedSkill(kEndsAfterOne).skillId;
  auto skill = caster.CreateSkillContext(brief, 1);
  const std::weak_ptr<SkillContext> kept = skill;
  // The exchange gives up the only other owner, so from here on `kept` lives only as long as the
  // timeline holds the context.
  caster.effectPlay->PlayEffect(std::exchange(skill, {}), nullptr, {});
  Tick(caster, 10);
  caster.effectPlay->PlayEffect(caster.CreateSkillContext(other, 1), nullptr, {});
  Tick(caster, 10);
  EXPECT_FALSE(kept.expired()) << "the other skill took its timeline";
  caster.effectPlay->Clear();
  EXPECT_TRUE(kept.expired());
}

TEST_F(UnitTimeline, NeitherWaitingNorCastingAgainAllocates) {
  // The hit's delay of 9 lies beyond the end of the round, so these ticks only wait. The first
  // cast may allocate while it fills the pool; the second has to reuse everything.
  const auto skill =
      caster.CreateSkillContext(AddTimedSkill("受击特效信息=spark,9,0,2,0\n" + kEndsAfterOne), 1);
  const auto castAndWait = [&] {
    caster.effectPlay->PlayEffect(skill, nullptr, {});
    Tick(caster, 10);
  };
  castAndWait();
  const auto before = AllocationCount();
  castAndWait();
  EXPECT_EQ(AllocationCount(), before);

  // Nor does a search that finds more targets than the skill has held: they fit the room it was given.
  AddDefender({.position = {4, 0, 2}});
  caster.effectPlay->PlayEffect(skill, nullptr, {});
  // Counted after `PlayEffect`, so that only the tick that searches for targets is measured.
  const auto beforeSearch = AllocationCount();
  Tick(caster);
  EXPECT_EQ(AllocationCount(), beforeSearch);
  EXPECT_EQ(skill->rangeTargets.size(), 2u);
}

}  // namespace
