/*
 * Brings both sides into the battle and moves on once each has reported its arrival.
 * SpawningState::Enter decides whether this is the battle's first spawn, SpawnUnits starts or
 * renews the sides, and Update waits for the load flag before it leaves. The subclasses differ in
 * how they renew attackers, when they replace defenders and which state follows.
 * StateHookJumpRepeat stands apart: it refills the defenders only and goes to FIGHT.
 */
#include "battle/flow/states/spawn_states.h"

#include "battle/flow/battle_group.h"
#include "battle/presentation/camera/camera_presets.h"
#include "battle/presentation/camera/rts_camera.h"
#include "config/map/map_conf.h"
#include "foundation/action_call_back.h"
#include "platform/assets/bundle.h"
#include "platform/navigation/nav_agent.h"

namespace {

void PlaceCamera(const BattleManager& battle) {
  const std::optional<NodePointInfo>& births = battle.mapConf->player_born_info;
  if (!births || !births->camera_point) return;
  setRtsCameraValue(*births->camera_point, *battle.rtsCamera, battle.followAgent->GetNode(), true);
}

}  // namespace

void SpawningState::Enter(GameStateType, const StateData&) {
  const BattleManager& battle = *BattleManager::Instance();
  // Not told by the state before: the scripts can end a battle that has not begun, and then start one.
  FirstEnter_ = !battle.FindGroup(GroupType::ATTACKER);
  // Reset before SpawnUnits, because an arrival can be reported during that call, as when living
  // defenders are kept.
  isLoadOk_ = false;
  stateTime_ = 0;
  SpawnUnits();
  battle.CallLuaMethodFullName("UpdateBattleNode", battle.BattleNode, battle.MaxBattleNode);
}

void SpawningState::SpawnUnits() {
  BattleManager& battle = *BattleManager::Instance();
  // One count for each side. On a later spawn the attackers are already present, so theirs is
  // reported at once and only the defenders are waited for.
  const auto spawnComplete = std::make_shared<ActionCallBack>(2, InThisVisit([this] { isLoadOk_ = true; }));
  const Action arrived = [spawnComplete] { spawnComplete->AddCount(); };
  if (FirstEnter_) {
    if (PlacesCamera()) PlaceCamera(battle);
    battle.GetOrAddGroup(GroupType::ATTACKER).InitUnits(arrived, PlaysBornPlot());
  } else {
    RenewAttackers();
    arrived();
  }
  battle.GetOrAddGroup(GroupType::DEFENCER);
  SpawnDefenders(arrived);
}

void SpawningState::Update(float deltaTime) {
  UpdateSides(deltaTime);
  if (!isLoadOk_) return;
  if (!FirstEnter_) return MoveOn();
  // A birth plot replaces MoveOn altogether, and PLOT then goes straight to FIGHT without a walk.
  if (PlaysBornPlot()) return ChangeTo(GameStateType::PLOT, {.plot = EnumPlotType::PLAYERBORN});
  stateTime_ += deltaTime;
  if (stateTime_ > SPAWN_WAIT_TIME) MoveOn();
}

bool SpawningState::HasBornPlot() { return BattleManager::Instance()->mapConf->plotinfo.IsHaveBornPlot; }

void StateSpawn::Enter(GameStateType preState, const StateData& data) {
  SpawningState::Enter(preState, data);
  if (!FirstEnter_) platform::Bundle::ReleaseUnusedAssetsAsync();
}

void StateSpawn::SpawnDefenders(Action arrived) {
  Defenders().RoundClear();
  Defenders().InitUnits(std::move(arrived));
}

void StateSpawn::MoveOn() {
  // The effect data travels with BOSS and on to PLOT, which plays it.
  if (!Defenders().haveEffect()) return ChangeTo(GameStateType::WALK);
  ChangeTo(GameStateType::BOSS,
           {EnumPlotType::BOSSPLOT, Defenders().bossEffect(), Defenders().bossEffectInfo()});
}

void StateHookSpawn::RenewAttackers() { Attackers().ResurgenceGroupFromDeathUnits(); }

void StateHookSpawn::SpawnDefenders(Action arrived) {
  // Living defenders stay as they are, but the arrival must still be reported or the count would
  // never reach two.
  if (!Defenders().CheckUnitsAllDied()) return arrived();
  Defenders().RoundClear();
  Defenders().InitUnits(std::move(arrived));
}

void StateDefenceSpawn::RenewAttackers() { Attackers().UpdateAttrsRevive(); }

void StateDefenceSpawn::SpawnDefenders(Action arrived) {
  if (!Defenders().CheckUnitsAllDied()) return arrived();
  Defenders().RoundClear();
  Defenders().ClearDeadUnits();
  Defenders().InitUnits(std::move(arrived));
}

void StateHookJumpRepeat::Enter(GameStateType, const StateData&) {
  stateTime_ = 0;
  isLoadOk_ = !Defenders().CheckUnitsAllDied();
  if (isLoadOk_) return;
  Defenders().RoundClear();
  Defenders().InitJumpUnits(InThisVisit([this] { isLoadOk_ = true; }));
}

void StateHookJumpRepeat::Update(float deltaTime) {
  stateTime_ += deltaTime;
  // Both must hold: loaded at 0.2, the change comes on the first tick past 0.5; loaded at 0.8, on
  // the next tick.
  if (stateTime_ > SPAWN_WAIT_TIME && isLoadOk_) ChangeTo(GameStateType::FIGHT);
}
