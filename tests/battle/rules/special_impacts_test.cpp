/*
 * Runs impact rows through a small battle and checks the HP taken, the reported events and the
 * log. A test writes a row with AddImpact, often putting the id of one row into the text of
 * another, and then hands it to Apply or Cast. Inner rows therefore have to be made first, or
 * their id foretold with NextId. Effects that take time show up after Age, OnUpdate or one of the
 * Run helpers has moved the clock. The Merge fixture adds two defenders of a shared monster row on
 * top of the common pair.
 */
#include <fmt/core.h>

#include <set>

#include "battle/rules/impacts/chain_guard.h"
#include "battle/rules/impacts/damage_utility.h"
#include "battle/rules/skills/skill_context.h"
#include "support/battle/skirmish.h"

namespace {

using enum AttrType;
using enum BuffSubType;
using enum EventTypeEnum;
using GroupType::ATTACKER, GroupType::DEFENCER;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The million HP on both sides keeps them alive through the stings, so lost HP can be read as a
// sum. Stings of different sizes then tell which rows ran.
class SpecialImpacts : public Skirmish {
 public:
  /// An impact that takes exactly that much HP.
  int32_t Sting(int32_t damage) { return AddImpact(X_DAMAGE, fmt::format("100,{}", damage)); }
  // Counts from the start of the test, so later checks include earlier losses.
  int64_t Lost() const { return 1'000'000 - target.unitInfo->AttrHp(); }

  FightUnit& caster = AddAttacker({.hp = 1'000'000});
  FightUnit& target = AddDefender({.hp = 1'000'000});
};

TEST_F(SpecialImpacts, ConditionsChainTheirRowsOnlyWhileTheyHold) {
  // The amounts add up without ambiguity. Before any effect is on the target just the 100 lands;
  // afterwards it is 1 + 10 + 20 + 100 = 131. The 1000 stays out both times, and the id 9999
  // between two stings does not stop the second one.
  const std::vector conditions{AddImpact(MARKED, fmt::format("6,{}", Sting(1))),
                               AddImpact(MARKED_SLOW, fmt::format("{},9999,{}", Sting(10), Sting(20))),
                               AddImpact(UNIT_TYPE_IMPACTS, fmt::format("4,{}", Sting(100))),
                               AddImpact(UNIT_TYPE_IMPACTS, fmt::format("5,{}", Sting(1000)))};
  for (const int32_t row : conditions) Apply(caster, row, target);
  EXPECT_EQ(Lost(), 100);

  // These two impacts make the first two conditions hold for the second pass.
  Apply(caster, AddImpact(SILENT), target);
  Apply(caster, AddImpact(CHANGEATTR, "9,-1,0"), target);
  for (const int32_t row : conditions) Apply(caster, row, target);
  EXPECT_EQ(Lost(), 100 + 131);
}

TEST_F(SpecialImpacts, AGroupDrawsOneOfAllItsFields) {
  // The word "none" takes up a field of its own, and drawing it costs no HP. With three even
  // chances, 40 draws miss one of the outcomes about three times in ten million. A sum such as
  // 1001 in the set would mean that two fields ran at once.
  const int32_t group = AddImpact(IMPACT_GROUP, fmt::format("{},none,{}", Sting(1), Sting(1000)));
  std::set<int64_t> outcomes;
  for (int i = 0; i < 40; ++i) {
    const int64_t before = Lost();
    Apply(caster, group, target);
    outcomes.insert(Lost() - before);
  }
  EXPECT_THAT(outcomes, ElementsAre(0, 1, 1000));
}

TEST_F(SpecialImpacts, MarksAnswerNewestFirstAtTheirOwnLevelEvenForKindsWithoutEffect) {
  for (const BuffSubType kind : {NONE, CHARM, ADD_IMPACT_FOR_NORMALSKILL, INVOLVE, SUMMON, RESURGE}) {
    FightUnit& marked = AddDefender();
    const auto mark = [&](int32_t answer, int32_t level) {
      // The marked unit places the mark on itself, so the answers carry its guid and not that of
      // the caster who provokes them.
      Apply(marked,
            AddImpact(ATK_MARKED, fmt::format("{},{}", static_cast<int>(kind), answer), {.cost = 1000}),
            marked, level);
    };
    // The older mark answers with a growing bonus: 0 at the first level plus 1 for each level
    // above it, so 7 at level 8. The newer one stings at level 1. If the last event shows the 7,
    // the older mark answered last and kept its own level.
    mark(AddImpact(CHANGEATTR, "2,0,1"), 8);
    mark(Sting(1), 1);
    const int32_t provocation = AddImpact(kind, "1");
    const size_t before = Events().size();

    Apply(caster, provocation, marked);
    // One second ends both marks, so the second provocation adds no events and the total stays at
    // two.
    Age(marked, 1);
    Apply(caster, provocation, marked);
    ASSERT_EQ(Events().size(), before + 2) << platform::EnumName(kind);
    EXPECT_EQ(LastEffect().attacker_guid, marked.unitInfo->guid);
    EXPECT_EQ(LastEffect().change.attrs.at(0).value, 7);
  }
}

TEST_F(SpecialImpacts, AChainWithoutEndIsCutShortAndLoggedOnce) {
  const int32_t sting = Sting(1);
  // NextId is read while the text is being built, before AddImpact takes that number, so the row
  // names itself. Another AddImpact in between would break the circle.
  const int32_t circle = AddImpact(UNIT_TYPE_IMPACTS, fmt::format("4,{}", NextId()));
  Apply(caster, circle, target);
  Apply(caster, circle, target);
  EXPECT_EQ(Logged(fmt::format("[{}]", circle)), 1);

  // Every answer draws two more.
  const int32_t mark = AddImpact(ATK_MARKED, fmt::format("36,{0},{0}", sting));
  // With the mark on both units, the stings bounce between them and double at each step until the
  // guard stops them.
  Apply(caster, mark, caster);
  Apply(target, mark, target);
  Apply(caster, sting, target);
  // A sting takes 1 HP from one of the two units, so their losses added together count the links
  // of the chain.
  EXPECT_EQ(Lost() + 1'000'000 - caster.unitInfo->AttrHp(), ChainGuard::kMaxLinks);
  EXPECT_EQ(Logged(fmt::format("[{}]", sting)), 1);

  // The cut must not outlast its chain: a later sting on an unmarked unit still takes its 1 HP.
  FightUnit& next = AddDefender();
  Apply(caster, sting, next);
  EXPECT_EQ(next.unitInfo->AttrHp(), 999);
}

TEST_F(SpecialImpacts, AnAreaThatPlacesAreasHasABoundedBrood) {
  // Each area ticks once, on both defenders: it stings them and places an area on each.
  AddDefender({.hp = 1'000'000});
  const int32_t sting = Sting(1);
  // The sting has to exist before this call, or it would take the number meant for the area.
  const int32_t area = NextId();
  AddImpact(RANGE_OT, fmt::format("{},{}", area, sting),
            {.cost = 1000, .buffPos = BuffPosType::LAND, .maxCount = 50, .interval = 1000});
  Apply(caster, area, target);
  const auto areas = [this] { return caster.unitInfo->Buffs().size(); };
  size_t most = 0;
  for (int second = 0; second < 12; ++second) {
    // The areas are kept in the caster's buff list, so updating the caster alone drives them.
    caster.OnUpdate(1);
    most = std::max(most, areas());
  }
  // This lower bound proves that the brood really grew towards the limit; without it the next
  // check could pass with hardly any areas. Unchecked doubling would reach 4096 after 12 seconds.
  EXPECT_GT(most, ChainGuard::kMaxLinks / 2);
  ASSERT_LE(most, ChainGuard::kMaxLinks);
  EXPECT_EQ(Logged(fmt::format("[{}]", area)), 1);
  EXPECT_GT(Lost(), ChainGuard::kMaxLinks) << "the areas go on stinging";

  // Every generation is one more than the one that placed it, so the brood dies out.
  for (int second = 0; second < ChainGuard::kMaxDepth; ++second) caster.OnUpdate(1);
  EXPECT_EQ(areas(), 0);
  Apply(caster, area, target);
  // The area ticks on two defenders and expires in the same second, which leaves its two
  // successors.
  Age(caster, 1);
  EXPECT_EQ(areas(), 2) << "a new area heads a brood of its own";
}

TEST_F(SpecialImpacts, AMalformedRowIsLoggedOnceAndDoesNothing) {
  // The texts fail in different ways: missing fields, letters, a fraction, a number beyond 32
  // bits. In "2,9,0;5,1" the first group is sound and would add 9 to attack, yet attack must stay
  // at 100, so one bad group voids the whole row.
  const std::pair<BuffSubType, const char*> cases[] = {
      {DAMAGE, "1000,0,0"},
      {DAMAGE, "1000,0,0,0,x"},
      {DOT, ""},
      {HEALTH, "1.5,0,0,0"},
      {CHANGEATTR, "2,9,0;5,1"},
      {CHANGEATTR, "31,1,0"},
      {SHIELD, "1,2"},
      {COLOR, "red,0,0,0"},
      {IMMUNE, "1,2"},
      {ATK_MARKED, "1,x"},
      {SUMMON, "x"},
      {X_DAMAGE, "5,x"},
      {DISPEL, "0,0"},
      {HT, "1"},
      {CD_DELAY, "99999999999"},
  };
  for (const auto& [kind, text] : cases) {
    const int32_t row = AddImpact(kind, text);
    // The row is used twice in this call and once more through ImpactItemBuff, and all three uses
    // may leave just one log line.
    DamageUtility::CalculateImpacts(false, nullptr, caster, {row, row}, 1, {target});
    DamageUtility::ImpactItemBuff(*Battle().GetBuffVo(row), target);
    EXPECT_EQ(Logged(fmt::format("[{}]", row)), 1) << text;
  }
  EXPECT_EQ(Lost(), 0);
  EXPECT_EQ(target.unitInfo->AttrAttack(), 100);
  EXPECT_THAT(target.unitInfo->Buffs(), IsEmpty());
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(SpecialImpacts, CooldownImpactsReachTheFirstActiveSkillAndTheScripts) {
  const int32_t active = AddSkill({.kinds = {SkillType::ACTIVE}, .cooldown = 5});
  FightUnit& hero =
      AddAttacker({.skills = {active}, .petSkill = AddSkill({.kinds = {SkillType::ACTIVE_PET}})});
  // After 4 of its 5 seconds the skill has 1 left. A delay of 2000 ms makes that 3, the negative
  // one changes nothing, and 9000 ms would give 12 but stops at the full cooldown of 5.
  hero.OnUpdate(4);
  std::vector<float> left;
  for (const char* delay : {"2000", "-1000", "9000"}) {
    Apply(target, AddImpact(CD_DELAY, delay), hero);
    left.push_back(hero.autoSkills[0]->CurCd());
  }
  EXPECT_THAT(left, ElementsAre(3, 3, 5));

  const int32_t hurry = AddImpact(REDUCE_PETSKILL_CD, "500");
  // The hero has a pet skill and the caster has none, so two applications lead to one script call,
  // with 500 ms passed on as 0.5 seconds.
  Apply(hero, hurry, hero);
  Apply(hero, hurry, caster);
  EXPECT_THAT(ScriptCalls("UpdatePetSkill"), ElementsAre("1, 0.5"));

  // Growth by the given level 50 would add 49 and show 149.
  Apply(hero, AddImpact(CHANGEATTR, "2,0,1", {.growType = BuffGorwType::PET_LEVEL}), hero, 50);
  EXPECT_EQ(hero.unitInfo->AttrAttack(), 103) << "grows with the pet's level";
}

TEST_F(SpecialImpacts, ASummonArrivesCastsItsFollowUpsAndLeavesWithItsBuff) {
  const int32_t wolf =
      AddMonsterRow({.unitType = FightUnitType::UNIT_CALL, .baseHP = 10, .addHP = {{99, 10}}});
  const int32_t summon = AddImpact(SUMMON, fmt::format("{},{}", wolf, Sting(7)), {.cost = 5000});
  Cast(caster, AddSkill({.impacts = {summon}}), 3);
  // The summon arrives some frames after the cast. The assertion also guards the access to the
  // last living unit below.
  ASSERT_TRUE(RunUntil([&] { return Living(ATTACKER).size() == 2; }));

  FightUnit& unit = *Living(ATTACKER).back();
  // Summoned at skill level 3, it has 10 + 2 * 10 = 30 HP.
  EXPECT_EQ(unit.unitInfo->AttrHp(), 30);
  EXPECT_LT(glm::distance(unit.GetNode().Position(), kDefenderPoint), 0.5f);
  EXPECT_EQ(unit.roleState(), RoleStateType::FIGHT);
  EXPECT_EQ(Lost(), 7);
  EXPECT_EQ(LastEffect().attacker_guid, unit.unitInfo->guid);

  // The summon hangs on a buff of the caster that lasts 5000 ms, so it is the caster who has to
  // age.
  Age(caster, 5);
  EXPECT_TRUE(unit.isDied);
  EXPECT_THAT(EventTypes(), ElementsAre(USE_SKILL, ADD_EFFECT, PERFORM_EFFECT, DEL_EFFECT));
  EXPECT_EQ(LastEffect().change.unit.guid, unit.unitInfo->guid);
}

TEST_F(SpecialImpacts, ASummonThatDiedFirstReportsNoEnd) {
  const auto pose = std::make_shared<PosInfo>(Vec3{3, 0, 4});
  const int32_t summon = AddImpact(SUMMON, std::to_string(AddMonsterRow({.baseHP = 10})), {.cost = 5000});
  // There are no targets here, so the pose decides the place. The second summon names the id 9999
  // and must bring neither a unit nor an event.
  DamageUtility::CalculateImpacts(false, nullptr, caster, {summon, AddImpact(SUMMON, "9999")}, 1, {}, pose);
  ASSERT_TRUE(RunUntil([&] { return Living(ATTACKER).size() == 2; }));
  EXPECT_EQ(Living(ATTACKER).back()->GetNode().Position(), pose->position);

  // Dying before the buff runs out leaves no end to report, so no DEL_EFFECT follows.
  Kill(*Living(ATTACKER).back());
  Age(caster, 5);
  EXPECT_THAT(EventTypes(), ElementsAre(ADD_EFFECT));
}

TEST_F(SpecialImpacts, ResurgenceBringsBackOnlyTheCastersOwnDead) {
  const int32_t resurge = AddImpact(RESURGE, "250");
  // Zero seconds tests a hero whose body is still there, two seconds one that has already been
  // destroyed.
  for (const float secondsDead : {0.f, 2.f}) {
    FightUnit& hero = AddAttacker({.type = FightUnitType::UNIT_HERO});
    Kill(hero);
    RunSeconds(secondsDead);
    EXPECT_EQ(hero.isDestroy, secondsDead > 0);
    Apply(target, resurge, hero);
    // A revival takes some time, so these frames give a wrong one the chance to show.
    RunFrames(10);
    EXPECT_TRUE(hero.isDied);

    Apply(caster, resurge, hero);
    RunSeconds(1);
    EXPECT_EQ(hero.unitInfo->AttrHp(), 250);
    EXPECT_EQ(hero.roleState(), RoleStateType::FIGHT);
    EXPECT_EQ(hero.GetNode().Position(), kAttackerPoint);
    // A destroyed hero has to get its resource and head bar back, not just its HP.
    EXPECT_TRUE(hero.unitResource && hero.topBarManager && hero.TriggleAble() && hero.IsLive());
    EXPECT_EQ(ScriptCalls("UpdateSkillUnitRevive").back(), hero.unitInfo->guid + ", 1");
  }
  EXPECT_THAT(ScriptCalls("UpdateSkillUnitDeath"), SizeIs(2));
}

// Members are initialised in the order they are declared, so both monster rows must stand above
// the merge text and the units that use them.
class Merge : public SpecialImpacts {
 public:
  const int32_t small = AddMonsterRow({}), big = AddMonsterRow({.baseHP = 77});
  const int32_t merge = AddImpact(HT, fmt::format("{},{}", small, big));
  FightUnit& far = AddDefender({.position = {-12, 0, 0}, .rowId = small});
  FightUnit& partner = AddDefender({.position = {10, 0, 0}, .rowId = small});
};

TEST_F(Merge, TwoUnitsBecomeOneAtThePartnersPlace) {
  Apply(caster, merge, target);
  // Neither fear nor a second merge may disturb the pair while it is joining.
  Apply(caster, AddImpact(FEAR), partner);
  Apply(caster, merge, target);
  EXPECT_EQ(partner.roleState(), RoleStateType::HT) << "a merging unit is locked";
  EXPECT_EQ(far.roleState(), RoleStateType::IDLE) << "and cannot draw in another";

  RunSeconds(0.25f);
  EXPECT_NEAR(target.GetNode().Position().y, 5, 0.5f);
  RunSeconds(0.5f);
  EXPECT_TRUE(target.isDestroy && partner.isDestroy);
  // Three defenders minus the two that merged plus the new one makes two.
  ASSERT_THAT(Living(DEFENCER), SizeIs(2));
  const FightUnit& merged = *Living(DEFENCER).back();
  EXPECT_EQ(merged.unitInfo->AttrHp(), 77);
  EXPECT_NEAR(merged.GetNode().Position().x, 10, 0.01f);
  EXPECT_EQ(merged.roleState(), RoleStateType::FIGHT);
  // The event credits the caster, names the new unit and lists the partner's guid among the
  // effects.
  EXPECT_EQ(LastEffect().attacker_guid, caster.unitInfo->guid);
  EXPECT_EQ(LastEffect().change.unit.guid, merged.unitInfo->guid);
  EXPECT_THAT(LastEffect().change.effects, ElementsAre(partner.unitInfo->guid));
}

TEST_F(Merge, AUnitOfThePartnersRowMergesWithItself) {
  Apply(caster, merge, partner);
  RunSeconds(1);
  EXPECT_TRUE(partner.isDestroy);
  EXPECT_FALSE(far.isDied);
  EXPECT_EQ(Living(DEFENCER).back()->unitInfo->localId, big);
}

TEST_F(Merge, ADeathOrAMissingRowReleasesTheUnits) {
  // No monster row has the id 9999, so the merge cannot finish and both units must return to the
  // fight. They have to be free again before the next merge starts.
  Apply(caster, AddImpact(HT, fmt::format("{},9999", small)), target);
  RunSeconds(1);
  EXPECT_EQ(target.roleState(), RoleStateType::FIGHT);
  EXPECT_EQ(partner.roleState(), RoleStateType::FIGHT);

  Apply(caster, merge, target);
  // The death comes while the merge is under way; the partner must not stay locked.
  Kill(target);
  RunSeconds(1);
  EXPECT_EQ(partner.roleState(), RoleStateType::FIGHT);
  EXPECT_THAT(Living(DEFENCER), SizeIs(2));
  EXPECT_THAT(Events(), IsEmpty());
}

}  // namespace
