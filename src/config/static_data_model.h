#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/config_texts.h"
#include "foundation/hub/facade.h"

class MapConf;
struct BuffBaseStaticVO;
struct CountryRoleVo;
struct HeroBaseStaticVO;
struct PetPositionStaticVO;
struct PetStaticVo;
struct RandomNameBaseStaticVO;
struct SceneBaseStaticVO;
struct SkillBaseStaticVO;
struct SkillTriggerStaticVO;

/// Read-only records by key. For look-ups only: it has no order.
template <class Key, class Record>
using ConfigTable = std::unordered_map<Key, std::shared_ptr<const Record>>;

/// The record under the key, or null.
template <class Key, class Record>
std::shared_ptr<const Record> FindRecord(const ConfigTable<Key, Record>& table,
                                         const std::type_identity_t<Key>& key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : found->second;
}

/// The client's static configuration. It is loaded once at start-up and only read afterwards.
class StaticDataModel : public Model,
                        public INoticeResponder,
                        public std::enable_shared_from_this<StaticDataModel> {
 public:
  static constexpr char NAME[] = "StaticDataModel";
  static constexpr char CFG_PATH_NAME[] = "cfg/config_files";

  ConfigTable<int32_t, HeroBaseStaticVO> roleInfoDic;
  ConfigTable<int32_t, HeroBaseStaticVO> monsterInfoDic;
  ConfigTable<int32_t, SkillBaseStaticVO> skillInfoDic;
  ConfigTable<int32_t, SkillTriggerStaticVO> skillTriggerDic;  ///< By skill id.
  ConfigTable<int32_t, BuffBaseStaticVO> buffInfoDic;
  ConfigTable<int32_t, SceneBaseStaticVO> sceneConfDic;
  ConfigTable<std::string, MapConf> mapConfDic;  ///< By a scene's `sceneInfoID`.
  ConfigTable<int32_t, PetStaticVo> petDic;
  ConfigTable<std::string, PetPositionStaticVO>
      petPosDic;  ///< By the hero's and the pet's model names, joined.
  std::vector<std::shared_ptr<const CountryRoleVo>> countryRoleDic;
  std::unordered_map<std::string, float> effect_duration_Dics;           ///< Seconds by effect path.
  std::shared_ptr<const RandomNameBaseStaticVO> randomNameBaseStaticVO;  ///< Never null.
  std::vector<std::string> FilterWord_List;

  StaticDataModel();

  /// Loads the configuration bundle, and then goes on with StartParseDatasFromXml.
  void ParseDatasFromXml();
  /// Reads the bundle's texts, sends "xml_load_succ" and unloads the bundle. A load error fails the
  /// application with its message instead.
  void StartParseDatasFromXml();
  /// Reads the twelve texts in their fixed order, with the maps and effect texts that they name. Throws
  /// ConfigError at the first fault and keeps what was read before it.
  void Load(const ConfigTexts& texts);
  /// The names of the twelve texts, in their order.
  static std::vector<std::string> TextNames();
  /// What start-up fails with, before the ConfigError's message.
  static constexpr char kLoadFailure[] = "cannot load the configuration";

  // Each gives null for a missing row, and all but GetPetVo log an error then.
  std::shared_ptr<const HeroBaseStaticVO> GetHeroVo(int32_t heroId) const;
  std::shared_ptr<const HeroBaseStaticVO> GetMonsterVo(int32_t monsterId) const;
  std::shared_ptr<const PetStaticVo> GetPetVo(int32_t id) const;
  std::shared_ptr<const PetPositionStaticVO> GetPetPosVo(const std::string& hero,
                                                         const std::string& pet) const;

  NoticeList NotificationList() const override { return Notices({}); }
  void NotifyHandler(Notification&) override {}
};
