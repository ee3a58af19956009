/*
 * Checks how table rows turn into records: which columns a kind of unit reads, how a combo finds
 * the skill for each hit, when triggers fire and how chances are drawn. Rows are built with chosen
 * columns, loaded into a model and then queried. Several checks depend on the log, because a
 * questionable row is often reported there and the load goes on.
 */
#include "config/records/buff_base_static_vo.h"
#include "config/records/hero_base_static_vo.h"
#include "config/records/skill_base_static_vo.h"
#include "config/records/skill_trigger_static_vo.h"
#include "config/records/world_records.h"
#include "support/config/config_builder.h"
#include "support/platform/engine_test.h"

using testing::ElementsAre;

namespace {

class Records : public EngineTest {
 protected:
  ConfigBuilder config;
};

}  // namespace

TEST_F(Records, AUnitsTypeDecidesWhichColumnsAreRead) {
  // "unread" is no number and addHP is missing altogether, yet the load succeeds because a hero
  // does not read these columns. An empty normalSkill is merely logged, and 1500 milliseconds
  // become 1.5 seconds.
  config.Hero(1,
              {{"attackInterval", 1500}, {"normalSkill", ""}, {"baseHP", "unread"}, {"addHP", std::nullopt}});
  // In "1,x;2,5.5,9" the unreadable growth becomes 0 and the surplus 9 is dropped.
  config.Monster(2,
                 {{"addHP", "1,x;2,5.5,9"}, {"autoSkills", "3;4"}, {"bossEffect", "fire"}, {"mapIndex", 6}});
  // Both monsters name a boss effect, so the unit type alone makes the difference.
  config.Monster(3, {{"unitType", FightUnitType::UNIT_BOSS}, {"bossEffect", "fire"}, {"modelScale", 3}});
  const auto model = config.Load();

  const auto hero = model->GetHeroVo(1), monster = model->GetMonsterVo(2), boss = model->GetMonsterVo(3);
  EXPECT_EQ(hero->attackInterval, 1.5f);
  EXPECT_EQ(hero->baseAttack + hero->mapIndex, 0);
  EXPECT_EQ(Logged("角色[1]普攻技能未配置"), 1);
  EXPECT_THAT(monster->addHP, ElementsAre(GrowthStep{1, 0}, GrowthStep{2, 5.5f}));
  EXPECT_THAT(monster->autoSkills, ElementsAre(3, 4));
  EXPECT_EQ(monster->mapIndex, 6);
  EXPECT_FALSE(monster->haveBossEffect());
  EXPECT_TRUE(boss->haveBossEffect());
  // The radius is half of the model scale: 3 / 2 = 1.5.
  EXPECT_EQ(boss->baseModelRadius(), 1.5f);
}

TEST_F(Records, EachHitOfAComboHasItsSubSkill) {
  // The combo has two hits, but of its sub-skills 2 and 9 only the first exists.
  const auto model =
      config.Skill(1, {{"skilltype", 2}, {"subskillIds", "2;9"}}).Skill(2, {{"impactIds", ""}}).Load();
  const auto combo = model->skillInfoDic.at(1), single = model->skillInfoDic.at(2);
  EXPECT_TRUE(combo->GetSkillImpactDic().empty());
  EXPECT_EQ(Logged("未配置技能作用效果"), 1);

  // One call each: the skill, the hit, the returned flag, the skill handed back and the log line,
  // where a null error means that none is expected.
  const struct {
    const SkillBaseStaticVO& skill;
    int32_t hit;
    bool hasHit;
    const SkillBaseStaticVO* applied;
    const char* error;
  } cases[] = {{*combo, 0, true, single.get(), nullptr},
               {*combo, 1, true, nullptr, "技能表中找不到[9]"},
               {*combo, 2, false, nullptr, "连招技能[1]取子技能下标[2]越界"},
               {*single, 0, true, single.get(), nullptr},
               {*single, 1, false, nullptr, "非连招技能[2]配置了含有多个受击的技能配置文件[1]!"}};
  for (const auto& c : cases) {
    log.clear();
    // Starts out as the combo, so a null afterwards shows that the call cleared it and did not
    // merely leave it alone.
    auto applied = combo;
    // Hit 1 returns true with a null skill: the hit is configured but its sub-skill 9 is missing.
    // A caller must therefore check the pointer as well as the result.
    EXPECT_EQ(c.skill.TryGetSubSkillVo(c.hit, applied), c.hasHit);
    EXPECT_EQ(applied.get(), c.applied);
    EXPECT_EQ(Logged(c.error ? c.error : ""), c.error ? 1 : 0);
  }
}

TEST_F(Records, TriggersCompareByTheirType) {
  using enum SkillTriggleType;
  // Whether it fires for the values 1, 29, 30 and 31, with a threshold of 30.
  const std::tuple<SkillTriggleType, int32_t, std::string> cases[] = {
      {DAMAGE, 0, "--++"},        {BUFF_COUNT, 0, "--+-"}, {BUFF_COUNT_COST, 0, "--+-"},
      {BUFF_DISAPEAR, 0, "--+-"}, {HP_CHANGE, 1, "---+"},  {HP_CHANGE, 0, "+++-"},
      {HP_CHANGE, 2, "----"},     {START_ONLY, 0, "+---"}};
  // Against 30, damage fires from 30 upwards and the buff kinds at exactly 30. A health change
  // fires above 30 with condition 1, up to and including 30 with condition 0, and not at all with
  // 2. START_ONLY fires for 1 and ignores the threshold.
  for (const auto& [type, condition, expected] : cases) {
    const SkillTriggerStaticVO trigger{
        .triggerType = type, .triggerCondition = condition, .triggerValue = 30};
    std::string fires;
    for (const int32_t value : {1, 29, 30, 31}) fires += trigger.CheckIsTriggle(value) ? '+' : '-';
    EXPECT_EQ(fires, expected) << platform::EnumName(type) << condition;
  }

  SkillTriggerStaticVO opposite;
  EXPECT_FALSE(SkillTriggerStaticVO{.triggerType = DAMAGE}.TryGetRebackTrigger(opposite));
  // The opposite of "above 30" is "up to 30": the condition flips from 1 to 0, the type and
  // threshold stay, and the other two numbers become 0. The outer parentheses keep the commas
  // within the braces from splitting the macro's argument.
  EXPECT_TRUE((SkillTriggerStaticVO{5, HP_CHANGE, 1, 500, 30}.TryGetRebackTrigger(opposite)));
  EXPECT_THAT(opposite, testing::FieldsAre(0, HP_CHANGE, 0, 0, 30));
}

TEST_F(Records, ChancesAndIntervals) {
  // The flags count as set for 1, not for just anything but 0, so the 2 reads as false.
  config.Buff(1, {{"canClear", 2}, {"canSteal", 1}})
      .Buff(2, {{"chance", -5}})
      .Trigger(3, {{"triggerRate", -5}});
  config.CountryRole(4, {{"minAttackInterval", 500}, {"maxAttackInterval", 1500}, {"attackType", 2}});
  const auto model = config.Load();
  EXPECT_FALSE(model->buffInfoDic.at(1)->canClear);
  EXPECT_TRUE(model->buffInfoDic.at(1)->canSteal);
  EXPECT_FALSE(model->countryRoleDic[0]->isMelee);
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(model->buffInfoDic.at(1)->ClacHitChance());
    // A negative chance means that a buff does not hit, whereas the same -5 as a trigger rate
    // below fires each time.
    EXPECT_FALSE(model->buffInfoDic.at(2)->ClacHitChance());
    EXPECT_TRUE(model->skillTriggerDic.at(3)->TriggerRateOnce());
    // 500 and 1500 milliseconds give a draw between 0.5 and 1.5 seconds.
    EXPECT_NEAR(model->countryRoleDic[0]->attackInterval(), 1, 0.5);
  }
}
