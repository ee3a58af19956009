/*
 * Checks when passive skills fire and what halos do to the units around them. When describes a
 * trigger, AddTrigger turns it into a skill, and the test then provokes the unit that owns it with
 * hits, casts, deaths, buffs or the clock. Casts gives the fired skill ids in order, so both the
 * number and the sequence can be compared. The Halos tests read the attack value instead, which
 * starts at 100 and shows directly which bonuses are in force.
 */
#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "battle/rules/report/fight_report_builder.h"
#include "support/battle/skirmish.h"

namespace {

using enum AttrType;
using enum SkillTriggleType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The two numbers mean different things by kind: HP_CHANGE takes a percentage as its value, while
// BUFF_COUNT takes a buff row as its condition and a number of stacks as its value.
SkillTriggerStaticVO When(SkillTriggleType type, int32_t condition = 0, int32_t value = 0) {
  return {.triggerType = type, .triggerCondition = condition, .triggerValue = value};
}

using Triggers = Skirmish;

TEST_F(Triggers, EachKindFiresOnItsOwnEventAndNotOnANearMiss) {
  // The crit attribute sets this foe's blows apart from those of weakFoe, which the BE_DAMAGE case
  // with condition 2 relies on. The large HP lets it outlive the whole table.
  FightUnit& foe = AddDefender({.hp = 1'000'000, .attrs = {{Attr_Crit, 1000}}});
  FightUnit& weakFoe = AddDefender({.attack = 1});
  const int32_t blow = AddImpact(BuffSubType::DAMAGE, "1000,0,0,0");
  const int32_t spell = AddImpact(BuffSubType::DAMAGE, "1000,0,0,0", {.element = ElementType::Magic});
  const int32_t heal = AddImpact(BuffSubType::HEALTH, "0,0,100,0");
  // The curse can end in two ways, by running out after one second or by being dispelled, and the
  // BUFF_DISAPEAR case has to tell them apart.
  const int32_t curse =
      AddImpact(BuffSubType::SILENT, "", {.cost = 1000, .canClear = true, .isDepend = true});
  const int32_t other = AddImpact(BuffSubType::SILENT), cleanse = AddImpact(BuffSubType::DISPEL, "0,0,0");
  const int32_t normal =
      AddSkill({.kinds = {SkillType::NORMALATTACK}, .impacts = {blow}, .aiPara = AiPara::ATKMAX});
  const int32_t active =
      AddSkill({.kinds = {SkillType::ACTIVE}, .impacts = {blow}, .aiPara = AiPara::ATKMAX});
  const UnitSpec hero{.type = FightUnitType::UNIT_HERO};

  using Deed = std::function<void(FightUnit&)>;
  // These helpers return deeds that run later, so the id is captured by copy; the parameter itself
  // is gone by then.
  const auto casts = [&](int32_t skill) -> Deed {
    return [&, skill](FightUnit& unit) { Cast(unit, skill); };
  };
  const auto gets = [&](int32_t row, FightUnit& from) -> Deed {
    return [&, row](FightUnit& unit) { Apply(from, row, unit); };
  };
  const auto gives = [&](int32_t row) -> Deed {
    return [&, row](FightUnit& unit) { Apply(unit, row, foe); };
  };
  const auto loses = [&](int64_t hp) -> Deed { return [&, hp](FightUnit& unit) { Hurt(unit, hp); }; };
  const auto both = [](Deed a, Deed b) -> Deed { return [=](FightUnit& unit) { a(unit), b(unit); }; };
  const Deed foeAges = [&](FightUnit&) { Age(foe, 1); };
  // These deaths have no killer, which makes foeDies a near miss for KILL: the unit must strike
  // the fatal blow itself. A new unit is added at each call, so the deeds can be repeated.
  const Deed friendDies = [&](FightUnit&) { Kill(AddAttacker()); },
             foeDies = [&](FightUnit&) { Kill(AddDefender()); };

  // A row holds the trigger, a near miss and the event that must fire it. Both run on the same
  // unit, so the near miss can prepare the ground: two blows, then the third that DAMAGE with
  // value 3 waits for. For HP_CHANGE at 50, losing 485 of 1000 HP leaves 51.5 percent and misses,
  // while 10 more leave 50.5, which counts as 50.
  const std::tuple<SkillTriggerStaticVO, Deed, Deed> cases[] = {
      {When(DAMAGE, 0, 3), both(gives(blow), gives(blow)), gives(blow)},
      {When(DAMAGE, 1), casts(active), casts(normal)},
      {When(DAMAGE, 4), casts(normal), casts(active)},
      {When(BE_DAMAGE, 0, 10), both(gets(blow, weakFoe), gets(blow, foe)),
       [&](FightUnit& unit) { Apply(AddDefender({.attack = 200}), blow, unit); }},
      {When(BE_DAMAGE, 2), gets(blow, weakFoe), gets(blow, foe)},
      {When(BE_DAMAGE, 3), gets(spell, foe), gets(blow, foe)},
      {When(BE_DAMAGE, 4), gets(blow, foe), gets(spell, foe)},
      {When(DEATH_SELF), loses(999), loses(1)},
      {When(KILL), foeDies, [&](FightUnit& unit) { Hurt(AddDefender(), 1000, unit); }},
      {When(DEATH_HARM), friendDies, foeDies},
      {When(DEATH_HELP, 1), friendDies, [&](FightUnit&) { Kill(AddAttacker(hero)); }},
      {When(HP_CHANGE, 0, 50), loses(485), loses(10)},
      {When(HP_CHANGE, 1, 100), both(loses(150), gets(heal, weakFoe)), gets(heal, weakFoe)},
      {When(HEAL), gets(heal, foe), gives(heal)},
      {When(BE_HEAL), gives(heal), gets(heal, foe)},
      {When(CAST_SKILL, 2), casts(normal), casts(active)},
      {When(BUFF_DISAPEAR, 3, curse), both(gives(curse), foeAges),
       both(both(gives(curse), gives(cleanse)), foeAges)},
      {When(DISPEL_BUFF), gives(cleanse), both(gives(curse), gives(cleanse))},
      {When(BUFF_COUNT, curse, 2), both(gets(curse, foe), gets(curse, foe)),
       both(gets(other, foe), gets(curse, foe))},
      {When(BUFF_COUNT_COST, curse, 1), gives(curse), gets(curse, foe)},
      {When(START_ONLY), &FightUnit::ChangeIdleState, &FightUnit::ChangeFightState},
  };
  for (const auto& [trigger, nearMiss, event] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", platform::EnumName(trigger.triggerType), trigger.triggerCondition));
    FightReportBuilder::Instance().Init();
    const int32_t skill = AddTrigger(trigger);
    // The EMPTY_14 trigger is made right after the tested one and so has the id skill + 1. It is
    // the control that must stay silent.
    FightUnit& unit = AddAttacker({.skills = {skill, AddTrigger(When(EMPTY_14))}});
    nearMiss(unit);
    EXPECT_EQ(std::ranges::count(Casts(), skill), 0);
    event(unit);
    EXPECT_EQ(std::ranges::count(Casts(), skill), 1);
    EXPECT_EQ(std::ranges::count(Casts(), skill + 1), 0);
    // Otherwise the units of earlier cases would still stand among the attackers in later ones.
    Battle().RemoveFootman(unit);
  }
}

TEST_F(Triggers, WaitForTheirCooldownAndForTheirLastCast) {
  AddDefender();
  const int32_t cooling = AddTrigger(When(BE_DAMAGE), {.cooldown = 3});
  const int32_t casting = AddTrigger(When(BE_DAMAGE), {.seconds = 1});
  FightUnit& unit = AddAttacker({.skills = {cooling, casting}});
  // The hits fall at 0, 0.5, 1.5 and 3.5 seconds. At 0.5 neither skill is ready, at 1.5 the
  // one-second cast is over, and at 3.5 the cooldown of 3 has passed as well.
  for (const float pause : {0.5f, 1.f, 2.f, 0.f}) {
    Hurt(unit, 1);
    RunSeconds(pause);
  }
  EXPECT_THAT(Casts(), ElementsAre(cooling, casting, casting, cooling, casting));
}

TEST_F(Triggers, CdOnlyFiresByTheClockUnlessItHasNoCooldown) {
  const int32_t regular = AddTrigger(When(CD_ONLY), {.cooldown = 2}), illegal = AddTrigger(When(CD_ONLY));
  FightUnit& unit = AddAttacker({.skills = {regular, illegal}});
  // Four seconds with a cooldown of 2 give two casts. The skill without a cooldown would otherwise
  // fire at each update; it is refused and logged once.
  for (int second = 0; second < 4; ++second) unit.OnUpdate(1);
  EXPECT_THAT(Casts(), ElementsAre(regular, regular));
  EXPECT_EQ(Logged(fmt::format("仅CD类型的被动触发技能[{}]配置的CD为0!", illegal)), 1);
}

TEST_F(Triggers, StartOnlyCountsPastOneWhenItMissesItsMoment) {
  FightUnit& unit = AddAttacker({.skills = {AddTrigger(When(START_ONLY), {.cooldown = 1})}});
  unit.ChangeFightState();
  unit.ChangeFightState();
  // The second start falls within the cooldown of one second, the third comes after it. Since the
  // third is refused too, it is the count of starts that blocks it and not the cooldown.
  unit.OnUpdate(2);
  unit.ChangeFightState();
  EXPECT_THAT(Casts(), SizeIs(1));
}

TEST_F(Triggers, BuffCountCostConsumesTheStacks) {
  const int32_t charge = AddImpact(BuffSubType::CHANGEATTR, "2,5,0");
  FightUnit& unit = AddAttacker({.skills = {AddTrigger(When(BUFF_COUNT_COST, charge, 1))}});
  Apply(unit, charge, unit);
  // An update of zero seconds lets the trigger act without time passing. A charge that was left
  // over would show as an attack of 105.
  unit.OnUpdate(0);
  EXPECT_EQ(unit.unitInfo->AttrAttack(), 100);
}

TEST_F(Triggers, ADyingUnitCanSaveItselfOrTakeItsKillerAlong) {
  const SkillSpec secondWind{.impacts = {AddImpact(BuffSubType::DEATH_PROTECT)}, .aiLogic = AiLogic::SELF};
  const SkillSpec revenge{.impacts = {AddImpact(BuffSubType::X_DAMAGE, "100,0")}};
  FightUnit& survivor = AddAttacker({.skills = {AddTrigger(When(DEATH_SELF), secondWind)}});
  FightUnit& avenger = AddAttacker({.skills = {AddTrigger(When(DEATH_SELF), revenge)}});
  // The killer carries the same revenge, so its own death is answered as well. By then the avenger
  // is dead, and the survivor has to come through unharmed.
  FightUnit& killer = AddDefender({.skills = {AddTrigger(When(DEATH_SELF), revenge)}});

  // This is exactly the full HP, so the protection has to step in at the moment of death and
  // leaves 1 HP.
  Hurt(survivor, 1000, killer);
  EXPECT_EQ(survivor.unitInfo->AttrHp(), 1);
  Hurt(avenger, 1000, killer);
  EXPECT_TRUE(avenger.isDied && killer.isDied);
  EXPECT_THAT(Living(GroupType::ATTACKER), ElementsAre(Handle<FightUnit>(survivor)));
}

TEST_F(Triggers, TriggersThatSetEachOtherOffComeToAnEnd) {
  std::vector<int32_t> echoes;
  // A cast by one of these skills is itself an event for the others, so the casts would multiply
  // without a limit. Aiming at SELF lets them run with no foe on the field.
  for (int i = 0; i < 14; ++i) echoes.push_back(AddTrigger(When(CAST_SKILL), {.aiLogic = AiLogic::SELF}));
  Cast(AddAttacker({.skills = echoes}), AddSkill({.aiLogic = AiLogic::SELF}));
  EXPECT_GE(Logged("the chain was cut short"), 1);
}

class Halos : public Skirmish {
 public:
  // The COMA row goes along in each halo to show that it has no effect there: the covered units
  // end up without buffs.
  int32_t Halo(SkillTriggerStaticVO trigger, BehaviorType behavior, const char* bonus, float cooldown = 0) {
    return AddTrigger(trigger,
                      {.kinds = {SkillType::HALO},
                       .impacts = {AddImpact(BuffSubType::CHANGEATTR, bonus), AddImpact(BuffSubType::COMA)},
                       .cooldown = cooldown,
                       .behavior = behavior});
  }
  static int32_t Attack(const FightUnit& unit) { return unit.unitInfo->AttrAttack(); }

  FightUnit &ally = AddAttacker(), &foe = AddDefender();
};

TEST_F(Halos, CoverTheAimedSideAndLateJoinersUntilEitherEndDies) {
  // Just the first group of a bonus counts, so the ally gets 10 and not 1009.
  FightUnit& owner = AddAttacker({.skills = {Halo(When(START_ONLY), BehaviorType::HELP, "2,10,0;2,999,0"),
                                             Halo(When(START_ONLY), BehaviorType::HARM, "2,-1,0")}});
  owner.ChangeFightState();
  // Joins after the halos have started and must be covered all the same.
  FightUnit& late = AddDefender();
  EXPECT_THAT(std::vector({Attack(ally), Attack(foe), Attack(late)}), ElementsAre(110, 99, 99));
  EXPECT_THAT(ally.unitInfo->Buffs(), IsEmpty());

  // A dead unit loses the halo's effect while the others keep theirs; when the owner dies, all of
  // it is taken back.
  Kill(foe);
  EXPECT_THAT(std::vector({Attack(ally), Attack(foe), Attack(late)}), ElementsAre(110, 100, 99));
  Kill(owner);
  EXPECT_THAT(std::vector({Attack(ally), Attack(foe), Attack(late)}), ElementsAre(100, 100, 100));
}

TEST_F(Halos, CoverAUnitThatJumpsIntoTheFightOnceEach) {
  FightUnit& jumper =
      AddDefender({.skills = {Halo(When(START_ONLY), BehaviorType::HELP, "2,10,0")}, .hidden = true});
  AddAttacker({.skills = {Halo(When(START_ONLY), BehaviorType::HARM, "2,-1,0")}}).ChangeFightState();
  // Has to be read before the jump, since a hidden unit is not covered yet. Afterwards its own
  // halo and the hostile one apply once each: 100 + 10 - 1 = 109.
  const int32_t whileHidden = Attack(jumper);
  jumper.ChangeHideJump({});
  ASSERT_TRUE(RunUntil([&] { return jumper.roleState() == RoleStateType::FIGHT; }));
  EXPECT_THAT(std::vector({whileHidden, Attack(jumper)}), ElementsAre(100, 109));
}

TEST_F(Halos, AnHpHaloIsTakenBackByAHitAboveItsThreshold) {
  FightUnit& owner = AddAttacker({.skills = {Halo(When(HP_CHANGE, 0, 30), BehaviorType::HELP, "2,10,0")}});
  // With 250 of 1000 HP left the owner is below 30 percent, so the halo starts; the next hit must
  // not add it a second time. Healing to 740 leaves it in place, and the hit to 730 takes it back.
  // At 130 it starts again.
  Hurt(owner, 750);
  Hurt(owner, 10);
  EXPECT_EQ(Attack(ally), 110);
  Apply(ally, AddImpact(BuffSubType::HEALTH, "0,0,500,0"), owner);
  EXPECT_EQ(Attack(ally), 110);
  Hurt(owner, 10);
  EXPECT_EQ(Attack(ally), 100);
  Hurt(owner, 600);
  EXPECT_EQ(Attack(ally), 110);
}

TEST_F(Halos, ACdOnlyHaloStacksAndLeavesANewRecordAlone) {
  FightUnit& owner = AddAttacker({.skills = {Halo(When(CD_ONLY), BehaviorType::HELP, "2,10,0", 2)}});
  // The halo fires at 2 and at 4 seconds, and the two bonuses of 10 add up.
  for (int second = 0; second < 4; ++second) owner.OnUpdate(1);
  EXPECT_EQ(Attack(ally), 120);

  const int32_t row = AddMonsterRow({.baseHP = 1, .baseAttack = 50});
  const auto refreshed =
      FightUnitInfo::CreateLocalUnit(GroupType::ATTACKER, 0, row, 0, FightUnitType::UNIT_MONSTER, 1);
  // The new record keeps the old guid, so the unit remains the same to the rest of the battle. The
  // halo was added to the old record; taking 20 off the new one would leave 30 instead of 50.
  refreshed->guid = ally.unitInfo->guid;
  ally.InitUnit(refreshed);
  Kill(owner);
  EXPECT_EQ(Attack(ally), 50);
}

}  // namespace
