#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/unit/fight_unit_info.h"
#include "battle/rules/unit/unit_list.h"
#include "bridge/script/lua_types.h"
#include "foundation/common.h"
#include "foundation/hub/notice_responder.h"
#include "foundation/scene_singleton.h"

namespace platform {
class Camera;
class NavAgent;
}  // namespace platform

class BattleGroup;
class MapConf;
class RtsCamera;
class StaticDataModel;
struct SceneBaseStaticVO;
struct SkillBaseStaticVO;
struct SkillTriggerStaticVO;

/// Receives a unit once it has joined its side.
using UnitCallBack = std::function<void(FightUnit&)>;

/// The one manager of a battle scene. It takes the scripts' notes, owns the two sides, pushes battle time
/// down, and is where battle code finds table rows, units and points of the map.
class BattleManager final : public SceneSingleton<BattleManager>, public INoticeResponder {
 public:
  static constexpr size_t kHeroSlots = 5;

  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override;
  void OnLateStep() override;
  void OnDestroyed() override;
  NoticeList NotificationList() const override;
  void NotifyHandler(Notification& note) override;

  // The course of the battle.

  void StartBattle(const std::string& ctrlModule);
  /// Reads the fight table and enters the first game state. A malformed table is logged and starts nothing.
  void StartFSM(const LuaTable& fightTable);
  void RoundOver(GroupType loser);
  void BattleTimeOver(GroupType loser);
  bool IsFirtRound() const { return NatureNode == 0; }

  void PauseGame();
  void ResumeGame();
  void UpdateGameSpeed(float speed, bool updateGame);
  /// Battle seconds per frame second; 0 while paused.
  float mGameSpeedRate() const { return IsPause ? 0 : mGameSpeedRateNoPause(); }
  float mGameSpeedRateNoPause() const {
    return (GameSpeed - Common::baseFightSpeed) / Common::baseFightSpeed + 1;
  }

  /// Calls that function of the control module with up to three values. A script error is reported and
  /// goes no further, so the rules never stop half-way through a hit. Allocates nothing.
  void CallLuaMethodFullName(std::string_view func, lua::Argument first = {}, lua::Argument second = {},
                             lua::Argument third = {}) const;

  // Table rows. Each look-up logs a miss and answers null. A row lives at least as long as the manager.

  const HeroBaseStaticVO* GetHeroVo(int32_t heroId) const;
  const HeroBaseStaticVO* GetMonsterVo(int32_t monsterId) const;
  const SkillBaseStaticVO* GetSkillVo(int32_t skillId) const;
  const BuffBaseStaticVO* GetBuffVo(int32_t buffId) const;
  /// A halo without a row of its own gets the row of skill 0, with no message.
  const SkillTriggerStaticVO* GetSkillTriggleVo(int32_t skillId, bool isHola) const;
  /// Seconds: the table's time for the path, else the node's own, else the default.
  float GetEffectDuration(Handle<Node> effect, const std::string& effectPath, float defaultSeconds) const;
  static std::string CommonGuid();

  // Sides and units.

  /// Throws before the side exists.
  BattleGroup& GetGroup(GroupType side) const;
  /// Null, and logged, for a value that is no side.
  BattleGroup* GetOppsseGroup(GroupType side) const;
  /// The rosters' own lists, in joining order: the side's for HELP, the other side's for HARM, else empty.
  const UnitList& GetGroupFootmans(BehaviorType behavior, GroupType side) const;
  const UnitList& GetGroupDeadUnits(BehaviorType behavior, GroupType side) const;
  /// The tag of the units at which that behaviour of the side aims.
  static std::string GetUnitTag(BehaviorType behavior, GroupType side);
  /// Adds a unit to its side. Once it is ready it goes to `callBack`, if any, and then to all halos.
  void AddFootman(std::shared_ptr<FightUnitInfo> info, bool hide, SpawnType addType, UnitCallBack callBack);
  /// Retires a unit without a death.
  void RemoveFootman(FightUnit& unit);
  void UpdateOthersTriggleDeath(const FightUnit& dead);
  void AddUnitToOtherHolaSkill(FightUnit& unit);
  void RemoveUnitFromOtherHolaSkill(FightUnit& unit);
  bool CheckWorldBoss(const FightUnit& unit) const;
  void SaveHeroFightUnit(int32_t slot, FightUnit& unit);
  void PlayPetSkillAnim(int32_t slot);
  void AddMoveingAgent(Handle<platform::NavAgent> agent);
  /// Nothing for an agent that is not listed, or for none.
  void RemoveMoveingAgent(Handle<platform::NavAgent> agent);
  /// Nothing without a coin spawner.
  void CreateCoin(Vec3 position);

  // Points of the map.

  /// A random index for a summoned unit; one draw.
  int32_t GetEmptyMapIndex(GroupType side, FightUnitJob unitJob) const;
  PosInfo GetCameraEffectPosInfo() const;
  PosInfo GetTMSkillAutoCastPos(GroupType side) const;
  PosInfo GetTMSkillAutoCastPosDanti(GroupType side) const;
  PosInfo GetLastDeadUnitPosInfo(GroupType side) const;
  PosInfo GetSkillLastDeadUnitPosInfo(GroupType casterSide, BehaviorType behavior) const;
  Handle<Node> UnitParent(GroupType side) const;

  std::shared_ptr<StaticDataModel> mStaticDataModel;
  SuperDictionary<GroupType, std::vector<std::shared_ptr<FightUnitInfo>>> unitInfos;
  std::map<GroupType, std::shared_ptr<BattleGroup>> battleGroups;
  std::array<Handle<FightUnit>, kHeroSlots> heroUnits;  ///< By job - 1.

  std::string LuaCtrlModule;
  int32_t SceneId = 0;
  FightTriggerType TriggerType{};
  bool IsHook = false;  ///< An idle battle.
  bool isAuto = false;
  bool isPvp = false;
  bool hookCameraEnable = false;  ///< The fixed step, and so every death, runs only while it is set.
  std::shared_ptr<const SceneBaseStaticVO> sceneBaseVo;
  std::shared_ptr<const MapConf> mapConf;

  float GameSpeed = Common::baseFightSpeed;
  bool IsPause = false;
  int32_t BattleNode = 0;
  int32_t MaxBattleNode = 0;
  int32_t NatureNode = 0;  ///< How many rounds are over.
  /// Advances with battle time.
  Handle<DelayToInvoke> delayTo;

  Handle<platform::Camera> mainCamera;  ///< Authored.
  Handle<RtsCamera> rtsCamera;
  Handle<Node> followTarget;
  Handle<Node> atkParent, defParent, deathParent, topBarArea, petParent;
};
