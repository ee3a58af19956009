/*
 * Checks whom a skill picks as its targets and which skill a unit casts next. The first fixture
 * searches with a new skill against three defenders whose values differ. The second lets a unit
 * fight in frames of a quarter of a second and compares the order of its casts. That order comes
 * from the normal attacks, the cooldowns, the limited uses and the buffs that silence or replace
 * skills.
 */
#include "battle/rules/skills/skill_context.h"
#include "support/battle/skirmish.h"

namespace {

using enum AttrType;
using enum SkillType;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

class TargetChoice : public Skirmish {
 public:
  UnitList Search(const SkillSpec& spec, Handle<FightUnit> main = {}) {
    return caster.CreateSkillContext(AddSkill(spec), 1)->FindSkillTargets(main, 0);
  }

  FightUnit& caster = AddAttacker();
  const Handle<FightUnit> tank = AddDefender({.hp = 500,
                                              .maxHp = 1000,
                                              .attack = 10,
                                              .attrs = {{Attr_PhysicalDefense, 9}, {Attr_MagicDefense, 5}},
                                              .position = {0, 0, 4},
                                              .job = FightUnitJob::TANK});
  const Handle<FightUnit> mage = AddDefender({.hp = 3000,
                                              .maxHp = 10000,
                                              .attack = 30,
                                              .attrs = {{Attr_PhysicalDefense, 5}, {Attr_MagicDefense, 9}},
                                              .position = {4, 0, 0},
                                              .job = FightUnitJob::MAGIC});
  const Handle<FightUnit> archer = AddDefender(
      {.hp = 30, .maxHp = 100, .attack = 20, .position = {6, 0, 0}, .job = FightUnitJob::MARKSMAN});
};

// HP is compared as a share of the maximum: tank 50%, mage 30% and archer 30%, although the mage
// has 3000 HP and the archer 30. On a tie the one added first wins, so HPMIN gives the mage, and
// NEAR gives the tank, 4 away like the mage. An unknown parameter also gives the first.
TEST_F(TargetChoice, TheParameterPicksTheFirstOfTheBest) {
  using enum AiPara;
  const std::pair<AiPara, Handle<FightUnit>> cases[] = {
      {HPMAX, tank},     {HPMIN, mage},       {ATKMAX, mage},     {ATKMIN, tank},
      {PHYDEFMAX, tank}, {PHYDEFMIN, archer}, {MAGDEFMAX, mage},  {MAGDEFMIN, archer},
      {NEAR, tank},      {FAR, archer},       {AiPara{99}, tank},
  };
  for (const auto& [aiPara, expected] : cases) {
    EXPECT_THAT(Search({.aiPara = aiPara}), ElementsAre(expected)) << platform::EnumName(aiPara);
  }
  EXPECT_THAT(Search({.aiPara = RANDOM}), ElementsAre(AnyOf(tank, mage, archer)));
  // NONE keeps all three candidates. The radius of 0.1 is too small to reach from one to another,
  // so none is here merely as a neighbor.
  EXPECT_THAT(Search({.aiPara = NONE, .radius = 0.1f}), ElementsAre(tank, mage, archer));
}

// Without a warrior, the rule falls back to one of the others. For a normal attack, a main target
// passed in goes before the rule. The searches for DEAD and for an unknown rule find nothing,
// which makes the two log entries. Later a dead summoned unit and a dead tower do not count as
// DEAD.
TEST_F(TargetChoice, TheRuleGathersTheCandidates) {
  EXPECT_THAT(Search({.aiLogic = AiLogic::MAGIC}), ElementsAre(mage));
  EXPECT_THAT(Search({.aiLogic = AiLogic::WARRIOR}), ElementsAre(AnyOf(tank, mage, archer)));
  EXPECT_THAT(Search({.aiLogic = AiLogic::SELF}), ElementsAre(Handle<FightUnit>(caster)));
  EXPECT_THAT(Search({.kinds = {NORMALATTACK}, .aiLogic = AiLogic::TANK}, archer), ElementsAre(archer));
  EXPECT_THAT(Search({.aiLogic = AiLogic::DEAD}), IsEmpty());
  EXPECT_THAT(Search({.aiLogic = AiLogic{99}}), IsEmpty());
  EXPECT_EQ(Logged("未通过AI规则参数查询到目标或者位置"), 2);

  Kill(AddDefender({.type = FightUnitType::UNIT_CALL}));
  Kill(AddDefender({.type = FightUnitType::UNIT_TOWER}));
  Kill(*mage);
  EXPECT_THAT(Search({.aiLogic = AiLogic::DEAD}), ElementsAre(mage));
}

// FAR aims at the archer, and a radius of 3 also takes in the mage, 2 away. The dead and the
// hidden unit lie about 2.2 away, so only their state keeps them out. HELP looks at the caster's
// own side and, centered on the ally 5 away, reaches the caster itself.
TEST_F(TargetChoice, AnAreaReachesTheVisibleLivingUnitsOfTheAimedSide) {
  const Handle<FightUnit> ally = AddAttacker({.position = {5, 0, 0}, .job = FightUnitJob::MAGIC});
  Kill(AddDefender({.position = {4, 0, 1}}));
  AddDefender({.position = {4, 0, -1}}).ShowHide(false);
  EXPECT_THAT(Search({.aiPara = AiPara::FAR, .radius = 3}), ElementsAre(mage, archer));
  EXPECT_THAT(Search({.behavior = BehaviorType::HELP, .aiPara = AiPara::FAR, .radius = 6}),
              ElementsAre(ally, Handle<FightUnit>(caster)));
}

TEST_F(TargetChoice, EachHitOfAComboSearchesAnewOnlyWhenItsRowSaysSo) {
  // The second number caps the damage, so 1, 10 and 100 show which hit landed where. The tank
  // takes the first and, as the second does not search again, that one too: 500 - 11 = 489. The
  // third finds the mage.
  const auto sting = [this](const char* text) { return std::vector{AddImpact(BuffSubType::X_DAMAGE, text)}; };
  Cast(caster, AddSkill({.subskills = {AddSkill({.impacts = sting("100,1"), .aiLogic = AiLogic::TANK}),
                                       AddSkill({.impacts = sting("100,10"), .resettarget = false}),
                                       AddSkill({.impacts = sting("100,100"), .aiLogic = AiLogic::MAGIC})}}));
  EXPECT_EQ(tank->unitInfo->AttrHp(), 489);
  EXPECT_EQ(mage->unitInfo->AttrHp(), 2900);
  EXPECT_EQ(archer->unitInfo->AttrHp(), 30);
}

class SkillChoice : public Skirmish {
 public:
  /// The casts of that many seconds of fighting, in frames of a quarter of a second.
  std::vector<int32_t> Fight(FightUnit& unit, float seconds) {
    const size_t before = Casts().size();
    // Only the first call starts the fight, so later calls continue with cooldowns and order as
    // they were.
    if (unit.roleState() == RoleStateType::IDLE) unit.ChangeFightState();
    // 0.25 is exact in binary, so the frames add up without rounding: 6 seconds are 24 frames.
    for (float time = 0; time < seconds; time += 0.25f) unit.OnUpdate(0.25f);
    const std::vector<int32_t> casts = Casts();
    return {casts.begin() + before, casts.end()};
  }

  FightUnit& foe = AddDefender({.position = {0, 0, 1}});
  const int32_t jab = AddSkill({.kinds = {NORMALATTACK}}), hook = AddSkill({.kinds = {NORMALATTACK}});
};

TEST_F(SkillChoice, NormalAttacksAlternateAndActiveSkillsCoolDownInTurn) {
  const int32_t first = AddSkill({.kinds = {ACTIVE}, .cooldown = 2});
  const int32_t second = AddSkill({.kinds = {ACTIVE}, .cooldown = 2, .limitTime = 1});
  // The passive skill and the unknown id 9999 must be passed over without holding up the skills
  // behind them.
  FightUnit& unit =
      AddAttacker({.skills = {jab, first, AddSkill({.kinds = {PASSIVE, ACTIVE}}), 9999, second, hook}});
  // A normal attack takes 1.25 s here, and the choice after an instant skill comes a frame later.
  EXPECT_THAT(Fight(unit, 6), ElementsAre(jab, hook, first, jab, hook, second, jab));
  EXPECT_THAT(Fight(unit, 2.5f), ElementsAre(hook, first, jab));
  EXPECT_THAT(Fight(unit, 20), testing::Each(AnyOf(jab, hook))) << "a used-up skill blocks those behind it";
}

// Of two replacements the later one counts. Normal attacks start about 1.25 seconds apart: the
// first meets kick, the second hook since kick ended after 0.5, and the third jab since hook ended
// after 2. The active skill has to wait for the silence of 3 seconds.
TEST_F(SkillChoice, SilenceAndReplacementsLastAsLongAsTheirBuffs) {
  const int32_t active = AddSkill({.kinds = {ACTIVE}, .cooldown = 0.1f, .limitTime = 1});
  const int32_t kick = AddSkill({.kinds = {NORMALATTACK}});
  FightUnit& unit = AddAttacker({.skills = {jab, active}});
  Apply(foe, AddImpact(BuffSubType::SILENT, "", {.cost = 3000}), unit);
  Apply(foe, AddImpact(BuffSubType::CHANGE_NORMAL_SKILL, std::to_string(hook), {.cost = 2000}), unit);
  Apply(foe, AddImpact(BuffSubType::CHANGE_NORMAL_SKILL, std::to_string(kick), {.cost = 500}), unit);
  EXPECT_THAT(Fight(unit, 4), ElementsAre(kick, hook, jab, active));
}

TEST_F(SkillChoice, AnActiveSkillHoldsTheRhythmUntilItEndsOrIsBroken) {
  const int32_t blow = AddImpact(BuffSubType::X_DAMAGE, "100,1");
  const int32_t slow = AddSkill({.kinds = {ACTIVE}, .impacts = {blow}, .seconds = 4, .limitTime = 2});
  FightUnit& unit = AddAttacker({.skills = {jab, slow}});
  EXPECT_THAT(Fight(unit, 4), ElementsAre(slow));
  EXPECT_THAT(Fight(unit, 1), ElementsAre(slow));

  // Breaks the second cast one second in, before its blow lands. The foe therefore ends with 999
  // HP, hurt by the first cast alone, as jab has no impact in this fixture.
  Apply(foe, AddImpact(BuffSubType::BREAKSKILL), unit);
  EXPECT_EQ(Events().back().type, EventTypeEnum::PERFORM_EFFECT);
  EXPECT_THAT(Fight(unit, 0.25f), ElementsAre(jab));
  Fight(unit, 4);
  EXPECT_EQ(foe.unitInfo->AttrHp(), 999);
}

// The swing lasts 2 seconds, but the next skill may start after about 1.25, so the swing ends
// while the slow skill is still running. If that end released the slow skill, another swing would
// show up within the first 5 seconds.
TEST_F(SkillChoice, TheEndOfALongNormalAttackDoesNotReleaseALaterSkill) {
  const int32_t swing = AddSkill({.kinds = {NORMALATTACK}, .seconds = 2});
  const int32_t slow = AddSkill({.kinds = {ACTIVE}, .cooldown = 1, .seconds = 4, .limitTime = 1});
  FightUnit& unit = AddAttacker({.skills = {swing, slow}});
  EXPECT_THAT(Fight(unit, 5), ElementsAre(swing, slow));
  EXPECT_THAT(Fight(unit, 1), ElementsAre(swing));
}

TEST_F(SkillChoice, ABossTellsTheScriptsItsCooldownEveryFrame) {
  const int32_t roar = AddSkill({.kinds = {ACTIVE}, .cooldown = 2});
  FightUnit& boss = AddDefender({.skills = {roar}, .type = FightUnitType::UNIT_WORLD_BOSS});
  // With a cooldown of 2, the first 0.5 seconds leave 1.5 and a progress of 0.5 / 2 = 0.25. The
  // frame of 2 seconds overshoots and must stop at 0 and 1. There is no attacker to cast at, so
  // the skill stays ready.
  for (const float frame : {0.5f, 2.f, 1.f}) boss.OnUpdate(frame);
  EXPECT_THAT(ScriptCalls("UpdateBossSkill"), ElementsAre("skill, 1.5, 0.25", "skill, 0, 1", "skill, 0, 1"));
}

}  // namespace
