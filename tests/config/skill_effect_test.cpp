/*
 * Reads the effect texts that skills refer to and checks the parsed lists, flags and delays. Each
 * test that loads a skill files its texts first, then loads one skill and asks for its config,
 * with the argument choosing between the normal and the automatic path. Lists are compared through
 * the text they write back, which covers reading and saving together.
 */
#include "config/effects/skill_effect_config_vo.h"
#include "config/records/skill_base_static_vo.h"
#include "support/config/config_builder.h"
#include "support/platform/engine_test.h"

namespace {

class EffectText : public EngineTest {
 protected:
  // Loads a whole new model on each call. The shared pointer keeps the row alive after that model
  // is gone.
  std::shared_ptr<const SkillBaseStaticVO> Skill(ConfigBuilder::Columns columns) {
    return config.Skill(7, std::move(columns)).Load()->skillInfoDic.at(7);
  }

  ConfigBuilder config;
};

}  // namespace

TEST_F(EffectText, ReadsEveryKey) {
  // The text holds several traps. The second line for a repeated key replaces the first, a key
  // with a leading space is not recognised, and nothing after the blank line is read, so neither 9
  // replaces the 1.2. The name also differs from the skill's path in folder and letter case, and
  // it must be found all the same.
  config.Effect("attack@satk011", R"(是否是天命技能=0
是否是读条技能=True
是否是直线飞行=tRUE
读条信息实例=glow,1.5,10,0,10,ignored
读条音效实例=
起手特效集合=old,0,0,0,0;older,0,0,0,0
起手特效集合=cast,0.1,10,1,0
飞行特效信息=arrow,0.3,25,2,0
目标特效信息=0
受击特效信息=hit_a,0.2,10,3,0;hit_b,0.5,10,3,0
摄像机特效集合=True;False;0.5;False;;,,;;;False;;;;False;;;;False#False;False;2;False;;;;;False;;;;False;;;;False
音效集合=swing,0,10,0,1
显示隐藏信息=bow,0,10,0,0
移动延时时间=0.25,1
回合结束关键帧延迟=0.75
回合结束总延时=1.2=x
当前技能目标位置=5
 回合结束总延时=9

回合结束总延时=9)");
  // The skill has no automatic path of its own, so asking for that one falls back to the normal
  // text.
  const auto effect = Skill({{"effectPath", "Hero/Attack@satk011"}})->GetConfigVo(true);

  EXPECT_EQ(effect->castState, UnitStateEnum::satk011);
  EXPECT_TRUE(effect->isSpellsKill && effect->isStraightFly && effect->isFlySkill);
  // An empty value or a plain 0 leaves the effect out, which is why there is no target effect and
  // no spell sound.
  EXPECT_FALSE(effect->isGodSkill || effect->isTargetSkill || effect->spell_audio_mutiInfo);
  const auto texts = [](const auto& list) {
    std::string joined;
    for (const auto& entry : list) joined += entry.GetSave_Str() + ";";
    return joined;
  };
  // The sixth field of the source line is dropped, so it does not come back when the text is
  // written.
  EXPECT_EQ(effect->spell_mutiInfo->GetSave_Str(), "glow,1.5,10,0,10");
  EXPECT_EQ(texts(effect->cast_delayed_list), "cast,0.1,10,1,0;");
  EXPECT_EQ(texts(effect->hurt_delayed_list), "hit_a,0.2,10,3,0;hit_b,0.5,10,3,0;");
  EXPECT_EQ(texts(effect->audio_delayed_list), "swing,0,10,0,1;");
  EXPECT_EQ(texts(effect->hideshow_delay_list), "bow,0,10,0,0;");
  EXPECT_EQ(texts(effect->moveinfo_list), "0.25,1;");
  EXPECT_THAT(effect->shoot_delayed_list.at(0),
              testing::FieldsAre(0.3f, "arrow", 25, 2, 0, "arrow,0.3,25,2,0"));
  // "#" separates the camera steps, and this is the delay of the second one.
  EXPECT_EQ(effect->camera_effect_list.at(1).delayTime, 2);
  EXPECT_EQ(effect->roundendkey_delay, 0.75f);
  EXPECT_EQ(effect->roundendall_delay, 1.2f);
  EXPECT_EQ(effect->effectPos, EffectPos::TARGET_SCENE_CENTER);
}

TEST_F(EffectText, AMissingTextOrStateIsOnlyLogged) {
  config.Effect("plain", "回合结束总延时=2");
  // "plain" lacks the "@" and state, which costs it the cast state but not its text. "lost@4" has
  // no text, yet its state is still taken, here given as a number.
  const auto skill = Skill({{"effectPath", "plain"}, {"effectPathAuto", "lost@4"}});
  EXPECT_EQ(skill->GetConfigVo(false)->castState, UnitStateEnum::none);
  EXPECT_EQ(skill->GetConfigVo(false)->roundendall_delay, 2);
  EXPECT_EQ(skill->GetConfigVo(true)->castState, UnitStateEnum{4});
  EXPECT_EQ(Logged("特效路径[plain|7]命名错误！"), 1);
  EXPECT_EQ(Logged("技能配置文件[7],路径有误,请检查配置表"), 1);
}

TEST_F(EffectText, PassiveAndInstantSkillsReadNone) {
  // "nonsense" is not an animation and would be a fault if the path were read, so the loads
  // succeed because these two kinds skip it.
  for (const int32_t kinds : {1, 32}) {
    EXPECT_FALSE(Skill({{"effectPath", "a@nonsense"}, {"skilltype", kinds}})->GetConfigVo(false));
  }
}

TEST_F(EffectText, CameraStepsKeepOnlyTheirFixedGroups) {
  const auto rewritten = [](const std::string& text) {
    return CameraToolInfo::InstanceCameraInfo(text).GetSaveCameraInfo();
  };
  // Twenty fields, so the closing flag is the 21st; when it is left out it is written as False.
  const std::string twenty =
      "True;False;0.5;True;True;1,2,3;4;5;True;False;90;6;True;True;7;8;True;False;9;10";
  EXPECT_EQ(rewritten(twenty + ";true"), twenty + ";True");
  EXPECT_EQ(rewritten(twenty), twenty + ";False");
  // A false in field 4, 9, 13 or 17 switches off the group behind it. Its fields are not parsed,
  // so the "x" entries do no harm, and they are written back empty. The closing flag belongs to
  // the last group and is dropped with it.
  EXPECT_EQ(rewritten("true;true;1;false;x;x;x;x;false;x;x;x;false;x;x;x;false;x;x;x;true"),
            "True;True;1;False;;,,;;;False;;;;False;;;;False;;;;");
}

TEST_F(EffectText, AnEvolutionsModelIsItsBaseModel) {
  EXPECT_EQ(SkillEffectConfigVo::CheckEvoModelName("hero_2"), "hero");
  // The ending "_2" is cut off but "_3" is not, and "_1" stays whole because cutting it would
  // leave no name.
  EXPECT_EQ(SkillEffectConfigVo::CheckEvoModelName("hero_3"), "hero_3");
  EXPECT_EQ(SkillEffectConfigVo::CheckEvoModelName("_1"), "_1");
}
