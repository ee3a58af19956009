/*
 * Stages the boss warning, the boss plot and the birth plot. The warning waits and hands its data
 * on to PLOT. A plot is loaded, cloned, shown with the main camera off, and closed after a time
 * taken from its clip; a finish action then restores the units and changes the state, to WALK
 * after a boss plot and to FIGHT after a birth plot. While the battle exists, finish also runs
 * when the load brings nothing or the visit has ended.
 */
#include "battle/flow/states/state_plot.h"

#include "battle/flow/battle_group.h"
#include "battle/presentation/head_bar/top_bar_manager.h"
#include "battle/presentation/models/pet_unit.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/map/map_conf.h"
#include "foundation/delay_to_invoke.h"
#include "foundation/my_tools.h"
#include "foundation/spatial_tools.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "resources/loaders/assets_manager.h"

namespace {

constexpr float kWarningSeconds = 2;
/// The fight starts this long before the birth plot's clip ends.
constexpr float kBornPlotCut = 0.6f;

void ShowHeadBars(const UnitList& units, bool show) {
  for (const Handle<FightUnit>& unit : units) {
    // HideAll gets the flag uninverted: false when a plot starts, true when it ends.
    if (unit && unit->topBarManager) unit->topBarManager->HideAll(show);
  }
}

void PutIntoPlot(FightUnit& unit, Node& plot) {
  const FightUnitInfo& info = *unit.unitInfo;
  // A unit with mapIndex 3 sits at jueshe/p_3/player; without that node it stays where it is.
  const Handle<Node> seat = plot.Find(fmt::format("jueshe/p_{}/player", info.mapIndex));
  if (!seat) return;
  MyTools::SetActive(plot.Find(fmt::format("jueshe_FX/{}/fx", static_cast<int32_t>(info.localVo->unitJob))),
                     true);
  unit.GetNode().SetParent(seat);
  unit.GetNode().ResetLocalPose();
  unit.ShowHideUnit(Common::DefauleLayer());
}

void TakeOutOfPlot(FightUnit& unit, Handle<Node> parent) {
  unit.ChangeUnitParent(parent);
  // Also one that had no seat: it was spawned invisible like the others.
  unit.ShowHideUnit(Common::DefauleLayer());
  if (unit.topBarManager) unit.topBarManager->HideAll(true);
  unit.SetShadowLayerMask(false, true);
  if (unit.petUnit) unit.petUnit->OnUpdate(1);
}

}  // namespace

void StateBossShow::Enter(GameStateType, const StateData& data) {
  BattleManager::Instance()->CallLuaMethodFullName("BossWarnShow");
  // The data is captured by value, because the reference may be gone when the delay ends.
  AfterInThisVisit(kWarningSeconds, [this, data] { ChangeTo(GameStateType::PLOT, data); });
}

void StateBossShow::Update(float deltaTime) { Defenders().OnUpdate(deltaTime); }

void StateBossShow::Exit(GameStateType) {
  BattleManager::Instance()->CallLuaMethodFullName("CloseBossWarnShow");
}

void StatePlot::Enter(GameStateType, const StateData& data) {
  const UnitList attackers = Attackers().AllAliveUnits().Values();
  releasesJumpers_ = false;
  ShowHeadBars(attackers, false);
  if (data.plot == EnumPlotType::BOSSPLOT) StartBossPlot(data, attackers);
  if (data.plot == EnumPlotType::PLAYERBORN) StartBornPlot(attackers);
}

void StatePlot::Update(float deltaTime) {
  if (releasesJumpers_) UpdateHideJump(GameStateType::WALK, deltaTime);
}

void StatePlot::StartBossPlot(const StateData& data, const UnitList& attackers) {
  // The head bars come back even after the visit has ended; only the change of state is bound to
  // it.
  const Action finish = [attackers, moveOn = InThisVisit([this] { ChangeTo(GameStateType::WALK); })] {
    ShowHeadBars(attackers, true);
    moveOn();
  };
  const auto play = [this, data, finish](Handle<Node> source) {
    if (!source) {
      Debugger::LogError("BOSS剧情[{0}]路径配置错误", data.boss_anim_path);
      return finish();
    }
    Node& plot = Open(*source);
    data.effect_info.SetPosInfoExceptEuler(plot);
    CloseAfter(MyTools::GetClipLength(plot.Get<platform::Animator>(), "Boss_animator"), plot, finish);
  };
  Load(data.boss_anim_path, play, finish);
}

void StatePlot::StartBornPlot(const UnitList& attackers) {
  const Handle<BattleManager> battle = BattleManager::Instance();
  const std::string path = battle->mapConf->plotinfo.bornPlotPath;
  battle->petParent->SetActive(false);
  // Living units leave the plot before the change of state, so FIGHT begins with them back under
  // atkParent.
  const Action finish = [battle, attackers,
                         moveOn = InThisVisit([this] { ChangeTo(GameStateType::FIGHT); })] {
    for (const Handle<FightUnit>& unit : attackers) {
      if (unit && !unit->isDied) TakeOutOfPlot(*unit, battle->atkParent);
    }
    moveOn();
    // The scripts may have answered the fight by leaving the scene.
    if (battle) battle->petParent->SetActive(true);
  };
  const auto play = [this, path, attackers, finish](Handle<Node> source) {
    // The birth plot skips WALK, so the defenders hiding for that phase are released from here,
    // even when the plot is missing. A release still under way is carried on by FIGHT.
    releasesJumpers_ = true;
    EnterHideJump(GameStateType::WALK);
    if (!source) {
      Debugger::LogError("角色剧情[{0}]路径配置错误", path);
      return finish();
    }
    Node& plot = Open(*source);
    for (const Handle<FightUnit>& unit : attackers) PutIntoPlot(*unit, plot);
    const Handle<platform::Animator> animator = plot.Get<platform::Animator>();
    // A clip of 5 seconds is closed after 4.4.
    CloseAfter((animator ? animator->StateLength() : 0) - kBornPlotCut, plot, finish);
  };
  Load("Plot/" + path, play, finish);
}

void StatePlot::Load(const std::string& path, std::function<void(Handle<Node>)> play, Action finish) const {
  const Handle<BattleManager> battle = BattleManager::Instance();
  const auto arrive = [battle, visit = Visit(), play = std::move(play),
                       finish = std::move(finish)](Handle<Node> source) {
    // With the battle gone, nothing is restored. With only the visit over, finish still undoes the
    // hiding but changes no state.
    if (!battle) return;
    if (visit.expired()) return finish();
    play(source);
  };
  Common::res->GetEffectFX(path, arrive, false, battle->GetNode());
}

Node& StatePlot::Open(const Node& source) {
  const BattleManager& battle = *BattleManager::Instance();
  Node& plot = source.Clone(source.Position(), source.Rotation(), battle.GetNode());
  animList_.push_back(plot.Get<platform::Animator>());
  // Drops the animators of plots already destroyed, and the null just added if this plot has none.
  std::erase_if(animList_, [](const auto& animator) { return !animator; });
  UpdateAnimatorSpeeds();
  battle.mainCamera->GetNode().SetActive(false);
  return plot;
}

void StatePlot::CloseAfter(float seconds, Handle<Node> plot, Action finish) {
  // Not bound to the visit: the camera must return and the plot must go even if the state has been
  // left.
  const auto close = [plot, finish = std::move(finish)] {
    BattleManager::Instance()->mainCamera->GetNode().SetActive(true);
    // It goes at the end of the frame, by when the units have left it.
    if (plot) plot->Destroy();
    finish();
  };
  BattleManager::Instance()->delayTo->DelayToInvokeNoGcDo(close, seconds);
}

void StatePlot::UpdateAnimatorSpeeds() const {
  for (const Handle<platform::Animator>& animator : animList_) {
    // CloseAfter counts battle time, so the clips have to run at the battle's speed to end with
    // it.
    if (animator) animator->SetSpeed(BattleManager::Instance()->mGameSpeedRate());
  }
}
