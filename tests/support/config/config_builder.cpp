/*
 * Gathers rows and free texts in memory and turns them into the texts that the configuration
 * loader reads. The table methods pass their defaults to Row, which fills in the columns that the
 * test left out. Texts writes the tables as XML, adds a filler row where a table has none, and
 * lets the free texts override the result. Load and Install both read through Source, so they see
 * the same texts and differ only in the model they fill. The static functions at the end compose
 * the map text that Scene takes.
 */
#include "support/config/config_builder.h"

#include "config/map/rts_camera_info.h"
#include "config/models.h"
#include "foundation/hub/app_facade.h"
#include "foundation/string_tools.h"
#include "platform/text/strings.h"

namespace {

using Columns = ConfigBuilder::Columns;

/// The id of the row that fills a table which the test left empty: the loader refuses one without rows.
constexpr int32_t kFiller = -1;

Columns Zeroed(std::initializer_list<const char*> zeroes, Columns others = {}) {
  // emplace keeps an existing entry, so a column in `others` wins over its zero.
  for (const char* column : zeroes) others.emplace(column, 0);
  return others;
}

Columns UnitDefaults(FightUnitType type) {
  Columns columns = Zeroed({"iconID", "immuneValue", "basePhysicalDefense", "baseMagicDefense", "baseMiss",
                            "baseCrit", "baseCritResist"},
                           {{"name", "unit"},
                            {"modelName", "footman"},
                            {"modelScale", 1},
                            {"unitType", type},
                            {"unitJob", FightUnitJob::WARRIOR},
                            {"attackInterval", 1000},
                            {"modelRadius", 0.5},
                            {"attackDistance", 2},
                            {"normalSkill", 1},
                            {"baseHP", 1000},
                            {"baseAttack", 100},
                            {"baseHit", 1000}});
  for (const char* growth : {"addHP", "addAttack", "addPhysicalDefense", "addMagicDefense", "addHit",
                             "addMiss", "addCrit", "addCritResist"}) {
    columns.emplace(growth, "1,0");
  }
  return columns;
}

std::string Xml(const std::map<int32_t, Columns>& rows) {
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
  for (const auto& [id, columns] : rows) {
    text += "  <item";
    for (const auto& [name, cell] : columns) {
      // A cell without text leaves its attribute out altogether, which differs from writing an
      // empty one. Texts go in as they stand, so special XML characters must come already escaped.
      if (cell.text) text += fmt::format(" {}=\"{}\"", name, *cell.text);
    }
    text += "/>\n";
  }
  return text + "</root>\n";
}

// Reduces a path to the form used as a key: "Maps/Arena.txt" becomes "arena". Source does the same
// to the names it is asked for, so folder, case and extension do not matter there.
std::string KeyOf(std::string_view name) {
  return platform::ToLower(StringTools::RemoveExName(platform::Split(name, '/').back()));
}

PosInfo Pose(Vec3 position) {
  PosInfo pose(position);
  pose.speed = 5;
  return pose;
}

}  // namespace

ConfigBuilder& ConfigBuilder::Hero(int32_t id, Columns columns) {
  return Row("client_role", "id", id, std::move(columns), UnitDefaults(FightUnitType::UNIT_HERO));
}

ConfigBuilder& ConfigBuilder::Monster(int32_t id, Columns columns) {
  return Row("client_monster", "id", id, std::move(columns), UnitDefaults(FightUnitType::UNIT_MONSTER));
}

ConfigBuilder& ConfigBuilder::Skill(int32_t id, Columns columns) {
  return Row(
      "client_skill", "skillId", id, std::move(columns),
      Zeroed({"cd", "skillGroup", "behaviorType", "aiLogic", "rangeRadius", "resettarget", "limitTime",
              "tmSkillType", "immuneValue", "triggerPetLight"},
             {{"skilltype", Kinds({SkillType::NORMALATTACK})}, {"aiPara", AiPara::NEAR}, {"impactIds", 1}}));
}

ConfigBuilder& ConfigBuilder::Buff(int32_t id, Columns columns) {
  return Row("client_buff", "buffId", id, std::move(columns),
             Zeroed({"cost", "buffPos", "chance", "behaviorType", "destroyType", "interval", "buffSubType",
                     "canClear", "canSteal", "element", "immuneType", "isDepend", "growParam"},
                    {{"maxCount", 1}}));
}

ConfigBuilder& ConfigBuilder::Trigger(int32_t skillId, Columns columns) {
  return Row("client_skill_trigger", "skillId", skillId, std::move(columns),
             Zeroed({"triggerType", "triggerCondition", "triggerRate", "triggerValue"}));
}

ConfigBuilder& ConfigBuilder::Pet(int32_t id, Columns columns) {
  return Row("client_pet", "id", id, std::move(columns), {{"model", "pet"}, {"quality", 1}});
}

ConfigBuilder& ConfigBuilder::PetPosition(int32_t id, Columns columns) {
  return Row("client_pet_position", "id", id, std::move(columns),
             {{"hero", "footman"},
              {"pet", "pet"},
              {"position", "1,0,0"},
              {"rotation", "0,0,0"},
              {"scale", 1},
              {"speed", 5}});
}

ConfigBuilder& ConfigBuilder::CountryRole(int32_t id, Columns columns) {
  return Row("client_country_role", "id", id, std::move(columns),
             {{"modelName", "footman"},
              {"modelScale", 1},
              {"minAttackInterval", 1000},
              {"maxAttackInterval", 1000},
              {"normalSkill", 1},
              {"attackType", 0}});
}

ConfigBuilder& ConfigBuilder::Scene(int32_t id, const std::string& name, std::string map, Columns columns) {
  // The map is stored under the reduced key while the row keeps the name as given; Source brings
  // the two together.
  Text(KeyOf(name), std::move(map));
  return Row("client_scene_resource", "sceneID", id, std::move(columns),
             {{"sceneName", name}, {"sceneType", SceneType::BATTLE}, {"sceneInfoID", name}});
}

ConfigBuilder& ConfigBuilder::Effect(const std::string& effectPath, std::string lines) {
  return Text(KeyOf(effectPath + ".txt"), std::move(lines));
}

ConfigBuilder& ConfigBuilder::Text(const std::string& key, std::optional<std::string> text) {
  // The key is used as given, so it should already be in the form that KeyOf produces, or Source
  // will not find it. An entry without text is kept as a mark for Texts to remove that key.
  texts_[key] = std::move(text);
  return *this;
}

ConfigBuilder& ConfigBuilder::Row(const std::string& table, const char* keyColumn, int32_t id,
                                  Columns columns, Columns defaults) {
  defaults.emplace(keyColumn, id);
  // merge moves over only the columns that are missing, so the test's own values win. With baseHP
  // 5 given, a hero keeps 5 and still gets baseAttack 100. A std::nullopt cell also counts as
  // present and so holds back the default.
  columns.merge(defaults);
  tables_[table][id] = std::move(columns);
  return *this;
}

std::map<std::string, std::string> ConfigBuilder::Texts() const {
  ConfigBuilder fillers;
  fillers.Hero(kFiller).Monster(kFiller).Skill(kFiller).Buff(kFiller).Trigger(0).Pet(kFiller).CountryRole(
      kFiller);
  // These two replace defaults that could match real rows: the filler must not place a pet for
  // "footman" or pass for a battle scene.
  fillers.PetPosition(kFiller, {{"hero", "nobody"}}).Scene(kFiller, "", "", {{"sceneType", SceneType::NONE}});

  std::map<std::string, std::string> texts{
      {"filterword", ""},
      {"effect_duration", ""},
      {"client_random_name", "<root><item Name1='A' Name2='B' Name3='C'/></root>"}};
  // Walks the fillers' tables, not this builder's, so a new kind of table needs a filler above or
  // its rows are never written. A table with rows of its own gets no filler row.
  for (const auto& [name, filler] : fillers.tables_)
    texts[name] = Xml(tables_.contains(name) ? tables_.at(name) : filler);
  // Applied last, so a free text replaces even a whole generated table.
  for (const auto& [key, text] : texts_) {
    if (text) {
      texts[key] = *text;
    } else {
      texts.erase(key);
    }
  }
  return texts;
}

ConfigTexts ConfigBuilder::Source() const {
  // The texts are captured by value, so the reader outlives the builder and does not see rows
  // added later.
  return [texts = Texts()](const std::string& name) {
    const auto found = texts.find(KeyOf(name));
    return found == texts.end() ? std::nullopt : std::optional(found->second);
  };
}

std::shared_ptr<StaticDataModel> ConfigBuilder::Load() const {
  auto model = std::make_shared<StaticDataModel>();
  model->Load(Source());
  return model;
}

std::shared_ptr<StaticDataModel> ConfigBuilder::Install() const {
  if (!Common::facade) {
    Common::facade = AppFacade::Instance();
    RegisterModels(*Common::facade);
  }
  auto model = Common::facade->RetrieveModel<StaticDataModel>();
  model->Load(Source());
  return model;
}

int32_t ConfigBuilder::Kinds(std::initializer_list<SkillType> kinds) {
  int32_t bits = 0;
  // Each kind sets the bit of its own number: kinds numbered 0 and 3 give 1 + 8 = 9.
  for (const SkillType kind : kinds) bits |= 1 << static_cast<int32_t>(kind);
  return bits;
}

std::string ConfigBuilder::Group(const Points& points) {
  // Returns before front() is used below, which needs at least one point.
  if (points.empty()) return "";
  std::string poses;
  for (const Vec3& point : points) poses += (poses.empty() ? "" : "#") + Pose(point).SaveStr();
  const std::string camera =
      RtsCameraInfo{.follow = Pose(points.front()), .Distance = 20, .Tilt = 40}.GetSavRtsCameraInfoStr();
  // Two points give "A#B%C%C", where C is a camera that follows the first point.
  return poses + "%" + camera + "%" + camera;
}

std::string ConfigBuilder::Wave(const Points& attackers, const Points& defenders, const std::string& hideJump,
                                const Points& chargeIn) {
  // Five fields parted by "$", of which the third is always empty. With no jump and no charge, the
  // result is "A$D$$$".
  return fmt::format("{}${}$${}${}", Group(attackers), Group(defenders), hideJump, Group(chargeIn));
}

std::string ConfigBuilder::Map(const Points& births, const std::vector<std::string>& waves) {
  std::string joined;
  // Waves are joined by "@", with none before the first.
  for (const std::string& wave : waves) joined += (joined.empty() ? "" : "@") + wave;
  return "玩家出生点信息=" + Group(births) + "\n战斗几波配置=" + joined + "\n";
}
