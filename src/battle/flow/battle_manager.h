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

namespace Battle {
class TimerManager;
}

class BattleGroup;
class CoinExpCreater;
class Fog;
class MapConf;
class RtsCamera;
class StaticDataModel;
struct FightTable;
struct SceneBaseStaticVO;
struct SkillBaseStaticVO;
struct SkillTriggerStaticVO;

/// Receives a unit once it has joined its side.
using UnitCallBack = std::function<void(FightUnit&)>;
using UnitInfoList = std::vector<std::shared_ptr<FightUnitInfo>>;

/// The one manager of a battle scene. It takes the scripts' notes, owns the two sides, pushes battle time
/// down, and is where battle code finds table rows, units and points of the map.
class BattleManager final : public SceneSingleton<BattleManager>, public INoticeResponder {
 public:
  static constexpr size_t kHeroSlots = 5;

  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override;
  /// Takes one fight-start note from the queue.
  void OnLateStep() override;
  void OnDestroyed() override;
  NoticeList NotificationList() const override;
  void NotifyHandler(Notification& note) override;

  // The course of the battle.

  void StartBattle(const std::string& ctrlModule);
  /// Reads the fight table and enters the first game state. A malformed table is logged and starts nothing.
  void StartFSM(const LuaTable& fightTable);
  /// A side is wiped out. While paused, or outside the fight, that is kept for the next resume.
  void RoundOver(GroupType loser);
  /// Ends the battle, once.
  void BattleTimeOver(GroupType loser);
  bool IsFirtRound() const { return NatureNode == 0; }
  /// Refreshes the team of a running idle battle. A malformed table is logged and changes nothing.
  void UpdateHookFightData(const LuaTable& table);
  void UseDefenceItem(const LuaTable& table);

  // Time.

  /// Neither asks whether the battle is paused already.
  void PauseGame();
  void ResumeGame();
  /// With `updateGame` the units follow at once.
  void UpdateGameSpeed(float speed, bool updateGame);
  /// The camera's walking speed before the game-speed rate.
  void UpdateDefaultFollowAgentSpeed(float speed);
  /// Battle seconds per frame second; 0 while paused.
  float mGameSpeedRate() const { return IsPause ? 0 : mGameSpeedRateNoPause(); }
  float mGameSpeedRateNoPause() const {
    return (GameSpeed - Common::baseFightSpeed) / Common::baseFightSpeed + 1;
  }

  /// Countdowns in frame time; see Battle::TimerManager.
  void AddTimerEvent(const std::string& name, int32_t duration, std::function<void(int32_t)> repeatCall,
                     Action overCall);
  void RemoveTimerEvent(const std::string& name);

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

  /// Null until a spawn state has made the side.
  BattleGroup* FindGroup(GroupType side) const;
  BattleGroup& GetOrAddGroup(GroupType side);
  /// Throws before the side exists.
  BattleGroup& GetGroup(GroupType side) const;
  /// Null, and logged, for a value that is no side.
  BattleGroup* GetOppsseGroup(GroupType side) const;
  /// The rosters' own lists, in joining order: the side's for HELP, the other side's for HARM, else empty.
  const UnitList& GetGroupFootmans(BehaviorType behavior, GroupType side) const;
  const UnitList& GetGroupDeadUnits(BehaviorType behavior, GroupType side) const;
  /// Room for any list of the battle's units: as many as the fight table names on both sides and in all
  /// battle nodes, or as the rosters hold now, living and dead, where that is more. Only units summoned
  /// later can outgrow it.
  size_t UnitRoom() const;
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
  /// Gives the walking agents their avoidance priorities, from 50 up.
  void AddMoveingAgent(Handle<platform::NavAgent> agent);
  /// Nothing for an agent that is not listed, or for none.
  void RemoveMoveingAgent(Handle<platform::NavAgent> agent);
  /// Nothing without a coin spawner.
  void CreateCoin(Vec3 position);

  // Points of the map. One that the map lacks is logged, and the scene's centre stands in for it.

  /// The map's node for `BattleNode`. Battle nodes beyond the map's are fought on its last one.
  int32_t MapNode() const;
  /// Where that side fights in the current battle node.
  PosInfo BattlePoint(GroupType side, int32_t mapIndex) const;
  /// A random index for a summoned unit; one draw.
  int32_t GetEmptyMapIndex(GroupType side, FightUnitJob unitJob) const;
  PosInfo GetPosInfoFromMapIndex(GroupType side, int32_t mapIndex) const;
  PosInfo GetCameraEffectPosInfo() const;
  PosInfo GetTMSkillAutoCastPos(GroupType side) const;
  PosInfo GetTMSkillAutoCastPosDanti(GroupType side) const;
  PosInfo GetLastDeadUnitPosInfo(GroupType side) const;
  PosInfo GetSkillLastDeadUnitPosInfo(GroupType casterSide, BehaviorType behavior) const;
  Handle<Node> UnitParent(GroupType side) const;
  Handle<Node> mTopBarArea() const { return topBarArea; }
  Handle<Node> mDeathParent() const { return deathParent; }
  Handle<Node> GetSceneCenter() const { return followTarget; }
  PosInfo SceneCenterPose() const { return PosInfo(followTarget->Position()); }

  std::shared_ptr<StaticDataModel> mStaticDataModel;
  /// The records of the fight table: the attackers, and the defenders of every battle node.
  SuperDictionary<GroupType, UnitInfoList> unitInfos;
  std::map<GroupType, std::shared_ptr<BattleGroup>> battleGroups;
  std::array<Handle<FightUnit>, kHeroSlots> heroUnits;  ///< By job - 1.

  std::string LuaCtrlModule;
  int32_t SceneId = 0;
  FightTriggerType TriggerType{};
  bool IsHook = false;        ///< An idle battle.
  float IdleMinInterval = 0;  ///< Seconds between two batches of coins.
  bool isAuto = false;
  bool isPvp = false;
  bool hookLoseFocus = false;     ///< The idle battle is hidden behind the menus.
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

  Handle<platform::Camera> mainCamera;      ///< Authored.
  Handle<CoinExpCreater> coin_exp_Creater;  ///< Authored, in an idle scene.
  Handle<RtsCamera> rtsCamera;
  /// The walk states move the camera with this agent.
  Handle<platform::NavAgent> followAgent;
  /// What the camera follows: a child of the agent's node, which shakes are free to move.
  Handle<Node> followTarget;
  /// `topBarArea` lies in the interface, and is empty when there is none.
  Handle<Node> atkParent, defParent, deathParent, topBarArea, petParent;

 private:
  void TakeOverCamera();
  void addBattleParent();
  void CreateTarget();
  /// Both throw when the content lacks something that the battle needs, and then have changed nothing.
  void InitFightData(FightTable fight);
  void InitMapConf(int32_t sceneId);
  void OnCollectUpdate(float deltaTime);
  void OnStatusNote(const Notification& note);
  void SetBattleState();
  void OnHookIdleBoxShow(bool show);
  void DoShakePause(bool pause);
  void CheckRoundOverWhenPause();
  void SendAttackerHpInfo() const;
  void SortAgents(Handle<platform::NavAgent> agent);

  std::vector<Handle<platform::NavAgent>> moveingAgents_;
  Handle<Battle::TimerManager> timerManger_;
  Handle<Fog> fog_;
  float DefaultFollowAgentSpeed_ = 5;
  GroupType LoseGroupTyleWhenPause_ = GroupType::NONE;
};
