/*
 * Applies impacts from a caster to a holder five units away and follows the resulting buffs
 * through stacking, ending, dispelling and stealing. Ending has two steps: a buff first stops
 * being active, and a later update of its unit takes its effect back. That is why many cases
 * update by 0 before they read a total. Values are read from the holder's info, and reports to the
 * outside from the recorded events. Times in the buff rows are in milliseconds, those given to
 * updates in seconds.
 */
#include "battle/presentation/effects/asyn_fight_res_shell.h"
#include "battle/rules/buffs/duration_buff.h"
#include "battle/rules/impacts/damage_utility.h"
#include "support/battle/skirmish.h"

namespace {

using enum AttrType;
using enum BuffSubType;
using enum EventTypeEnum;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Buffs : public Skirmish {
 public:
  /// The rows of the unit's buffs that have not ended.
  static std::vector<int32_t> LiveRows(const FightUnit& unit) {
    std::vector<int32_t> rows;
    // A row shows up once for each live stack, in the order of the unit's list. Ended buffs can
    // still be in that list and are skipped.
    for (const auto& buff : unit.unitInfo->Buffs()) {
      if (buff->IsActive()) rows.push_back(buff->buffVo.buffId);
    }
    return rows;
  }

  FightUnit& caster = AddAttacker();
  FightUnit& holder = AddDefender({.position = {0, 0, 5}});
  FightUnitInfo& info = *holder.unitInfo;
};

TEST_F(Buffs, TickOncePerFrameUntilTheirTimeIsUsedUp) {
  // Each tick takes exactly 1 HP from the holder.
  const std::string tick = std::to_string(AddImpact(X_DAMAGE, "100,1"));
  // The area buff is kept by the caster, so the caster's updates drive it. Each tick starts the
  // wait of 1 second again: after the one at 1.7 nothing is due at 2.2, and the next comes at 2.7.
  // A frame of 5 seconds still gives only one tick.
  Apply(caster, AddImpact(RANGE_OT, tick, {.cost = 2500, .maxCount = 1, .interval = 1000}), holder);
  std::vector<int64_t> hp;
  for (const float frame : {1.7f, 0.5f, 0.5f, 5.f, 5.f}) {
    caster.OnUpdate(frame);
    hp.push_back(info.AttrHp());
  }
  EXPECT_THAT(hp, ElementsAre(999, 999, 998, 997, 997));
  EXPECT_THAT(caster.unitInfo->Buffs(), IsEmpty());
}

TEST_F(Buffs, AreTakenBackOneFrameAfterTheyEnd) {
  // Each entry is an attribute, a base and a growth per level above the first: at level 3 the
  // first gives 100 + 2 * 10 = 120. The same attribute may occur twice, so attack rises by 121.
  Apply(caster, AddImpact(CHANGEATTR, "2,100,10;5,50,0;2,1,0", {.cost = 1000}), holder, 3);
  Apply(caster, AddImpact(SILENT), holder);
  EXPECT_THAT(LastEffect().change.attrs, ElementsAre(FieldsAre(2, 120), FieldsAre(5, 50), FieldsAre(2, 1)));
  const std::string guid = LastEffect().effect_guid;

  // The second is used up here, but the change is still in force and goes with the next update.
  holder.OnUpdate(1);
  EXPECT_EQ(info.AttrAttack(), 221);
  holder.OnUpdate(1000);
  EXPECT_EQ(info.AttrAttack(), 100);
  EXPECT_EQ(LastEffect().effect_guid, guid);
  // The changes are taken back in reverse order.
  EXPECT_THAT(LastEffect().change.attrs, ElementsAre(FieldsAre(2, 1), FieldsAre(5, 50), FieldsAre(2, 120)));
  EXPECT_THAT(LiveRows(holder), SizeIs(1)) << "a buff without a duration lasts";
}

TEST_F(Buffs, EachLastingKindSendsItsOwnEvents) {
  // The last case needs a skill row that exists, since its text names one.
  const std::string skill = std::to_string(AddSkill({.kinds = {SkillType::NORMALATTACK}}));
  const std::tuple<BuffSubType, std::string, bool> cases[] = {
      {CHANGEATTR, "2,1,0", true},
      {COMA, "", true},
      {FROZEN, "", true},
      {DOT, "1,0,0,0", true},
      {HOT, "1,0,0,0", true},
      {TAUNT, "", true},
      {IMMUNE, "0", true},
      {COLOR, "255,0.5,0,255", true},
      {NO_HEALING, "", true},
      {SILENT, "", false},
      {SHIELD, "0,0,1,0", false},
      {BLOWUP, "", false},
      {FEAR, "", false},
      {ELECTRIC_HURT, "", false},
      {ATK_MARKED, "1", false},
      {DEATH_PROTECT, "", false},
      {MAINSKILL_RATE, "1,0", false},
      {CHANGE_NORMAL_SKILL, skill, false},
  };
  for (const auto& [kind, text, isReported] : cases) {
    SCOPED_TRACE(platform::EnumName(kind));
    const size_t before = Events().size();
    Apply(caster, AddImpact(kind, text, {.cost = 100}), holder);
    EXPECT_TRUE(holder.CheckHaveBuff(kind));
    // The first update uses up the 100 milliseconds; the second, without time, takes the buff
    // away.
    info.UpdateDurationBuffs(1);
    info.UpdateDurationBuffs(0);
    EXPECT_FALSE(holder.CheckHaveBuff(kind));
    // One local copy, because both iterators have to come from the same vector.
    const std::vector<EventTypeEnum> all = EventTypes(), added(all.begin() + before, all.end());
    // The outer brackets keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(added, (isReported ? std::vector{ADD_EFFECT, DEL_EFFECT} : std::vector<EventTypeEnum>{}));
  }
}

TEST_F(Buffs, TheStackCapPushesOutTheOldestLiveStack) {
  // With base 1 and growth 1 a stack adds exactly its level, so the levels 1, 2, 4 and 8 show in
  // the sum which stacks count.
  const int32_t row = AddImpact(CHANGEATTR, "2,1,1", {.maxCount = 2});
  for (const int32_t level : {1, 2, 4, 8}) Apply(caster, row, holder, level);
  // Stacks over the cap have ended but are not yet taken back: 100 + 15. After the update only 4
  // and 8 remain. The fourth stack has to skip the first, which has already ended, and push out
  // the second.
  EXPECT_EQ(info.AttrAttack(), 115);
  holder.OnUpdate(0);
  EXPECT_EQ(info.AttrAttack(), 112);
}

TEST_F(Buffs, TheOldestShieldAbsorbsFirst) {
  const int32_t row = AddImpact(SHIELD, "40,10,45,5");
  Apply(caster, row, holder, 2);
  Apply(caster, row, holder, 2);
  // A copy of the list, so that index 0 still means the first shield after it has ended.
  const auto shields = info.Buffs();
  EXPECT_EQ(info.ShieldValue(), 200);

  // Each shield holds 100. The first takes 100 of the damage and ends, the second takes 50 and
  // keeps 50.
  Hurt(holder, 150);
  EXPECT_FALSE(shields[0]->IsActive());
  EXPECT_EQ(shields[1]->FreeAttr(), 50);
  holder.OnUpdate(0);
  // The health bar measures HP against HP and shield together.
  EXPECT_FLOAT_EQ(info.HpSliderProcess(), 1000.f / 1050);
  // The shield takes its last 50, and the other 30 reach the HP.
  Hurt(holder, 80);
  EXPECT_EQ(info.AttrHp(), 970);
  EXPECT_EQ(info.ShieldValue(), 0);
}

TEST_F(Buffs, ImmunitiesAreCountedAndStopImpactsAndTheirAnswers) {
  const int32_t heal = AddImpact(HEALTH, "0,0,100,0", {.immuneType = ImmuneType::HEALING});
  // The holder marks itself, so that an impact which gets through is answered with 1 damage to its
  // sender.
  Apply(holder, AddImpact(ATK_MARKED, "2," + std::to_string(AddImpact(X_DAMAGE, "100,1"))), holder);
  Apply(caster, AddImpact(NO_HEALING, "", {.cost = 1000}), holder);
  // Healing is now blocked twice, for 1 and for 2 seconds. When the first block ends, the second
  // has to keep it blocked, which a plain flag would not do.
  Apply(caster, AddImpact(IMMUNE, std::to_string(1 << 18 | 1 << 8), {.cost = 2000}), holder);
  EXPECT_EQ(LastEffect().change.param_1, 1u << 18 | 1u << 8);
  // Makes room for a heal to show.
  Hurt(holder, 500);

  Age(holder, 1);
  Apply(caster, heal, holder);
  EXPECT_EQ(info.AttrHp(), 500);
  // A blocked impact does not wake the mark either; the sender pays its 1 HP only once the heal
  // gets through.
  EXPECT_EQ(caster.unitInfo->AttrHp(), 1000);

  Age(holder, 1);
  EXPECT_EQ(LastEffect().change.param_1, 0u);
  Apply(caster, heal, holder);
  EXPECT_GT(info.AttrHp(), 500);
  EXPECT_EQ(caster.unitInfo->AttrHp(), 999);
}

TEST_F(Buffs, DispelsEndWholeRowsFromTheNewest) {
  const BuffBaseStaticVO curse{.canClear = true};
  const int32_t older = AddImpact(SILENT, "", curse), newer = AddImpact(SILENT, "", curse);
  const int32_t firm = AddImpact(SILENT), shield = AddImpact(SHIELD, "0,0,9,0"),
                other = AddImpact(SHIELD, "0,0,9,0");
  // The newer row is applied twice, which puts its stacks at index 1 and 2. The firm row cannot be
  // cleared and has to outlast every dispel below.
  for (const int32_t row : {older, newer, newer, firm, shield, other}) Apply(caster, row, holder);
  const auto stacks = info.Buffs();

  Apply(caster, AddImpact(DISPEL, "1,0,0"), holder);
  Apply(caster, AddImpact(DISPEL, "0,0,-1"), holder);
  EXPECT_THAT(Events(), IsEmpty());

  Apply(caster, AddImpact(DISPEL, "0,0,1"), holder);
  // A limit of one counts rows and not stacks: both stacks of the newest clearable row end, the
  // later one first.
  EXPECT_THAT(LastEffect().change.effects, ElementsAre(stacks[2]->guid, stacks[1]->guid));
  Apply(caster, AddImpact(DISPEL_SHIELD, std::to_string(shield)), holder);
  EXPECT_THAT(LiveRows(holder), ElementsAre(older, firm, other));

  // A limit of 0 takes all clearable rows, and the word `all` does the same for shields.
  Apply(caster, AddImpact(DISPEL, "0,0,0"), holder);
  Apply(caster, AddImpact(DISPEL_SHIELD, "all"), holder);
  holder.OnUpdate(0);
  EXPECT_THAT(LiveRows(holder), ElementsAre(firm));
  EXPECT_EQ(info.ShieldValue(), 0);
}

TEST_F(Buffs, AStolenShieldKeepsItsPointsAndTimeAndBothTotalsStayTrue) {
  const int32_t shield =
      AddImpact(SHIELD, "0,0,100,0", {.cost = 3000, .behaviorType = BehaviorType::HELP, .canSteal = true});
  Apply(holder, shield, holder);
  Apply(holder, shield, holder);
  // The damage leaves 40 and 100, and the update leaves 1 of the 3 seconds. Both have to move
  // along with the theft.
  Hurt(holder, 60);
  holder.OnUpdate(2);

  Apply(caster, AddImpact(STEAL_BUFF, "0"), holder);
  EXPECT_THAT(LiveRows(caster), IsEmpty());
  // The stolen stacks stay until the holder's next tick, and are taken only once.
  const int32_t steal = AddImpact(STEAL_BUFF, "1");
  Apply(caster, steal, holder);
  Apply(caster, steal, holder);
  holder.OnUpdate(0);
  // The holder's total drops by what was left, not by the full 200, and the caster gains 140 only
  // once although it steals twice.
  EXPECT_EQ(info.ShieldValue(), 0);
  EXPECT_EQ(caster.unitInfo->ShieldValue(), 140);

  // Only the remaining second passes on to the thief, so 1.1 seconds end the stolen stacks.
  Age(caster, 1.1f);
  EXPECT_EQ(caster.unitInfo->ShieldValue(), 0);
  EXPECT_EQ(Logged("偷取的Buff已销毁~"), 2);
}

TEST_F(Buffs, OnlyDependentBuffsEndWithTheirCaster) {
  const int32_t free = AddImpact(SILENT);
  Apply(caster, free, holder);
  Apply(caster, AddImpact(SILENT, "", {.isDepend = true}), holder);
  Kill(caster);
  // The caster's death is noticed at the holder's next update, even one without time.
  holder.OnUpdate(0);
  EXPECT_THAT(LiveRows(holder), ElementsAre(free));
}

TEST_F(Buffs, AnAreaFollowsItsHolderUnlessItLiesOnTheGround) {
  FightUnit& bystander = AddDefender({.position = {0, 0, 20}});
  const std::string impacts = "x," + std::to_string(AddImpact(X_DAMAGE, "100,1")) + ";" +
                              std::to_string(AddImpact(X_DAMAGE, "100,50"));
  for (const BuffPosType place : {BuffPosType::LAND, BuffPosType::NONE}) {
    // The first pass leaves the holder at 19, so each pass puts it back.
    holder.GetNode().SetPosition({0, 0, 5});
    Apply(caster,
          AddImpact(RANGE_OT, impacts, {.cost = 2000, .buffPos = place, .maxCount = 2, .interval = 1000}),
          holder);
    caster.OnUpdate(1);
    // The holder walks out of an area on the ground, whose last tick then hits nobody. An area
    // that follows it reaches the bystander at 20 too, so both lose 50 in the second pass only.
    holder.GetNode().SetPosition({0, 0, 19});
    Age(caster, 1);
  }
  EXPECT_EQ(info.AttrHp(), 1000 - 1 - 1 - 50) << "the last tick applies the second list instead";
  EXPECT_EQ(bystander.unitInfo->AttrHp(), 1000 - 50);
  EXPECT_EQ(caster.unitInfo->AttrHp(), 1000);
}

TEST_F(Buffs, EachPositionShowsItsNewestEffectAndThenTheOneBefore) {
  const auto shells = [this] { return holder.GetNode().GetAllInChildren<AsynFightResShell>(); };
  Apply(caster, AddImpact(SILENT, "", {.buffPos = BuffPosType::TOP, .buffFx = "Buff/old"}), holder);
  const auto first = shells();
  Apply(caster, AddImpact(SILENT, "", {.cost = 1000, .buffPos = BuffPosType::TOP, .buffFx = "Buff/new"}),
        holder);
  const auto second = shells();
  Age(holder, 1);
  // When the newer buff ends, the older one gets a fresh shell, since its first was removed when
  // the newer effect took the place.
  const auto third = shells();
  ASSERT_THAT(std::vector({first, second, third}), testing::Each(SizeIs(1)));
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);

  info.ClearAllBuffs();
  EXPECT_THAT(shells(), IsEmpty());
}

TEST_F(Buffs, AnUndoMayDropEveryBuffAndAddANewOne) {
  const BuffBaseStaticVO& row = *Battle().GetBuffVo(AddImpact(SILENT, "", {.cost = 1000}));
  // Clearing and adding from inside an undo changes the list while it is being worked through.
  const auto clearAndAdd = [&] {
    info.ClearAllBuffs();
    info.AddDurationBuff("0_3", caster, holder, row, 1);
  };
  info.AddDurationBuff("0_1", caster, holder, row, 1,
                       [] { ADD_FAILURE() << "a dropped buff is not undone"; });
  info.AddDurationBuff("0_2", caster, holder, row, 1, clearAndAdd);
  // Both buffs run out together. The second one's undo drops the first before its turn, so the
  // first one's callback must not run, and the buff added meanwhile stays.
  Age(holder, 1);
  ASSERT_THAT(info.Buffs(), SizeIs(1));
  EXPECT_EQ(info.Buffs()[0]->guid, "0_3");
}

TEST_F(Buffs, AnItemActsOnlyThroughItsBuff) {
  for (const int32_t row : {AddImpact(SHIELD, "100,500,0,0"), AddImpact(CHANGEATTR, "2,50,0"),
                            AddImpact(DOT, "2000,0,25,0", {.interval = 1000})}) {
    // No caster is passed along. The attack of 100 below shows that the attribute row changes
    // nothing this way.
    DamageUtility::ImpactItemBuff(*Battle().GetBuffVo(row), holder);
  }
  // Fixed before the update, so that the shield can be compared with an exact number.
  FixSpread(1);
  holder.OnUpdate(1);
  EXPECT_EQ(info.ShieldValue(), 50);
  EXPECT_EQ(info.AttrAttack(), 100);
  EXPECT_THAT(Events(), IsEmpty());
}

}  // namespace
