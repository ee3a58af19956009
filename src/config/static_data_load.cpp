/*
 * Fills a StaticDataModel from twelve named texts, taken in the order of one table that pairs a
 * text's name with a Loader method. Most methods parse the text as XML, turn its rows into records
 * and store them in the model, where a keyed table refuses a repeated key. Scene rows pull in
 * further map texts, and the skill parser is handed the text source as well. Nested ReadingAt
 * calls tie a fault to its text, row and column. Records go straight into the model, so a load
 * that fails leaves it partly filled.
 */
#include "config/map/map_conf.h"
#include "config/records/buff_base_static_vo.h"
#include "config/records/hero_base_static_vo.h"
#include "config/records/skill_base_static_vo.h"
#include "config/records/skill_trigger_static_vo.h"
#include "config/records/table_row.h"
#include "config/records/world_records.h"
#include "config/static_data_model.h"
#include "config/text_fields.h"
#include "foundation/debugger.h"
#include "foundation/oper_utils.h"
#include "platform/text/utf8.h"
#include "platform/text/xml_node.h"

namespace {

/// A parsed XML table: the "item" elements of the first "root" element.
class XmlTable {
 public:
  explicit XmlTable(std::string_view text) {
    try {
      document_ = platform::XmlNode::Parse(text);
    } catch (const platform::XmlError& error) {
      // Parser errors change type here, so that a broken XML text ends the load as a ConfigError
      // like other faults.
      throw ConfigError(error.what());
    }
    items_ = document_.GetNodeList("root>0>item");
    // A table without rows counts as a fault too; the load never goes on with an empty one.
    if (items_.empty()) throw ConfigError("there is no \"root\" element with \"item\" elements in it");
  }

  std::vector<TableRow> Rows() const { return {items_.begin(), items_.end()}; }

  void ForEachRow(const std::function<void(const TableRow&)>& read) const {
    for (size_t i = 0; i < items_.size(); ++i) {
      // Messages count rows from 1: the item at index 0 is "row 1", followed by its line in the
      // text.
      ReadingAt(fmt::format("row {} (line {})", i + 1, items_[i].Line()), [&] { read(TableRow(items_[i])); });
    }
  }

 private:
  platform::XmlNode document_;
  // A span owns nothing, so it is usable only as long as the nodes that document_ holds.
  std::span<const platform::XmlNode> items_;
};

// The record's type is kept out of template deduction, so a pointer to a non-const record converts
// to the table's const one. Key and Record come from the table.
template <class Key, class Record>
void AddUnique(ConfigTable<Key, Record>& table, const Key& key, std::string_view columns,
               std::type_identity_t<std::shared_ptr<const Record>> record) {
  // emplace leaves an existing entry alone, so the earlier row is still in the table when this
  // throws.
  if (!table.emplace(key, std::move(record)).second) {
    throw ConfigError(fmt::format("column {}: \"{}\" is already the key of an earlier row", columns, key));
  }
}

/// A table whose rows stand alone and are keyed by one integer column.
template <class Record>
void ReadTable(std::string_view text, ConfigTable<int32_t, Record>& table, std::string_view keyColumn) {
  XmlTable(text).ForEachRow([&](const TableRow& row) {
    const auto vo = std::make_shared<const Record>(Record::ParseFromXml(row));
    // The key is read from the row by column name, so this template need not know which field of
    // Record holds it.
    AddUnique(table, row.Int(keyColumn), Quoted(keyColumn), vo);
  });
}

/// One load.
class Loader {
 public:
  /// An operation for each of the twelve texts, in their order.
  struct Step {
    const char* name;
    void (Loader::*load)(std::string_view text);
  };
  // As a static member it may name the private load methods in its initializer.
  static const Step kTexts[12];

  // The lambda keeps a reference to the source, which therefore has to outlive the loader.
  Loader(StaticDataModel& model, const ConfigTexts& source)
      : model_(model), texts_([&source](const std::string& name) {
          // Editors put a byte-order mark in front, where it would spoil the first key.
          auto text = source(name);
          // A missing text passes through as empty. Required turns that into an error, while a
          // parser that is given texts_ sees the absence itself.
          if (text) text = std::string(platform::Utf8::WithoutBom(*text));
          return text;
        }) {}

  void Run() {
    // The string from Required lives until the load method returns. The method may use views into
    // it, but must not store them in the model.
    for (const auto& text : kTexts) ReadingAt(text.name, [&] { (this->*text.load)(Required(text.name)); });
  }

 private:
  std::string Required(const std::string& name) const {
    if (auto text = texts_(name)) return *std::move(text);
    throw ConfigError("the configuration has no such text");
  }

  void LoadCountryRoleConf(std::string_view text) {
    XmlTable(text).ForEachRow([this](const TableRow& row) {
      // There is no key here: the rows keep the order of the text, and repeated ones are all kept.
      model_.countryRoleDic.push_back(std::make_shared<CountryRoleVo>(CountryRoleVo::ParseFromXml(row)));
    });
  }

  void LoadSceneConf(std::string_view text) {
    XmlTable(text).ForEachRow([this](const TableRow& row) {
      const auto scene = std::make_shared<SceneBaseStaticVO>(SceneBaseStaticVO::ParseFromXml(row));
      // The scene is stored before its map is read, so a faulty map leaves the scene in the table
      // without one.
      AddUnique(model_.sceneConfDic, scene->sceneID, Quoted("sceneID"), scene);
      // For a scene of type NONE the sceneInfoID is not looked up. Other scenes need one of their
      // own, because LoadMap refuses a name that is already loaded.
      if (scene->sceneType != SceneType::NONE) LoadMap(scene->sceneInfoID);
    });
  }

  void LoadMap(const std::string& name) {
    const auto map = ReadingAt("column \"sceneInfoID\": map " + Quoted(name), [&] {
      const std::string text = Required(name);
      Debugger::LogWarning("vo.sceneInfoID==" + name);
      return std::make_shared<MapConf>(text, name);
    });
    // Stands outside ReadingAt because the message of AddUnique names the column itself.
    AddUnique(model_.mapConfDic, name, Quoted("sceneInfoID"), map);
  }

  // Roles and monsters share a record type but not a table, so the same id may occur in both.
  void ParesRolesInfo(std::string_view text) { ReadTable(text, model_.roleInfoDic, "id"); }
  void ParesMonstersInfo(std::string_view text) { ReadTable(text, model_.monsterInfoDic, "id"); }
  void ParseBuffsDicXml(std::string_view text) { ReadTable(text, model_.buffInfoDic, "buffId"); }
  void ParesSkillTriggleInfo(std::string_view text) { ReadTable(text, model_.skillTriggerDic, "skillId"); }
  void ParsePetXml(std::string_view text) { ReadTable(text, model_.petDic, "id"); }

  void ParesSkillsInfo(std::string_view text) {
    // These pointers lead to the same objects that the table holds as const. They let the second
    // pass fill in subskills after the records were stored.
    std::vector<std::shared_ptr<SkillBaseStaticVO>> skills;
    XmlTable(text).ForEachRow([&](const TableRow& row) {
      skills.push_back(std::make_shared<SkillBaseStaticVO>(SkillBaseStaticVO::ParseFromXml(row, texts_)));
      AddUnique(model_.skillInfoDic, skills.back()->skillId, Quoted("skillId"), skills.back());
    });
    // A combo skill may name rows that come after it.
    for (const auto& skill : skills) {
      // An id without a row adds a null, so whoever walks subskills has to expect one.
      for (const int32_t id : skill->subskillIds)
        skill->subskills.push_back(FindRecord(model_.skillInfoDic, id));
    }
  }

  void LoadFilterWord(std::string_view text) { model_.FilterWord_List = OperTxtUtils::getTxtListByStr(text); }

  void ParseRandomNameXml(std::string_view text) {
    // All rows make up one record. It is assigned only after parsing succeeds, so a fault leaves
    // the previous record in place and the pointer is never null.
    model_.randomNameBaseStaticVO =
        std::make_shared<RandomNameBaseStaticVO>(RandomNameBaseStaticVO::ParseFromXml(XmlTable(text).Rows()));
  }

  void ParsePet_PositionXml(std::string_view text) {
    XmlTable(text).ForEachRow([this](const TableRow& row) {
      const auto vo = std::make_shared<PetPositionStaticVO>(PetPositionStaticVO::ParseFromXml(row));
      // The names are joined without a separator, "ab" and "c" giving "abc". GetPetPosVo has to
      // build its key in the same way.
      AddUnique(model_.petPosDic, vo->hero + vo->pet, "\"hero\" joined with \"pet\"", vo);
    });
  }

  void LoadEffectDuration(std::string_view text) {
    ReadKeyValueLines(text, [this](std::string_view path, std::string_view seconds) {
      // The number is read before the key is tried, so a line with both faults is reported for its
      // number.
      if (!model_.effect_duration_Dics.emplace(path, ReadFloat(seconds)).second) {
        throw ConfigError("an earlier line has the same key");
      }
    });
  }

  StaticDataModel& model_;
  const ConfigTexts texts_;
};

// This is also the order of TextNames. As a load stops at the first fault, it decides which tables
// are filled by then. The size is written at the declaration too: change both with the list, since
// missing entries would have null names.
const Loader::Step Loader::kTexts[12] = {
    {"client_country_role", &Loader::LoadCountryRoleConf},
    {"client_scene_resource", &Loader::LoadSceneConf},
    {"client_role", &Loader::ParesRolesInfo},
    {"client_monster", &Loader::ParesMonstersInfo},
    {"client_skill", &Loader::ParesSkillsInfo},
    {"client_buff", &Loader::ParseBuffsDicXml},
    {"client_skill_trigger", &Loader::ParesSkillTriggleInfo},
    {"filterword", &Loader::LoadFilterWord},
    {"client_random_name", &Loader::ParseRandomNameXml},
    {"client_pet_position", &Loader::ParsePet_PositionXml},
    {"client_pet", &Loader::ParsePetXml},
    {"effect_duration", &Loader::LoadEffectDuration},
};

}  // namespace

std::vector<std::string> StaticDataModel::TextNames() {
  std::vector<std::string> names;
  for (const Loader::Step& text : Loader::kTexts) names.emplace_back(text.name);
  return names;
}

// Nothing is cleared first, so the model should be fresh. Loading the same texts again would
// append the country roles a second time and then fail at the first scene, whose key is taken.
void StaticDataModel::Load(const ConfigTexts& texts) { Loader(*this, texts).Run(); }
