/*
 * Ties together a battle unit's record, skills, effect players, navigation and state machine, and
 * hands each step of time on to them. InitUnit builds the unit and gives it a fresh state machine;
 * after that, ChangeState carries the requests for a new state. DeleteUnit starts the death and
 * leaves the model in place, while DestroyUnit clears the unit and discards its bar, model and
 * pet. AgentReady, JumpEnd and similar calls reach a state only while it is the current one.
 */
#include "battle/rules/unit/fight_unit.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/state_manager.h"
#include "battle/presentation/commander/pet_effect_play.h"
#include "battle/presentation/head_bar/top_bar_manager.h"
#include "battle/presentation/models/pet_unit.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/presentation/timelines/effect_play.h"
#include "battle/rules/battle_math.h"
#include "battle/rules/states/role_state_hide_jump.h"
#include "battle/rules/states/role_state_ht.h"
#include "battle/rules/states/role_state_lost.h"
#include "battle/rules/states/role_state_manager.h"
#include "battle/rules/states/role_state_move.h"
#include "foundation/my_tools.h"
#include "platform/animation/animator.h"
#include "platform/animation/tweens.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"

// A cast or a script can rebuild the unit in the middle of a call into one of its parts, so such calls go
// through a copy of the part's pointer.

namespace {

// Null when there is no machine or another state is current, which is how a callback that comes
// too late is dropped.
template <class State>
std::shared_ptr<State> StateOf(const std::shared_ptr<RoleStateManager>& machine) {
  return machine ? machine->CurrentState<State>() : nullptr;
}

}  // namespace

void FightUnit::OnCreated() {
  BaseUnit::OnCreated();
  audioSource = GetNode().Get<platform::AudioSource>();
  cCollider = GetNode().Get<platform::CapsuleCollider>();
}

bool FightUnit::InitUnit(std::shared_ptr<FightUnitInfo> info) {
  // The same unit can be built again from another record, so the skills of the last one go before
  // new ones are learned.
  ClearSkills();
  petSkill = nullptr;
  unitInfo = std::move(info);
  unitInfo->SetFightUnit(this);
  const HeroBaseStaticVO& row = *unitInfo->localVo;
  unitInfo->UpdateBuffImmuneStatistics(row.immuneValue, AttrUpdateType::INC);

  groupType = unitInfo->groupType;
  if (groupType == GroupType::ATTACKER && row.unitJob >= FightUnitJob::TANK &&
      row.unitJob <= FightUnitJob::AUXILIARIES) {
    // The slot is the job's value less one, so a job of value 2 is saved in slot 1. Attackers with
    // a job outside this range are not saved.
    BattleManager::Instance()->SaveHeroFightUnit(static_cast<int32_t>(row.unitJob) - 1, *this);
  }
  GetNode().SetTag(platform::EnumName(groupType));

  SetNavAgentDefaultSpeed(0);
  initOk_ = true;
  isDestroy = false;
  modelScale_ = 1;
  isDied = unitInfo->EmptyHp();
  normalSkillIndex_ = 0;
  for (const Skill& skill : unitInfo->baseSkills) LearnSkill(skill);
  LearnPetSkill();

  // A new machine is needed on each build, because OnDestroy leaves the old one without states to
  // change to.
  stateManager_ = std::make_shared<RoleStateManager>(*this);
  stateManager_->EnterDefaultState();
  PauseUnit(false);
  return isDied;
}

void FightUnit::OnUpdate(float deltaTime) {
  if (!initOk_ || isDestroy) return;
  // The parts run on the unit's own time, but buffs and cooldowns below get the plain step: at a
  // UnitSpeed of 0.5, a step of 0.02 moves the effects by 0.01 and the buffs by 0.02.
  const float unitTime = UnitSpeed() * deltaTime;
  if (const auto player = effectPlay) player->OnUpdate(unitTime);
  if (const auto commander = petEffectPlay) {
    commander->UpdateEffectVo(unitTime);
    commander->DoDragOpLogic();
  }
  std::shared_ptr(stateManager_)->Update(unitTime);
  if (unitResource) unitResource->OnUpdate(unitTime);
  if (petUnit) petUnit->OnUpdate(unitTime);

  // Tested after the parts have run, so a unit that died during this step no longer advances its
  // buffs and cooldowns.
  if (!StateManager::Instance().InFightState() || isDied) return;
  std::shared_ptr(unitInfo)->UpdateDurationBuffs(deltaTime);
  ClacSkillCD(deltaTime);
}

void FightUnit::OnFixedUpdate(float deltaTime) {
  if (initOk_) std::shared_ptr(stateManager_)->FixedUpdate(deltaTime);
}

void FightUnit::DeleteUnit(Handle<Node> killer) {
  // Ends a movement still under way, such as a jump, which would otherwise go on shifting the node
  // during the death.
  platform::Tweens::Stop(GetNode());
  DisableNavAgentAll();
  isDied = true;
  if (cCollider) cCollider->SetEnabled(false);
  // Goes through ChangeState and not ChangeStateIfAlive, which would refuse the change now that
  // isDied is set.
  ChangeState(RoleStateType::DEATH, DeathCause{killer});
  MOVE_STATE_ROLE_COMPLETE();
}

void FightUnit::DestroyUnit() {
  platform::Tweens::Stop(GetNode());
  isDied = true;
  isDestroy = true;
  unitInfo->ClearAllBuffs();
  if (const auto player = effectPlay) player->BreakAllEffect(true);
  SelectEffect(BehaviorType::HELP, false);
  SelectEffect(BehaviorType::HARM, false);
  ClearUnit();
  KillPet();

  // The parts are forgotten at once, so that a revival within this frame does not take them for its own.
  if (const auto bar = std::exchange(topBarManager, {})) {
    bar->HideAll(false);
    MyTools::Destroy(bar->GetNode());
  }
  GetNode().SetActive(false);
  if (const auto model = std::exchange(unitResource, {})) MyTools::Destroy(model->GetNode());
}

void FightUnit::ClearUnit() {
  ClearTauntTarget();
  unitInfo->Clear();
  if (effectPlay) effectPlay->Clear();
  if (petEffectPlay) petEffectPlay->Clear();
  ClearSkills();
  if (stateManager_) stateManager_->OnDestroy();
}

void FightUnit::ReviveCall() {
  unitInfo->posInfo = BattleManager::Instance()->BattlePoint(groupType, unitInfo->mapIndex);
  RecoverPosInfo();
  UpdatePetSkillState(false);
}

void FightUnit::UpdatePetSkillState(bool isDead) {
  // Only heroes report their death or revival to the scripts; for any other unit type the call
  // ends here.
  if (unitInfo->localVo->unitType != FightUnitType::UNIT_HERO) return;
  BattleManager::Instance()->CallLuaMethodFullName(isDead ? "UpdateSkillUnitDeath" : "UpdateSkillUnitRevive",
                                                   unitInfo->guid, static_cast<int32_t>(groupType));
}

void FightUnit::KillPet() {
  // The handle is emptied before the call, so the pet is told once, even if KillMe leads back
  // here.
  if (const auto pet = std::exchange(petUnit, {})) pet->KillMe();
}

bool FightUnit::IsTowerUnit() const { return unitInfo->localVo->unitType == FightUnitType::UNIT_TOWER; }

bool FightUnit::TriggleAble() const { return cCollider && cCollider->IsEnabled(); }

void FightUnit::UpdateEffectSpeed() {
  if (effectPlay) effectPlay->UpdateAnimatorSpeed();
  if (petEffectPlay) petEffectPlay->UpdateAnimatorSpeed();
}

void FightUnit::UpdateAgentSpeed() {
  if (navAgent) navAgent->SetSpeed(NavAgentSpeed());
}

void FightUnit::PauseUnit(bool pause) {
  isPaused_ = pause;
  UpdateAgentSpeed();
  UpdateEffectSpeed();
}

void FightUnit::SetNavAgentDefaultSpeed(float agentSpeed) {
  // A speed of 0 selects the one in the record's posInfo; any other value replaces it.
  navAgentDefaultSpeed_ = agentSpeed == 0 ? unitInfo->posInfo.speed : agentSpeed;
  UpdateAgentSpeed();
}

void FightUnit::ResetSpeet() {
  // Leaves the animator with the game's rate alone. The fight state calls this on its way out, so
  // a faster attack does not speed up the animations that follow.
  if (animator) animator->SetSpeed(BattleManager::Instance()->mGameSpeedRate());
}

float FightUnit::AttackInterval() const {
  // Attack speed is per mille and shortens the interval: a base of 2 with a speed of 250 gives 2 /
  // 1.25 = 1.6.
  return unitInfo->localVo->attackInterval /
         (1.f + static_cast<float>(unitInfo->AttrSpeed()) * BattleMath::kPerMille);
}

float FightUnit::BaseSpeed() const { return BattleManager::Instance()->mGameSpeedRate() * UnitSpeed(); }

float FightUnit::NavAgentSpeed() const {
  return navAgentDefaultSpeed_ * BattleManager::Instance()->mGameSpeedRate();
}

float FightUnit::AnimatorSpeed(UnitStateEnum state) const {
  const auto clip = animatorClipLenth.find(state);
  // Without a state, a known clip length or a changed attack speed there is nothing to fit, so the
  // base speed holds.
  if (state == UnitStateEnum::none || unitInfo->isSpeedNorlmal() || clip == animatorClipLenth.end()) {
    return BaseSpeed();
  }
  const float length = clip->second, interval = AttackInterval();
  if (length <= interval || interval <= 0) return BaseSpeed();
  // The clip keeps its share of the interval, and its length cancels out, leaving the base
  // interval over the current one. With a clip of 1.8, a base of 2 and an interval of 1.6 the
  // factor is 1.8 / (0.9 * 1.6) = 1.25. A clip no longer than the interval was left at base speed
  // above.
  return BaseSpeed() * length / (length / unitInfo->localVo->attackInterval * interval);
}

RoleStateType FightUnit::roleState() const {
  return stateManager_ ? stateManager_->currentStateType() : RoleStateType::NONE;
}

void FightUnit::ChangeState(RoleStateType state, const RoleStateData& data) {
  // While isLockState is set a request is dropped, not queued, so whoever lifts the lock has to
  // ask for the next state itself.
  if (!isLockState && stateManager_) std::shared_ptr(stateManager_)->ChangeGameStateTo(state, data);
}

void FightUnit::ChangeStateIfAlive(RoleStateType state, const RoleStateData& data) {
  if (!isDied) ChangeState(state, data);
}

void FightUnit::ChangeIdleState() { ChangeStateIfAlive(RoleStateType::IDLE); }

void FightUnit::ChangeMoveState(const RoleStateData& data) {
  // A tower never takes the move state; an order to move makes it idle instead.
  if (IsTowerUnit()) return ChangeState(RoleStateType::IDLE);
  ChangeStateIfAlive(RoleStateType::MOVE, data);
}

void FightUnit::ChangeFightState() {
  if (isDied) return;
  ChangeState(RoleStateType::FIGHT);
  // Comes after the state change, and also when the unit was already fighting, in which case the
  // change was only a HardEnter.
  UpdateTriggleSkillConditon(SkillTriggleType::START_ONLY, 0, 1);
}

void FightUnit::ChangeLostState(const ControlEffect& effect) {
  ChangeStateIfAlive(RoleStateType::LOST, effect);
}

void FightUnit::ChangeHTState(const MergeOrder& order) { ChangeStateIfAlive(RoleStateType::HT, order); }

void FightUnit::ChangeHideJump(const JumpOrder& order) { ChangeStateIfAlive(RoleStateType::HIDEJUMP, order); }

void FightUnit::RemoveLostState(const std::string& guid) {
  const auto lost = StateOf<RoleStateLost>(stateManager_);
  // DelState is true only once the list is empty, so the unit stays held while another effect
  // remains. In any other state nothing happens.
  if (lost && lost->DelState(guid)) ChangeFightState();
}

void FightUnit::CheckTargetAction() {
  // Only a unit in the merge state has a partner to send back.
  if (const auto merge = StateOf<RoleStateHT>(stateManager_)) merge->CheckTargetAction();
}

void FightUnit::AgentReady() {
  if (const auto move = StateOf<RoleStateMove>(stateManager_)) move->StartAgent();
}

void FightUnit::JumpEnd() {
  if (const auto jump = StateOf<RoleStateHideJump>(stateManager_)) jump->JumpComplete();
}
