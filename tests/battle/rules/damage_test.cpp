/*
 * Checks what blows, shields, damage over time and healing do to HP, what they report and which
 * random numbers they draw. Units are placed in a battle, impacts are registered as text rows,
 * then applied directly or through a skill. Hit, critical and spread come from one random source,
 * so a case that needs an exact amount fixes the spread first, and one that checks the draws
 * replays them on a copy of the source. Impact times are in milliseconds, while OnUpdate and Age
 * take seconds.
 */
#include "battle/rules/impacts/damage_utility.h"
#include "platform/core/random.h"
#include "support/battle/skirmish.h"

namespace {

using enum AttrType;
using enum BuffSubType;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Hit and critical are drawn before the spread of a direct damage; only the critical before any other.
constexpr int kBeforeDamageSpread = 2, kBeforeOtherSpread = 1;

using Damage = Skirmish;
using Healing = Skirmish;

TEST_F(Damage, FollowsTheFormula) {
  struct Case {
    const char* sum;
    int64_t expected;
    // Rate in thousandths, its gain per further level, flat amount, its gain per further level. At
    // level 3, "1000,250,10,5" gives 1000 + 2 x 250 = 1500 and 10 + 2 x 5 = 20, so 1.5 x (20 +
    // 200) = 330.
    const char* row = "1000,0,0,0";
    int32_t level = 1;
    std::map<AttrType, int32_t> caster, target;
    int32_t spread = 100;
    ElementType element = ElementType::Physical;
  };
  // The attributes of 77 are decoys: physical bonus, physical defense and the bonus against bosses
  // must not enter a magic blow at an ordinary unit. A defense of 5000 still lets 200 / 10 = 20
  // through, whereas reductions of 2000 may bring the damage down to 0.
  const Case cases[] = {
      {.sum = "2 x (50 + 200 - 30)",
       .expected = 440,
       .row = "2000,0,50,0",
       .target = {{Attr_PhysicalDefense, 30}}},
      {.sum = "(1 + 2 x 0.25) x (10 + 2 x 5 + 200)", .expected = 330, .row = "1000,250,10,5", .level = 3},
      {.sum = "a tenth of the attack", .expected = 20, .target = {{Attr_PhysicalDefense, 5000}}},
      {.sum = "(200 - 100) x (1 + 0.5 + 0.25 - 0.5)",
       .expected = 125,
       .caster = {{Attr_MagicDamageAdd, 500},
                  {Attr_eMonsterED, 250},
                  {Attr_PhysicalDamageAdd, 77},
                  {Attr_eBossED, 77}},
       .target = {{Attr_MagicDefense, 100}, {Attr_MagicDamageReduce, 500}, {Attr_PhysicalDefense, 77}},
       .element = ElementType::Magic},
      {.sum = "200 x (1.5 + 0.5)", .expected = 400, .caster = {{Attr_Crit, 1000}, {Attr_CritDamage, 500}}},
      {.sum = "250 x 0.97, cut", .expected = 242, .row = "1000,0,50,0", .spread = 97},
      {.sum = "225 x 1.02, cut", .expected = 229, .row = "1000,0,25,0", .spread = 102},
      {.sum = "-1000 dodges and resists nothing",
       .expected = 300,
       .caster = {{Attr_Hit, 1}, {Attr_Crit, 1}},
       .target = {{Attr_Miss, -1000}, {Attr_CritResist, -1000}}},
      {.sum = "reductions beyond the bonuses take nothing",
       .expected = 0,
       .target = {{Attr_PhysicalDamageReduce, 2000}}},
  };
  for (const Case& c : cases) {
    FightUnit& caster = AddAttacker({.attack = 200, .attrs = c.caster});
    FightUnit& target = AddDefender({.attrs = c.target});
    FixSpread(kBeforeDamageSpread, c.spread);
    Apply(caster, AddImpact(DAMAGE, c.row, {.element = c.element}), target, c.level);
    EXPECT_EQ(1000 - target.unitInfo->AttrHp(), c.expected) << c.sum;
    EXPECT_THAT(LastEffect().change.attrs, ElementsAre(FieldsAre(0, -c.expected))) << c.sum;
    // param_1 tells a critical. Counting the attribute serves as the expectation because the cases
    // that give the caster Attr_Crit are also those where the critical is certain.
    EXPECT_EQ(LastEffect().change.param_1, c.caster.count(Attr_Crit)) << c.sum;
  }
}

TEST_F(Damage, DrawsChanceHitCriticalAndSpreadForEachTargetFromTheLastImpactToTheFirst) {
  FightUnit& caster = AddAttacker({.attack = 1000, .attrs = {{Attr_Hit, 0}, {Attr_Crit, 1000}}});
  // Enough to outlast 50 casts, as the replay has no branch for a dead target: one cast takes at
  // most about (1001 + 2002) x 1.5 x 1.03, or 4640, so 50 take less than 240,000.
  const UnitSpec sturdy{.hp = 1'000'000, .attrs = {{Attr_CritResist, 1000}}};
  const UnitList targets{AddDefender(sturdy), AddDefender(sturdy)};
  const int32_t weak = AddImpact(DAMAGE, "1000,0,1,0", {.chance = 700});
  const int32_t strong = AddImpact(DAMAGE, "2000,0,1,0");

  // A copy replays the expected draws. Comparing the next number of both sources at the end also
  // catches an extra or missing draw that left the HP alike.
  platform::RandomSource dice = platform::Random();
  std::vector<int64_t> hp(2, sturdy.hp);
  for (int cast = 0; cast < 50; ++cast) {
    // Strong goes first although it is listed last. The id 9999 between the two has no turn here,
    // so it must cost neither a draw nor HP.
    for (const int32_t impact : {strong, weak}) {
      for (int64_t& left : hp) {
        if (impact == weak && dice.Range(0, 1000) >= 700) continue;
        if (dice.Range(0, 100) >= 20) continue;
        // A critical of 1000 against a resistance of 1000 comes 50 times in 100. It has its own
        // statement because it must be drawn before the spread, and the operands of one product
        // have no fixed order of evaluation.
        const int64_t percent = dice.Range(0, 100) < 50 ? 150 : 100;
        left -= (impact == weak ? 1001 : 2002) * percent * dice.Range(97, 103) / 10000;
      }
    }
    DamageUtility::CalculateImpacts(false, nullptr, caster, {weak, 9999, strong}, 1, targets);
  }
  EXPECT_EQ(platform::Random().Next(), dice.Next());
  EXPECT_THAT(hp, ElementsAre(targets[0]->unitInfo->AttrHp(), targets[1]->unitInfo->AttrHp()));
}

// Of the blow of 400 the target's shield stops 100, so 300 reach its HP. Reflection takes a
// quarter of the whole 400: of these 100 the caster's shield stops 30 and 70 cost HP. The steal is
// half of the 300 really lost, not of the 400.
TEST_F(Damage, ReportsShieldsReflectionAndStealsOnlyWhatWasLost) {
  FightUnit& caster = AddAttacker({.hp = 500, .maxHp = 1000, .attack = 400, .attrs = {{Attr_Suck, 500}}});
  FightUnit& target = AddDefender({.attrs = {{Attr_Reflect_P, 250}}});
  Apply(caster, AddImpact(SHIELD, "0,0,30,0"), caster);
  Apply(target, AddImpact(SHIELD, "0,0,100,0"), target);

  FixSpread(kBeforeDamageSpread);
  Apply(caster, AddImpact(DAMAGE, "1000,0,0,0"), target);

  EXPECT_EQ(target.unitInfo->AttrHp(), 1000 - 300);
  EXPECT_EQ(caster.unitInfo->AttrHp(), 500 - 70 + 150);
  const ImpactInfo& change = LastEffect().change;
  EXPECT_THAT(std::vector({change.param_2, change.param_3, change.param_4}), ElementsAre(100, 70, 30));
}

TEST_F(Damage, ACasterKilledByReflectionStillDealsTheBlow) {
  FightUnit& caster = AddAttacker({.hp = 10});
  FightUnit& target = AddDefender({.attrs = {{Attr_Reflect_P, 5000}}});
  FixSpread(kBeforeDamageSpread);
  Apply(caster, AddImpact(DAMAGE, "1000,0,0,0"), target);
  EXPECT_TRUE(caster.isDied);
  EXPECT_EQ(target.unitInfo->AttrHp(), 900);
}

// The 1 in the fifth field sends the blow of 100 past a shield of 5000. X_DAMAGE passes it too and
// takes a percentage of the maximum HP: 25% of 1010 is 252.5, cut to 252, though only 910 are
// left. Its second field is a cap unless it is 0, hence 8, and the row without that field takes
// nothing.
TEST_F(Damage, TheFifthFieldAndXDamagePassShields) {
  FightUnit &caster = AddAttacker(), &target = AddDefender({.hp = 1010});
  Apply(target, AddImpact(SHIELD, "0,0,5000,0"), target);
  FixSpread(kBeforeDamageSpread);
  Apply(caster, AddImpact(DAMAGE, "1000,0,0,0,1"), target);
  EXPECT_EQ(target.unitInfo->AttrHp(), 910);

  platform::RandomSource dice = platform::Random();
  Apply(caster, AddImpact(X_DAMAGE, "25,0"), target);
  Apply(caster, AddImpact(X_DAMAGE, "25,8"), target);
  Apply(caster, AddImpact(X_DAMAGE, "25"), target);
  EXPECT_EQ(target.unitInfo->AttrHp(), 910 - 252 - 8);
  EXPECT_EQ(target.unitInfo->ShieldValue(), 5000);
  EXPECT_EQ(platform::Random().Next(), dice.Next());
}

TEST_F(Damage, TheMainSkillRateCountsForActiveSkillsWhileItLasts) {
  FightUnit& caster = AddAttacker();
  AddDefender();
  const int32_t blow = AddImpact(DAMAGE, "1000,0,0,0");
  const auto damageOf = [&](SkillType kind) {
    FixSpread(kBeforeDamageSpread);
    Cast(caster, AddSkill({.kinds = {kind}, .impacts = {blow}}));
    return -LastEffect().change.attrs.at(0).value;
  };
  // At level 2 the rate is 400 + 100 = 500 thousandths, which turns a blow of 100 into 150 for one
  // second.
  Apply(caster, AddImpact(MAINSKILL_RATE, "400,100", {.cost = 1000}), caster, 2);
  EXPECT_EQ(damageOf(SkillType::ACTIVE), 150);
  EXPECT_EQ(damageOf(SkillType::NORMALATTACK), 100);
  Age(caster, 1);
  EXPECT_EQ(damageOf(SkillType::ACTIVE), 100);
}

// The blow of about 100 exceeds 50 HP at any spread, so none is fixed. The report gives the 49 HP
// really lost, not the strength of the blow.
TEST_F(Damage, DeathProtectionLeavesOneHpWhileItLasts) {
  FightUnit &caster = AddAttacker(), &target = AddDefender({.hp = 50});
  const int32_t blow = AddImpact(DAMAGE, "1000,0,0,0");
  Apply(target, AddImpact(DEATH_PROTECT, "", {.cost = 1000}), target);
  Apply(caster, blow, target);
  EXPECT_FALSE(target.isDied);
  EXPECT_EQ(LastEffect().change.attrs.at(0).value, -49);

  Age(target, 1);
  Apply(caster, blow, target);
  EXPECT_TRUE(target.isDied);
  EXPECT_THAT(Living(GroupType::DEFENCER), IsEmpty());
}

TEST_F(Damage, OverTimeUsesTheCasterAsItWasAndCreditsOnlyDependentBuffs) {
  for (const bool isDepend : {false, true}) {
    FightUnit& caster = AddAttacker(
        {.hp = 100, .maxHp = 1000, .attrs = {{Attr_Hit, 0}, {Attr_Suck, 500}, {Attr_eBossED, 1000}}});
    FightUnit& boss = AddDefender({.attrs = {{Attr_PhysicalDefense, 20}}, .type = FightUnitType::UNIT_BOSS});
    Apply(caster, AddImpact(DOT, "500,0,20,0", {.cost = 5000, .interval = 1000, .isDepend = isDepend}), boss);
    // Raised after the buff was applied, so it must not count: an attack of 1000 would make the
    // tick 0.5 x (20 + 1000 - 20) x 2 = 1000 instead of 100.
    caster.unitInfo->UpdateAttr(Attr_Attack, 900, AttrUpdateType::INC);

    // A tick draws no hit, so a single draw precedes its spread and the caster's hit rating of 0
    // cannot make it miss.
    FixSpread(kBeforeOtherSpread);
    boss.OnUpdate(1);
    EXPECT_EQ(boss.unitInfo->AttrHp(), 900) << "0.5 x (20 + 100 - 20) x 2";
    EXPECT_EQ(caster.unitInfo->AttrHp(), isDepend ? 150 : 100);
  }
  EXPECT_THAT(EventTypes(), ElementsAre(EventTypeEnum::ADD_EFFECT, EventTypeEnum::ADD_EFFECT));
}

/// How many draws the run's random source has taken since it stood as `before`.
int DrawsSince(platform::RandomSource before) {
  // Steps the copy forward until both sources would give the same next number. Looking ahead uses
  // further copies, so the run's source does not move. A distance of 100 or more gives -1.
  for (int draws = 0; draws < 100; ++draws) {
    platform::RandomSource now = platform::Random(), then = before;
    if (now.Next() == then.Next()) return draws;
    before.Next();
  }
  return -1;
}

TEST_F(Damage, OverTimeReportsADeathOnceAndDrawsAsEver) {
  const auto when = [](SkillTriggleType type) {
    return SkillTriggerStaticVO{.triggerType = type, .triggerValue = 2};
  };
  // Both triggers wait for a second event, and a round has only one victim. A cast would therefore
  // mean that a later stack, ticking on the dead unit, reported its death again.
  const int32_t secondKill = AddTrigger(when(SkillTriggleType::KILL));
  const int32_t secondDeath = AddTrigger(when(SkillTriggleType::DEATH_HARM));
  const int32_t poison = AddImpact(DOT, "1000,0,0,0", {.cost = 5000, .interval = 1000, .isDepend = true});
  std::vector<int> draws;
  for (const int stacks : {1, 2, 3}) {
    FightUnit& caster = AddAttacker({.skills = {secondKill, secondDeath}});
    FightUnit& victim = AddDefender({.hp = 10});
    for (int stack = 0; stack < stacks; ++stack) Apply(caster, poison, victim);
    const platform::RandomSource before = platform::Random();
    victim.OnUpdate(1);
    draws.push_back(DrawsSince(before));
    EXPECT_TRUE(victim.isDied);
    EXPECT_THAT(Casts(), IsEmpty()) << stacks << " stacks";
    Battle().RemoveFootman(caster);
  }
  EXPECT_THAT(draws, ElementsAre(draws[0], draws[0] + 2, draws[0] + 4)) << "a critical and a spread a tick";
}

TEST_F(Damage, TellsTheScriptsABossesBarAfterEveryLossOnly) {
  FightUnit& boss = AddDefender({.type = FightUnitType::UNIT_BOSS});
  Hurt(boss, 500);
  Hurt(boss, 0);
  Apply(boss, AddImpact(HEALTH, "0,0,100,0"), boss);
  Hurt(AddDefender(), 500);
  EXPECT_THAT(ScriptCalls("UpdateBossHp"), ElementsAre("0.5", "0.5"));
}

// HP has 64 bits but the report 32: the loss of 2^39 is held at INT32_MIN instead of wrapping. The
// healing rate at level INT32_MAX is (2^31 - 1) squared, about half of the 64-bit range before the
// attack multiplies it. With a maximum HP of 0 the slider gives 0 rather than a division by zero.
TEST_F(Damage, HugeAndEmptyUnitsStayWithinTheNumbers) {
  FightUnit& caster = AddAttacker({.hp = 5, .maxHp = 0});
  FightUnit& giant = AddDefender({.hp = int64_t{1} << 40});
  Apply(caster, AddImpact(X_DAMAGE, "50,0"), giant);
  EXPECT_EQ(giant.unitInfo->AttrHp(), int64_t{1} << 39);
  EXPECT_EQ(LastEffect().change.attrs.at(0).value, INT32_MIN);

  Apply(giant, AddImpact(HEALTH, "2147483647,2147483647,2147483647,0"), caster, INT32_MAX);
  EXPECT_EQ(caster.unitInfo->HpSliderProcess(), 0);
}

TEST_F(Damage, InAnIdleBattleOnlyHeroesLandImpactsAndNothingIsReported) {
  FightUnit &hero = AddAttacker({.type = FightUnitType::UNIT_HERO}), &monster = AddDefender();
  const int32_t skill = AddSkill({.impacts = {AddImpact(X_DAMAGE, "100,7")}});
  Battle().IsHook = true;
  Cast(hero, skill);
  Cast(monster, skill);
  EXPECT_EQ(monster.unitInfo->AttrHp(), 993);
  EXPECT_EQ(hero.unitInfo->AttrHp(), 1000);
  EXPECT_THAT(Events(), IsEmpty());
}

// Level 2 adds one step to rate and flat amount: 250 + 250 = 500 thousandths and 20 + 10 = 30, so
// (30 + 100) x 1.5 = 195.
TEST_F(Healing, FollowsTheFormulas) {
  struct Case {
    const char* sum;
    BuffSubType kind;
    const char* row;
    std::map<AttrType, int32_t> caster, target;
    int64_t expected;
  };
  // At level 2, by a caster of attack 200, on a unit with 100 of 1000 HP.
  const Case cases[] = {
      {"(30 + 0.5 x 200) x 1.5", HEALTH, "250,250,20,10", {}, {{Attr_HeathAdd, 500}}, 195},
      {"the same at each tick", HOT, "250,250,20,10", {}, {{Attr_HeathAdd, 500}}, 195},
      {"101 x 0.25 at the least", HEALTH, "0,0,101,0", {}, {{Attr_HeathAdd, -5000}}, 25},
      {"a critical is not resisted",
       HEALTH,
       "0,0,100,0",
       {{Attr_Crit, 1000}},
       {{Attr_CritResist, 90000}},
       150},
      {"0.25 x 1000, with no bonus", PERCENT_HEALTH, "200,50", {}, {{Attr_HeathAdd, 500}}, 250},
      {"up to the maximum", HEALTH, "0,0,5000,0", {}, {}, 900},
      {"nothing from a negative attack", HEALTH, "1000,0,0,0", {{Attr_Attack, -200}}, {}, 0},
  };
  for (const Case& c : cases) {
    FightUnit& caster = AddAttacker({.attack = 200, .attrs = c.caster});
    FightUnit& target = AddAttacker({.hp = 100, .maxHp = 1000, .attrs = c.target});
    FixSpread(kBeforeOtherSpread);
    Apply(caster, AddImpact(c.kind, c.row, {.interval = 1000}), target, 2);
    // Brings the tick of HOT. The other kinds have healed in Apply and must not heal a second
    // time.
    target.OnUpdate(1);
    EXPECT_EQ(target.unitInfo->AttrHp() - 100, c.expected) << c.sum;
    if (c.kind == HEALTH) {
      EXPECT_THAT(LastEffect().change.attrs, ElementsAre(FieldsAre(0, c.expected))) << c.sum;
    }
  }
}

}  // namespace
