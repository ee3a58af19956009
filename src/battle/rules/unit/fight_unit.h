#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/states/role_state.h"
#include "battle/rules/unit/base_unit.h"
#include "battle/rules/unit/fight_unit_info.h"
#include "battle/rules/unit/unit_list.h"
#include "foundation/super_dictionary.h"

class RoleStateManager;
class SkillContext;
class SkillContextNoMaster;
class SkillTriggerCondition;
struct SkillBaseStaticVO;

/// One fighter: a hero, monster, boss, summon or tower. It sits on a clone of the unit shell and lives
/// through InitUnit, DeleteUnit (death) and DestroyUnit (removal); the shell stays for a revival.
class FightUnit final : public BaseUnit {
 public:
  // Life.

  void OnCreated() override;
  /// Also rebuilds a unit that is already on the field. The side has attached the model by now.
  bool InitUnit(std::shared_ptr<FightUnitInfo> info) override;
  /// Takes the side's time. Buffs and cooldowns run on it unchanged, the rest on the unit's own time.
  void OnUpdate(float deltaTime) override;
  /// Plays the death out.
  void OnFixedUpdate(float deltaTime) override;
  /// Starts the death. `killer` may be empty.
  void DeleteUnit(Handle<Node> killer);
  /// Removes everything but the shell, which is deactivated.
  void DestroyUnit();
  /// Puts a revived unit on its place in the current battle node.
  void ReviveCall();
  /// Tells the scripts that a hero died or came back.
  void UpdatePetSkillState(bool isDead);
  void KillPet();
  bool IsTowerUnit() const;
  /// Whether projectiles and areas can hit the unit.
  bool TriggleAble() const;

  // Speeds.

  void UpdateEffectSpeed() override;
  void UpdateAgentSpeed() override;
  /// Stops or restarts the unit's own time.
  void PauseUnit(bool pause);
  bool IsPaused() const { return isPaused_; }
  float UnitSpeed() const { return isPaused_ ? 0.f : 1.f; }
  /// The walking speed before the game-speed rate; 0 takes the speed of the record's pose.
  void SetNavAgentDefaultSpeed(float agentSpeed);
  float NavAgentDefaultSpeet() const { return navAgentDefaultSpeed_; }
  /// Gives the animation the plain game-speed rate.
  void ResetSpeet();
  /// Seconds between attacks, with the speed attribute applied.
  float AttackInterval() const;
  float BaseSpeed() const;
  float NavAgentSpeed() const;
  /// A clip that is longer than the attack interval follows the speed attribute.
  float AnimatorSpeed(UnitStateEnum state) const;

  // Role states. Every request is dropped while isLockState is set.

  /// NONE before InitUnit.
  RoleStateType roleState() const;
  void ChangeState(RoleStateType state, const RoleStateData& data = {});
  /// This and the requests below are also dropped for a dead unit.
  void ChangeIdleState();
  /// Takes a ChaseOrder or a WalkOrder. A tower, dead or alive, stands idle instead.
  void ChangeMoveState(const RoleStateData& data);
  /// Raises START_ONLY, also when the lock refuses the change.
  void ChangeFightState();
  void ChangeLostState(const ControlEffect& effect);
  void ChangeHTState(const MergeOrder& order);
  void ChangeHideJump(const JumpOrder& order);
  /// Ends one control effect; after the last one the unit fights again.
  void RemoveLostState(const std::string& guid);
  /// Releases the partner of a merge that this unit cannot finish.
  void CheckTargetAction();
  /// The agent that a move has been waiting for is on.
  void AgentReady();
  /// The jump out of hiding has reached its landing point.
  void JumpEnd();

  // Skills and triggers.

  /// The first active skill when it may be cast, else the next normal attack; null without either.
  std::shared_ptr<SkillContext> ChooseCastSkill();
  std::shared_ptr<SkillContext> GetNormalAttackSkill();
  void ResetNormalSkillIndex() { normalSkillIndex_ = 0; }
  /// The newest replacement stands in for all normal attacks. It has the first normal skill's level, or 1.
  void AddReplaceNormalSkills(const std::string& buffGuid, int32_t skillId);
  void RemoveReplaceNormalSkills(const std::string& buffGuid);
  std::shared_ptr<SkillContext> CreateSkillContext(const SkillBaseStaticVO& skillVo, int32_t skillLevel);
  /// Null for an id without a row.
  std::shared_ptr<SkillContext> CreateSkillContext(int32_t skillId, int32_t skillLevel);
  /// Reports and starts a cast. `target` and `playOver` may be empty.
  void PlayEffect(std::shared_ptr<SkillContext> skill, Handle<FightUnit> target, Action playOver);
  /// Breaks off the newest cast of a fighting unit.
  void BreakCurrentAction(bool exeCall);
  /// Delays the first active skill; see BaseSkillContext::DelayCD.
  void BreakSkillCD(float seconds);
  void ReducePetSkillCD(float seconds);
  bool CheckHaveBuff(BuffSubType buffSubType) const;
  /// Hands one event to the unit's passive triggers and then to its halos. They may cast at once.
  void UpdateTriggleSkillConditon(SkillTriggleType type, int32_t condition, int32_t value);
  /// Offers a unit that entered the field to this unit's halos.
  void AddUnitToHolaSkill(FightUnit& target);
  void RemoveUnitFromHolaSkill(FightUnit& target);
  /// Takes back all that this unit's halos gave, and all that other halos gave to it.
  void RebackHolaSkillBuff();

  void SetTauntTarget(Handle<FightUnit> tauntTarget) { tauntTarget_ = tauntTarget; }
  /// The taunting unit while it lives.
  Handle<FightUnit> GetTauntTarget();
  void ClearTauntTarget() { tauntTarget_ = {}; }

  // Place and looks.

  /// Turns the obstacle off now and the agent on a moment later, in battle time, and then calls back.
  /// Neither happens when the obstacle has come back by then. A later request replaces the callback.
  void EnableAgent(Action callBack);
  /// Stops the agent. During the fight the standing unit then blocks the paths of the others.
  void EnableObstacle();
  void DisableNavAgentAll();
  /// Puts the node at the record's pose.
  void RecoverPosInfo();
  /// Takes the pose of `place`, moved onto walkable ground.
  void FixPosInfo(const Node& place);
  void ChangeUnitParent(Handle<Node> parent);
  /// With `conver` the rate replaces the model's scale; without, it is added.
  void UpdateModelScale(float rate, bool conver);
  float RealModelRadius() const;
  float MaxAttackDistance(const FightUnit& target) const;
  float DistanceTo(const FightUnit& other) const;
  /// Shows or hides the selection ring of a friend (HELP) or a foe.
  void SelectEffect(BehaviorType behaviorType, bool selected);
  void SetShadowLayerMask(bool isCreate, bool isShow);
  /// Shows or hides the model, the head bar and the shadow.
  void ShowHide(bool isShow);
  void ShowHideUnit(int layer);
  /// Plays the state from its start; nothing when the model has no such clip.
  void PlayAnimator(UnitStateEnum animatorState);
  /// Tells a walk state that this unit has arrived.
  void MOVE_STATE_ROLE_COMPLETE();

  /// Seconds; the side fills it from the model's clips.
  std::map<UnitStateEnum, float> animatorClipLenth;
  std::vector<std::shared_ptr<SkillContext>> normarlSkills;
  /// The active skills, rotated as they are cast. Only the first one cools down.
  std::vector<std::shared_ptr<SkillContext>> autoSkills;
  std::shared_ptr<SkillContextNoMaster> petSkill;
  bool isDestroy = false;    ///< The death has played out.
  bool isLockState = false;  ///< During a merge or a model load, and on a unit that arrived dead.

 private:
  using Conditions = std::vector<std::shared_ptr<SkillTriggerCondition>>;

  void ChangeStateIfAlive(RoleStateType state, const RoleStateData& data = {});
  void ClearUnit();
  void ClearSkills();
  void LearnSkill(const Skill& skill);
  void LearnPetSkill();
  void ClacSkillCD(float deltaTime);
  void UpdateBossSkill(const SkillContext& skill, float slider);
  void UpdatePetSkill(float reduceCd);

  Conditions triggleSkills_;
  Conditions haloSkills_;
  SuperDictionary<std::string, std::shared_ptr<SkillContext>> replaceNormalSkills_;
  std::shared_ptr<RoleStateManager> stateManager_;
  Action agentCallBack_;
  Handle<FightUnit> tauntTarget_;
  Handle<Node> friendRing_;
  Handle<Node> foeRing_;
  size_t normalSkillIndex_ = 0;
  float navAgentDefaultSpeed_ = 0;
  float modelScale_ = 1;
  bool initOk_ = false;
  bool isPaused_ = false;
};
