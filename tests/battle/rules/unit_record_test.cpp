/*
 * Checks how a unit's record is read from a script table or built from a monster row, and how its
 * attributes then change. Read runs a Lua snippet on a sound table, so a test states just the one
 * thing that differs. The later tests change attributes through UpdateAttr and compare the values
 * derived from them, including attack rhythm and animation speed.
 */
#include "support/battle/skirmish.h"

namespace {

using enum AttrType;
using enum AttrUpdateType;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class UnitRecord : public Skirmish {
 public:
  /// The record of a sound unit table, after `change` has been run on that table, `unit`.
  std::shared_ptr<FightUnitInfo> Read(const std::string& change) {
    // The id belongs to a row that was just added, since a missing row is an error of its own. One
    // HP value is a string and the other a number, both beyond 32 bits, to show that either form
    // is accepted.
    const LuaValue table = Run("local unit = {guid = '7_8', level = 3, unitType = 4, id = " +
                               std::to_string(AddMonsterRow({})) + R"(,
        attrs = {[3] = 50, [13] = 999}, param1 = '5000000000', param2 = 6000000000, skills = {1, 2, 3, 4, 5},
        petId = 9, petLevel = 6, petSkill = {id = 11, level = 12}}
        )" + change + " return unit");
    return FightUnitInfo::CreateUnitInfo(table.AsTable(), GroupType::DEFENCER, 0, 0, SpawnType::NORMAL_FIXED);
  }
};

TEST_F(UnitRecord, ReadsTheScriptsUnitTable) {
  const auto info = Read("");
  EXPECT_EQ(info->AttrHp(), 5'000'000'000);
  EXPECT_EQ(info->AttrMaxHp(), 6'000'000'000);
  EXPECT_EQ(info->AttrAttack(), 50);
  EXPECT_EQ(info->baseAttrs[Attr_Attack_Percentage], 0);
  // Skills are listed as id and level in turn, so five entries make two pairs and the last one is
  // dropped.
  EXPECT_THAT(info->baseSkills, ElementsAre(FieldsAre(1, 2), FieldsAre(3, 4)));
  EXPECT_THAT(info->petSkill, FieldsAre(11, 12));

  EXPECT_EQ(Read("unit.param1 = 1e15")->AttrHp(), 1'000'000'000'000'000);

  // Stays on for the rest of the test, so it comes last; it makes the record leave out the pet
  // skill.
  Battle().IsHook = true;
  EXPECT_EQ(Read("")->petSkill.id, 0);
}

TEST_F(UnitRecord, AMalformedTableNamesTheUnitAndTheKey) {
  // The numbers fail by range as well as by type: 1e12 does not fit 32 bits, and 1e19 exceeds the
  // largest signed 64-bit value of about 9.2e18.
  const std::pair<const char*, const char*> cases[] = {
      {"unit.attrs = nil", "attrs"},
      {"unit.attrs[4] = {}", "attrs"},
      {"unit.param1 = nil", "param1"},
      {"unit.param2 = '1.5'", "param2"},
      {"unit.skills = 3", "skills"},
      {"unit.level = 'high'", "level"},
      {"unit.id = 1", "id"},
      {"unit.petId = 1e12", "petId"},
      {"unit.param1 = 1e19", "param1"},
      {"unit.petSkill = 11", "petSkill"},
  };
  for (const auto& [change, key] : cases) {
    // The key is searched for with its quotes, so a message about "petId" cannot pass for one
    // about "id".
    EXPECT_THAT([&] { Read(change); }, ThrowsMessage<std::runtime_error>(
                                           AllOf(HasSubstr("7_8"), HasSubstr('"' + std::string(key) + '"'))));
  }
  EXPECT_NO_THROW(Read("unit.id = 1 unit.unitType = 2")) << "an officer is never spawned, so it needs no row";
}

TEST_F(UnitRecord, ALocalUnitGrowsByItsRow) {
  const int32_t row = AddMonsterRow({.normalSkills = {1},
                                     .autoSkills = {2},
                                     .baseHP = 100,
                                     .baseAttack = 10,
                                     .addHP = {{10, 5}, {20, 8}},
                                     .addAttack = {{99, 0.25f}}});
  const auto atLevel = [&](int32_t level) {
    return FightUnitInfo::CreateLocalUnit(GroupType::ATTACKER, 0, row, 0, FightUnitType::UNIT_CALL, level);
  };
  // HP grows by 5 a level up to level 10 and by 8 up to level 20. Level 15 gives 100 + 9 * 5 + 5 *
  // 8 = 185. Level 25 stops at 225, and level 0 falls one step below the base.
  for (const auto& [level, hp] : {std::pair{0, 95}, {1, 100}, {10, 145}, {15, 185}, {25, 225}}) {
    EXPECT_EQ(atLevel(level)->AttrMaxHp(), hp) << level;
  }
  // 10 + 7 * 0.25 = 11.75, cut down to 11.
  EXPECT_EQ(atLevel(8)->AttrAttack(), 11);
  EXPECT_THAT(atLevel(8)->baseSkills, ElementsAre(FieldsAre(1, 8), FieldsAre(2, 8)));
}

TEST_F(UnitRecord, PercentagesScaleAndOnlyALowerMaximumMovesHp) {
  FightUnitInfo& info = *AddDefender({.hp = 1001, .attack = 101}).unitInfo;
  info.UpdateAttr(Attr_Attack, 100, INC);
  info.UpdateAttr(Attr_Attack_Percentage, 500, INC);
  // The percentage applies to the raised value: (101 + 100) * 1.5 = 301.5, cut down to 301.
  EXPECT_EQ(info.AttrAttack(), 301);

  EXPECT_EQ(info.RecoverState(500), 500);
  info.UpdateAttr(Attr_HP_Percentage, 1000, INC);
  EXPECT_EQ(info.AttrMaxHp(), 2002);
  EXPECT_EQ(info.AttrHp(), 500);
  // The maximum becomes (1001 - 901) * 2 = 200, which pulls the current 500 HP down with it. The
  // rise before had left them alone.
  info.UpdateAttr(Attr_MaxHP, 901, REDUCE);
  EXPECT_EQ(info.AttrHp(), 200);
}

TEST_F(UnitRecord, SpeedIsClampedAndSetsTheRhythmAndLongClips) {
  FightUnit& unit = AddDefender();
  unit.animatorClipLenth[UnitStateEnum::patk011] = 0.75f;
  // 2500 would mean 3.5 times the normal speed and is held at 3; -900 would mean 0.1 and is raised
  // to 0.3. The clip of 0.75 seconds is too long for an interval of a third of a second, so it is
  // sped up, but it is not slowed down for the longer interval.
  unit.unitInfo->UpdateAttr(Attr_Speed, 2500, COVER);
  EXPECT_FLOAT_EQ(unit.AttackInterval(), 1.f / 3);
  EXPECT_FLOAT_EQ(unit.AnimatorSpeed(UnitStateEnum::patk011), 3);

  unit.unitInfo->UpdateAttr(Attr_Speed, -900, COVER);
  EXPECT_FLOAT_EQ(unit.AttackInterval(), 1 / 0.3f);
  EXPECT_EQ(unit.AnimatorSpeed(UnitStateEnum::patk011), 1);

  HeroBaseStaticVO restless = *unit.unitInfo->localVo;
  restless.attackInterval = 0;
  // The swapped-in row is a local variable, so the old pointer must be put back before the test
  // returns and the unit is left with a dangling one.
  const HeroBaseStaticVO* row = std::exchange(unit.unitInfo->localVo, &restless);
  EXPECT_EQ(unit.AnimatorSpeed(UnitStateEnum::patk011), 1);
  unit.unitInfo->localVo = row;
}

}  // namespace
