// The manager's life, its time and the course of the battle.

#include "battle/flow/battle_manager.h"

#include <algorithm>
#include <stdexcept>

#include "battle/flow/battle_event_manager.h"
#include "battle/flow/battle_group.h"
#include "battle/flow/battle_timers.h"
#include "battle/flow/idle/coin_exp_creater.h"
#include "battle/flow/parse_data_info.h"
#include "battle/flow/state_manager.h"
#include "battle/presentation/camera/brenvo_shake.h"
#include "battle/presentation/camera/follow_helper.h"
#include "battle/presentation/camera/rts_camera.h"
#include "battle/presentation/commander/skill_ui_drag_item.h"
#include "battle/presentation/scenery/fog.h"
#include "battle/rules/report/fight_report_builder.h"
#include "battle/rules/unit/fight_unit.h"
#include "bridge/util/script_calls.h"
#include "config/static_data_model.h"
#include "foundation/delay_to_invoke.h"
#include "foundation/hub/app_facade.h"
#include "foundation/my_tools.h"
#include "platform/animation/tweens.h"
#include "platform/assets/bundle.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "ui/pages/ui_manager.h"

namespace {

// Runs a battle scene from start to teardown. Starting takes over the camera, registers for notes
// and builds the parent nodes; the frame step then scales frame time by the game speed and hands
// it to the state machine, the coin spawner and `delayTo`, while the late step feeds queued notes
// to `NotifyHandler`. `delayTo` also marks a finished camera setup: both steps return while it is
// empty. `IsPause` and `GameSpeed` are shared by timing, walking speed and round ends, so changes
// to them belong in the pause, resume and speed methods.
constexpr int32_t kFirstAgentPriority = 50;

Node& CreateChild(Node& parent, const char* name) {
  Node& child = Node::Create(name, parent);
  child.SetLayer(parent.Layer());
  return child;
}

Node& ChildNamed(Node& parent, const char* name) {
  const Handle<Node> child = parent.Find(name);
  return child ? *child : CreateChild(parent, name);
}

}  // namespace

void BattleManager::DeclareFields(Fields& fields) {
  fields("mainCamera", mainCamera)("coin_exp_Creater", coin_exp_Creater);
}

void BattleManager::OnStarted() {
  if (!Common::facade) return;
  // First, because it throws when the camera is incomplete: the manager is then not registered for
  // notes, and `delayTo` stays empty, which keeps both steps idle.
  TakeOverCamera();
  mStaticDataModel = Common::facade->RetrieveModel<StaticDataModel>();
  Common::facade->RegisterResponder(*this);
  delayTo = DelayToInvoke::Get(GetNode(), true);
  timerManger_ = GetNode().Add<Battle::TimerManager>();
  if (const auto fogs = platform::Scenes::FindComponents<Fog>(); !fogs.empty()) fog_ = fogs.front();
  UpdateGameSpeed(Common::baseFightSpeed, false);
  addBattleParent();
  CreateTarget();
  FightReportBuilder::Instance().Init();
}

void BattleManager::TakeOverCamera() {
  const Handle<FollowHelper> follow = mainCamera ? mainCamera->GetNode().Get<FollowHelper>() : nullptr;
  if (follow) rtsCamera = mainCamera->GetNode().Get<RtsCamera>();
  if (follow && follow->FollowTarget) followAgent = follow->FollowTarget->Get<platform::NavAgent>();
  if (!rtsCamera || !followAgent) {
    throw std::runtime_error(
        "a battle needs a \"mainCamera\" with an RtsCamera, and with a FollowHelper whose \"FollowTarget\" "
        "has a NavAgent");
  }
  rtsCamera->SetEnabled(true);
  followAgent->SetEnabled(false);
  follow->FollowTarget = followTarget = CreateChild(followAgent->GetNode(), "shake_target");
}

void BattleManager::addBattleParent() {
  atkParent = ChildNamed(GetNode(), "Attacker");
  defParent = ChildNamed(GetNode(), "Defencer");
  deathParent = ChildNamed(GetNode(), "DeathParent");
  petParent = ChildNamed(GetNode(), "petParent");
  // The area of the battle before has left the interface already, even if it waits for the end of the frame.
  if (Common::uiManager && Common::uiManager->Normal_Trans) {
    topBarArea = ChildNamed(*Common::uiManager->Normal_Trans, "TopBarArea");
  }
  for (const Handle<Node>& parent : {atkParent, defParent, deathParent}) {
    parent->SetLayer(Common::DefauleLayer());
  }
}

void BattleManager::CreateTarget() {
  if (!SkillUIDragItem::drag_Target) SkillUIDragItem::drag_Target = Node::Create("Drag_Target", GetNode());
}

void BattleManager::OnFrameStep() {
  if (!delayTo) return;
  // Held, because a script may take the scene down in the middle of the step.
  const auto machine = StateManager::Shared();
  if (!IsPause) {
    const float battleTime = platform::Clock::Delta() * mGameSpeedRateNoPause();
    machine->Update(battleTime);
    OnCollectUpdate(battleTime);
    // Asked again, because the update above may have run a script that took the scene down.
    if (delayTo) delayTo->OnUpdate(battleTime);
  }
  // Outside the pause check and with the rate that ignores the pause, so this step goes on while
  // the battle is paused. With a base of 1 and a speed of 2 the rate is (2 - 1) / 1 + 1 = 2, and a
  // frame of 0.02 s passes 0.04 s.
  if (hookCameraEnable) machine->FixedUpdate(platform::Clock::Delta() * mGameSpeedRateNoPause());
}

void BattleManager::OnLateStep() {
  if (!delayTo) return;
  if (std::optional<Notification> note = ParseDataInfo::TakeNote()) NotifyHandler(*note);
}

void BattleManager::OnDestroyed() {
  // A manager that is not the scene's instance must leave the shared state machine, events and
  // report alone, since they belong to the one that is.
  if (!IsInstance() || !Common::facade) return;
  // Pages kept across scene loads go on with theirs.
  platform::Tweens::StopInScene(GetNode().GetScene());
  SetEnabled(false);
  BattleEventManager::RemoveAllEvent();
  Common::facade->RemoveResponder(*this);
  if (delayTo) delayTo->Stop();
  if (timerManger_) timerManger_->StopTimer();
  // The emptied sides stay until the manager's memory goes, since one of them may be on the stack.
  for (const auto& [side, group] : battleGroups) group->OnDestroy();
  StateManager::Instance().OnDestroy();
  StateManager::SetInstance(nullptr);
  moveingAgents_.clear();
  // Hidden first, since the destroyed node may remain until the end of the frame.
  MyTools::SetActive(topBarArea, false);
  // Taken out of the interface at once, so that the next battle makes its own.
  MyTools::Destroy(topBarArea);
  unitInfos.Clear();
  FightReportBuilder::SetInstance(nullptr);
  platform::Bundle::ReleaseUnusedAssetsAsync();
}

void BattleManager::RoundOver(GroupType loser) {
  StateManager& machine = StateManager::Instance();
  // Nothing is counted or advanced for a round that ends now; the loser waits for `ResumeGame`.
  // There is one slot, so a second call before then replaces the first.
  if (IsPause || !machine.InFightState()) {
    LoseGroupTyleWhenPause_ = loser;
    return;
  }
  ++NatureNode;
  if (IsHook) {
    machine.EnterHookJumpRepeatState();
  } else if (loser == GroupType::DEFENCER && BattleNode < MaxBattleNode - 1) {
    // With `MaxBattleNode` 3 the defenders' defeat moves node 0 to 1 and 1 to 2; at 2 the test 2 <
    // 2 fails and the battle ends. A defeat of the attackers ends it on whichever node it happens.
    ++BattleNode;
    machine.EnterDefaultState();
  } else {
    BattleTimeOver(loser);
  }
}

void BattleManager::CheckRoundOverWhenPause() {
  if (LoseGroupTyleWhenPause_ == GroupType::NONE) return;
  RoundOver(LoseGroupTyleWhenPause_);
  LoseGroupTyleWhenPause_ = GroupType::NONE;
}

void BattleManager::BattleTimeOver(GroupType loser) {
  // Held, because the scripts may take the scene down when they are told of the result.
  const auto machine = StateManager::Shared();
  if (!machine->ChangeGameStateTo(GameStateType::RESULT)) return;
  // Ended from inside the entry of another state, the result is told after that state, and the end after it.
  machine->AfterTold([battle = Handle<BattleManager>(this), loser] {
    // The manager may be gone by the time this runs, so a handle is captured and not a plain
    // pointer. It is asked again after the first script call.
    if (!battle) return;
    battle->CallLuaMethodFullName("EndRoundFight", static_cast<int32_t>(loser),
                                  static_cast<int32_t>(battle->TriggerType));
    if (battle) battle->SendAttackerHpInfo();
  });
}

// Sends id and hit points of the attackers' heroes as one `#`-separated text, the living before
// the dead: hero 11 with 250 and hero 12 with 0 give "11#250#12#0". Without heroes the text is
// empty, but the call is still made.
void BattleManager::SendAttackerHpInfo() const {
  if (TriggerType != FightTriggerType::FightTrigger_Defence) return;
  std::string text;
  const auto append = [&text](const Handle<FightUnit>& unit) {
    if (!unit || unit->unitInfo->localVo->unitType != FightUnitType::UNIT_HERO) return;
    text += fmt::format("{}{}#{}", text.empty() ? "" : "#", unit->unitInfo->localVo->id,
                        unit->unitInfo->AttrHp());
  };
  if (const BattleGroup* attackers = FindGroup(GroupType::ATTACKER)) {
    attackers->AllAliveUnits().NoGCForEach(append);
    attackers->AllDeadUnits().NoGCForEach(append);
  }
  CallLuaMethodFullName("SendAttackerHpInfo", text);
}

void BattleManager::PauseGame() {
  // Set before the speeds are worked out, because `mGameSpeedRate` answers 0 from here on and so
  // brings the camera's agent to a stop. `GameSpeed` itself keeps its value for the resume.
  IsPause = true;
  UpdateGameSpeed(GameSpeed, true);
  DoShakePause(true);
  delayTo->Stop();
  StateManager::Instance().PauseState();
}

void BattleManager::ResumeGame() {
  IsPause = false;
  UpdateGameSpeed(GameSpeed, true);
  DoShakePause(false);
  delayTo->Resume();
  StateManager::Instance().ResumeState();
  // Last, because `RoundOver` would put the loser aside again while `IsPause` is set or the
  // machine is not back in the fight.
  CheckRoundOverWhenPause();
}

void BattleManager::DoShakePause(bool pause) {
  const Handle<BrenvoShakeAnim> shake = followTarget->Get<BrenvoShakeAnim>();
  if (!shake) return;
  if (pause) {
    shake->PauseShake();
  } else {
    shake->ResumeShake();
  }
}

void BattleManager::UpdateGameSpeed(float speed, bool updateGame) {
  GameSpeed = speed;
  BattleGroup* attackers = FindGroup(GroupType::ATTACKER);
  BattleGroup* defenders = FindGroup(GroupType::DEFENCER);
  if (updateGame && attackers && defenders) {
    attackers->UpdateFootmanSpeed();
    defenders->UpdateFootmanSpeed();
  }
  // The agent's speed is worked out afresh from the stored base, so changes do not pile up: base 5
  // at rate 2 gives 10, at rate 1 again 5, and 0 while paused.
  UpdateDefaultFollowAgentSpeed(DefaultFollowAgentSpeed_);
}

void BattleManager::UpdateDefaultFollowAgentSpeed(float speed) {
  DefaultFollowAgentSpeed_ = speed;
  followAgent->SetSpeed(speed * mGameSpeedRate());
}

// Applies the two focus flags of an idle battle. The camera follows `hookCameraEnable`, while the
// top bar, the fog and the running of the battle follow `hookLoseFocus`, so the camera may stay on
// over a paused battle.
void BattleManager::SetBattleState() {
  if (!IsHook) return;
  mainCamera->SetEnabled(hookCameraEnable);
  const bool shown = !hookLoseFocus;
  MyTools::SetActive(topBarArea, shown);
  if (shown) {
    ResumeGame();
  } else {
    PauseGame();
  }
  if (fog_) fog_->SetEnabled(shown);
}

void BattleManager::AddTimerEvent(const std::string& name, int32_t duration,
                                  std::function<void(int32_t)> repeatCall, Action overCall) {
  timerManger_->AddTimerEvent(name, duration, std::move(repeatCall), std::move(overCall));
}

void BattleManager::RemoveTimerEvent(const std::string& name) { timerManger_->RemoveTimerEvent(name); }

void BattleManager::CallLuaMethodFullName(std::string_view func, lua::Argument first, lua::Argument second,
                                          lua::Argument third) const {
  platform::RunGuarded(*this, [&] {
    Corvane::Util::CallMethod(LuaCtrlModule, func, lua::Arguments{first, second, third});
  });
}

void BattleManager::AddMoveingAgent(Handle<platform::NavAgent> agent) {
  // Dead handles go first, because `SortAgents` asks the listed agents for their distance. An
  // agent already listed keeps its place and number.
  std::erase_if(moveingAgents_, [](const auto& listed) { return !listed; });
  if (std::ranges::find(moveingAgents_, agent) == moveingAgents_.end()) SortAgents(agent);
}

/// Not a sorted insertion: the agent goes behind the first one that has less far to go.
void BattleManager::SortAgents(Handle<platform::NavAgent> agent) {
  if (moveingAgents_.empty()) return moveingAgents_.push_back(agent);
  const auto nearer = std::ranges::find_if(moveingAgents_, [&](const auto& listed) {
    return listed->RemainingDistance() < agent->RemainingDistance();
  });
  // With distances 9, 4, 6 listed, a newcomer at 5 goes behind the 4, giving 9, 4, 5, 6 and
  // priorities 50 to 53. One at 2 finds nothing nearer and goes to the front.
  moveingAgents_.insert(nearer == moveingAgents_.end() ? moveingAgents_.begin() : nearer + 1, agent);
  int32_t priority = kFirstAgentPriority;
  for (const auto& listed : moveingAgents_) listed->SetPriority(priority++);
}

void BattleManager::RemoveMoveingAgent(Handle<platform::NavAgent> agent) {
  std::erase(moveingAgents_, agent);
}

void BattleManager::CreateCoin(Vec3 position) {
  if (coin_exp_Creater) coin_exp_Creater->CreateCoin(position);
}

void BattleManager::OnCollectUpdate(float deltaTime) {
  if (coin_exp_Creater) coin_exp_Creater->OnUpdate(deltaTime);
}

void BattleManager::OnHookIdleBoxShow(bool show) {
  if (coin_exp_Creater) coin_exp_Creater->ToggleIdleEventBox(show);
}
