/*
 * Reads the configuration texts through a source function, without bundles, and checks the
 * resulting tables, the look-ups and the wording of faults. ConfigBuilder makes up a set of texts,
 * and a test changes just the rows or texts it is about. A fault ends the load with a ConfigError
 * that leads from the text through row, column and part to the offending value. The last test
 * covers the registration of the models at a facade.
 */
#include "config/config_error.h"
#include "config/map/map_conf.h"
#include "config/models.h"
#include "config/records/world_records.h"
#include "foundation/hub/note_names.h"
#include "support/config/config_builder.h"
#include "support/platform/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class ConfigLoad : public EngineTest {
 protected:
  ConfigBuilder config;
};

using C = ConfigBuilder;

// The skill's path and the effect text share one name, which is what links them; a fault in the
// lines is then reported under the skill's column.
C WithEffect(const std::string& lines) {
  return C().Skill(7, {{"effectPath", "fx/a@run"}}).Effect("fx/a@run", lines);
}

}  // namespace

TEST_F(ConfigLoad, ReadsTheTextsInOrderAndAnswersLookUps) {
  // Scene 1 has a map with points at x = 1, 2 and 3, so the x found later tells which list was
  // read. Scenes 2 and 3 have no scene type and share a name, which would be a duplicate map if
  // their maps were read.
  config.Scene(1, "Arena", C::Map({{1, 0, 0}}, {C::Wave({{2, 0, 0}}, {{3, 0, 0}})}))
      .Scene(2, "city", "", {{"sceneType", SceneType::NONE}})
      .Scene(3, "city", "", {{"sceneType", SceneType::NONE}})
      .Skill(4, {{"effectPath", "fx/v1.2@run"}})
      .Hero(5)
      .Monster(6)
      .Pet(7, {{"model", "cat"}})
      .PetPosition(8, {{"pet", "cat"}, {"position", "1,2,3,4"}})
      .Text("filterword", "\xEF\xBB\xBFone\r\n two \r\n\r\nthree")
      .Text("client_random_name", "<root><item Name1='a' Name2='b'/><item Name1='c' Name2=''/></root>")
      .Text("effect_duration", "a=1.5=x\n\nb");
  std::vector<std::string> asked;
  StaticDataModel model;
  // The comma expression notes the name and then returns what the real source answers, so the load
  // itself is unchanged.
  model.Load(
      [&, source = config.Source()](const std::string& name) { return asked.push_back(name), source(name); });

  // The order counts. "Arena" and the effect text come right after the table that names them,
  // since they are fetched while its rows are read. "city" is not asked for, and ".txt" is added
  // although the path already has a dot in it.
  EXPECT_THAT(asked, ElementsAre("client_country_role", "client_scene_resource", "Arena", "client_role",
                                 "client_monster", "client_skill", "fx/v1.2@run.txt", "client_buff",
                                 "client_skill_trigger", "filterword", "client_random_name",
                                 "client_pet_position", "client_pet", "effect_duration"));
  EXPECT_EQ(model.sceneConfDic.size(), 3u);
  EXPECT_EQ(model.mapConfDic.size(), 1u);
  EXPECT_EQ(model.mapConfDic.at("Arena")->GetCurrentBattleNode(GroupType::DEFENCER, 0, 0).position.x, 3);
  EXPECT_TRUE(model.GetHeroVo(5) && model.GetMonsterVo(6));
  // The look-up joins the hero's name and the pet's model; the position takes the first three of
  // its four numbers.
  EXPECT_EQ(model.GetPetPosVo("footman", model.GetPetVo(7)->modelName)->position, Vec3(1, 2, 3));
  // The byte order mark, the carriage returns and the blank line are gone, while the spaces around
  // "two" are kept.
  EXPECT_THAT(model.FilterWord_List, ElementsAre("one", " two "));
  EXPECT_THAT(model.randomNameBaseStaticVO->first_name_list, ElementsAre("a", "c"));
  // The second item has an empty Name2, which adds nothing to this list, though its Name1 is kept
  // in the other.
  EXPECT_THAT(model.randomNameBaseStaticVO->middle_name_list, ElementsAre("b"));
  // The value ends at a second "=", so "1.5=x" reads as 1.5. The "b" after the blank line would be
  // a fault if it were read, so a blank line ends the text.
  EXPECT_THAT(model.effect_duration_Dics, ElementsAre(testing::Pair("a", 1.5f)));

  log.clear();
  // Hero 5 and monster 6 exist, so the swapped numbers show that the two tables are kept apart.
  // All four look-ups must come back empty, or the chain would stop early and fewer lines would be
  // logged.
  EXPECT_FALSE(model.GetHeroVo(6) || model.GetMonsterVo(5) || model.GetPetVo(1) ||
               model.GetPetPosVo("a", "b"));
  // Four misses leave three lines: the missing pet is not logged.
  EXPECT_EQ(log.size(), 3u);
  for (const char* line :
       {"主角表中查找不到数据:6", "怪物表中查找不到数据:5", "宠物位置表中查找不到数据:a/b"}) {
    EXPECT_EQ(Logged(line), 1) << line;
  }
}

TEST_F(ConfigLoad, AFaultIsNamedByItsPlaceAndValue) {
  // Position, rotation and scale, each as three numbers.
  const std::string pose = "0,0,0;0,0,0;1,1,1";
  const auto withMap = [](const std::string& text) { return C().Scene(1, "arena", text); };
  // The three "$" leave the first three fields of the wave empty, so the text becomes its fourth.
  const auto withHidden = [&](const std::string& text) { return withMap("战斗几波配置=$$$" + text); };
  // Each case pairs a configuration having one fault with a part of the message it must give. "1;"
  // splits into "1" and "", hence the complaint about part 2. "ab" with "c" and "a" with "bc" both
  // join to the key "abc", so they collide. In the unclosed quote case the opening quote is the
  // 22nd character of its line, and the message points there and not to the end of the text.
  const std::pair<C, std::string> cases[] = {
      {C().Text("client_pet", std::nullopt), "client_pet: the configuration has no such text"},
      {C().Text("client_pet", "<root></root>"),
       R"(client_pet: there is no "root" element with "item" elements)"},
      {C().Text("client_pet", "<root><item id='1' quality='1'/>"),
       R"(client_pet: line 1: the element "root" is never)"},
      {C().Buff(1).Buff(2, {{"cost", 1.5}}),
       R"(client_buff: row 2 (line 4): column "cost": "1.5" is not a 32-bit)"},
      {C().Hero(1, {{"modelScale", std::nullopt}}),
       R"(client_role: row 1 (line 3): column "modelScale": it is missing)"},
      {C().Text("client_pet", "<root>\n<item id='1' quality=\"2 star='3'/>\n</root>"),
       R"(client_pet: line 2, column 22: the value of "quality" that starts here is never closed)"},
      {C().Hero(1, {{"mapIndex", ""}}), R"(column "mapIndex": "" is not)"},
      {C().Hero(1, {{"normalSkill", "1;"}}), R"(column "normalSkill": part 2: "" is not)"},
      {C().Monster(1, {{"addHP", "1,2;3"}}),
       R"(column "addHP": step 2: field 2 (growth) is missing from "3")"},
      {C().Skill(1, {{"skilltype", 2}}), R"(column "subskillIds": it is missing)"},
      {C().CountryRole(1, {{"normalSkill", ""}}),
       R"(client_country_role: row 1 (line 3): column "normalSkill")"},
      {C().PetPosition(1, {{"position", "1,2"}}), R"(column "position": "1,2" is not three numbers)"},
      {C().Pet(1).Pet(2, {{"id", 1}}),
       R"(row 2 (line 4): column "id": "1" is already the key of an earlier row)"},
      {C().PetPosition(1, {{"hero", "ab"}, {"pet", "c"}}).PetPosition(2, {{"hero", "a"}, {"pet", "bc"}}),
       R"("abc" is already the key)"},
      {withMap("").Scene(2, "arena", ""), R"(column "sceneInfoID": "arena" is already the key)"},
      {withMap("").Text("arena", std::nullopt), R"(map "arena": the configuration has no such text)"},
      {C().Text("effect_duration", "a=1\nb"), R"(effect_duration: line 2: "b" has no "=")"},
      {C().Text("effect_duration", "a=soon"), R"(line 1: key "a": "soon" is not a number)"},
      {C().Text("effect_duration", "a=1\na=2"), R"(line 2: key "a": an earlier line has the same key)"},

      {C().Skill(7, {{"effectPathAuto", "a@Run"}}),
       R"(column "effectPathAuto": a@Run: "Run" is not an animation)"},
      {WithEffect("a=b\nremark"), R"(column "effectPath": fx/a@run: line 2: "remark" has no "=")"},
      {WithEffect("是否是读条技能=1"), R"(key "是否是读条技能": "1" is neither true nor false)"},
      {WithEffect("受击特效信息=a,0.2,10,3,0;"), R"(entry 2: field 2 (delay) is missing from "")"},
      {WithEffect("摄像机特效集合=true;true;0;false"), "camera step 1: field 9 (FixRotation) is missing"},

      {withMap("remark\n箭头信息"), R"(map "arena": line 2: "箭头信息" has no "=")"},
      {withMap("箭头信息=%"), R"(field 3 (camera move preset) is missing from "%")"},
      {withMap("箭头信息=" + pose + "#1,2,3;0,0,0%%"), "point 2: field 3 (scale) is missing"},
      {withMap("箭头信息=%True|True|yes%"), R"(field 2 (camera preset): field 3 (LookAtSmooth): "yes")"},
      {withMap("战斗几波配置=$$@"), "wave 2: field 2 (enemy birth points) is missing"},
      {withMap("出生剧情动画=1;a;1"), "field 4 (boss plot) is missing"},
      {withHidden("*"), "field 2 (rounds in the fight) is missing"},
      {withHidden("!1~1~" + pose + "#0#g#0#1,2#3"),
       R"(place 1: field 6 (speed range): field 2 (max) is missing)"},
  };
  for (const auto& broken : cases) {
    // Both the type and the text are checked. An expectation that fails does not stop the loop, so
    // one run reports every case that is off.
    EXPECT_THAT([&] { broken.first.Load(); }, ThrowsMessage<ConfigError>(HasSubstr(broken.second)));
  }
}

TEST_F(ConfigLoad, AFaultKeepsWhatWasReadBeforeItAndReadsNoFurther) {
  StaticDataModel model;
  // Skills are read before buffs, and triggers and pets after them. Buff 1 is kept, buff 2 faults
  // on "x" and buff 3 is not reached, which gives the size of 1 below.
  EXPECT_THROW(model.Load(config.Buff(1).Buff(2, {{"cost", "x"}}).Buff(3).Source()), ConfigError);
  // No skill was added here, so the builder must supply rows of its own for a table left alone.
  EXPECT_FALSE(model.skillInfoDic.empty());
  EXPECT_EQ(model.buffInfoDic.size(), 1u);
  EXPECT_TRUE(model.skillTriggerDic.empty() && model.petDic.empty());
}

TEST_F(ConfigLoad, TheModelsAreRegisteredOnce) {
  Facade hub;
  RegisterModels(hub);
  const auto model = hub.RetrieveModel<StaticDataModel>();
  // The second registration is refused with the name of the model, and the check after it shows
  // that the first instance stays in place.
  EXPECT_THAT([&] { RegisterModels(hub); },
              ThrowsMessage<std::logic_error>(HasSubstr("model:StaticDataModel")));
  EXPECT_EQ(hub.RetrieveModel<StaticDataModel>(), model);
  EXPECT_TRUE(hub.RetrieveModel<BattleModel>());

  EXPECT_FALSE(hub.RetrieveModel<GlobalModel>()->mGlobalVo);
  // The value object does not exist until this notice arrives, so a user of the model must allow
  // for null before it.
  hub.SendNotification(GlobalNote::MV_UPDATE_GLOBAL_SUCC);
  EXPECT_TRUE(hub.RetrieveModel<GlobalModel>()->mGlobalVo);
}
