#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/presentation/country/country_tower.h"
#include "bridge/script/lua_types.h"
#include "config/battle_enums.h"
#include "config/static_data_model.h"
#include "foundation/hub/notice_responder.h"
#include "foundation/scene_singleton.h"

namespace platform {
class Camera;
}

class CountryUnit;
struct NodePointInfo;

/// The one manager of the country city scene: a row of attackers assaults a tower, and a row of defenders
/// strikes back. It is a show, in which no HP is counted. See docs/scripting/country.md.
class CountryManager final : public SceneSingleton<CountryManager>, public INoticeResponder {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override;
  void OnLateStep() override;
  void OnDestroyed() override;
  NoticeList NotificationList() const override;
  void NotifyHandler(Notification& note) override;

  /// Builds the view from the country fight data, in place of an earlier one. A malformed table, or one whose
  /// scene, map or roles are missing, is logged and changes nothing.
  void InitFightData(const LuaTable& table);
  void StartBattle(const LuaTable& table) { InitFightData(table); }
  /// Logs a miss and answers null.
  const SkillBaseStaticVO* GetSkillVo(int32_t skillId) const;

  Handle<platform::Camera> mainCamera;  ///< Authored; its node carries the RtsCamera.
  std::shared_ptr<StaticDataModel> mStaticDataModel;
  Handle<Node> atkParent, defParent, topBarArea;
  std::vector<Handle<CountryUnit>> atkList, defList;
  Handle<CountryUnit> playUnit;  ///< May be empty.
  std::optional<CountryTower> tower;
  PosInfo towerFront;        ///< What the attackers strike.
  float TowerEffectCD = 30;  ///< Seconds between two blasts of the tower.

 private:
  struct FightData;

  /// Null, and logged, when the scene has no map with a battle node.
  std::shared_ptr<const MapConf> FindMapConf(int32_t sceneId) const;
  void BuildView(const FightData& data, const MapConf& map);
  void RemoveView();
  void CreateSide(GroupType side, const std::vector<std::string>& names, const MapConf& map);
  CountryUnit& CreateCountryUnit(GroupType side, const std::string& roleName, size_t index,
                                 const PosInfo& spawn);
  void TakePlayerSide(const std::vector<Handle<CountryUnit>>& units, const std::optional<NodePointInfo>& view,
                      int32_t baseDamage);

  double curTime_ = 0;  ///< Of the tower's last blast.
};
