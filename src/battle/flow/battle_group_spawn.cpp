// How units come onto a side: placed, created or revived, given a model, and joined.

#include <algorithm>
#include <stdexcept>

#include "battle/flow/battle_group.h"
#include "battle/flow/map_lookup.h"
#include "battle/flow/state_manager.h"
#include "battle/flow/state_sub_hide_jump.h"
#include "battle/presentation/commander/pet_effect_play.h"
#include "battle/presentation/head_bar/top_bar_manager.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/presentation/timelines/effect_play.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/map/map_conf.h"
#include "foundation/action_call_back.h"
#include "foundation/my_tools.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/blob_shadow.h"
#include "resources/loaders/assets_manager.h"
#include "resources/loaders/combin_perfab.h"
#include "resources/loaders/resource_manager.h"

namespace {

// How long a clone of the appear effect stays before it is destroyed.
constexpr float kAppearSeconds = 1.2f;
constexpr int32_t kFullHp = 1000;
constexpr int32_t kSummonPlaces = 9;

// Gives null, not an error, when the resource manager or its library is absent; callers decide how
// serious that is.
Handle<Node> FromLibrary(const std::string& name) {
  const Handle<CombinPerfab> library =
      Common::resourceManager ? Common::resourceManager->combinPerfab : nullptr;
  return library ? library->GetPerfabByName(name) : nullptr;
}

void SetTargetable(const FightUnit& unit, bool targetable) {
  if (unit.cCollider) unit.cCollider->SetEnabled(targetable);
}

/// The phase in which a unit of that spawn type leaves its hiding place; NONE when it has none.
GameStateType JumpPhase(SpawnType spawnType) {
  if (spawnType == SpawnType::BEFORE_FIGHT) return GameStateType::WALK;
  return spawnType == SpawnType::IN_FIGHT ? GameStateType::FIGHT : GameStateType::NONE;
}

// Builds the visible part under the shell's modelParent and points the shell's handles at it. The
// animator and the resource come with the clone and may be missing, while the shadow is added
// here.
void AttachModel(FightUnit& unit, const Node& source, float scale) {
  Node& model = source.Clone(unit.modelParent);
  model.ResetLocalPose();
  // The scale comes after the pose reset, so that the row's value is the one that stands.
  model.SetLocalScale(platform::kOne * scale);
  unit.animator = model.Get<platform::Animator>();
  unit.unitResource = model.Get<UnitResource>();
  unit.shadowManger = model.Add<platform::BlobShadow>();
  unit.SetShadowLayerMask(true, true);
  if (!unit.animator) return;
  for (const auto& clip : unit.animator->Clips()) {
    const auto state = platform::EnumFromName<UnitStateEnum>(clip->Name());
    // Only clips named after a UnitStateEnum value get an entry, so a lookup has to allow for a
    // state without one.
    if (state) unit.animatorClipLenth[*state] = unit.animator->ClipLength(clip->Name());
  }
}

// Returns a shell to the state it had before its first model, so CreateModel can serve new,
// swapped and revived units alike. On a new shell there is no effectPlay to stop.
void DetachModel(FightUnit& unit) {
  // A unit that is revived before its death has played out may still have effects in the scene.
  if (unit.effectPlay) unit.effectPlay->BreakAllEffect(false);
  unit.KillPet();
  MyTools::DestroyChildren(unit.modelParent);
  unit.animator = {};
  unit.unitResource = {};
  unit.shadowManger = {};
  // The next model may lack a clip that this one had, and the old length must not be taken for its
  // own.
  unit.animatorClipLenth.clear();
}

}  // namespace

Node& BattleGroup::ShellTemplate() {
  const Handle<Node> shell = FromLibrary("_UnitSheel");
  const Handle<FightUnit> unit = shell ? shell->Get<FightUnit>() : nullptr;
  if (!unit || !unit->modelParent) {
    throw std::runtime_error(
        "the template library needs a \"_UnitSheel\" with a FightUnit that has a \"modelParent\"");
  }
  return *shell;
}

bool BattleGroup::IsCreated(const FightUnitInfo& info) {
  if (info.isGod()) Debugger::LogError("蠢啊！");
  // A range test, so it relies on the enum keeping every type that can be created between these
  // two values.
  return !info.isGod() && info.fightUnitTypeEnum >= FightUnitType::UNIT_HERO &&
         info.fightUnitTypeEnum <= FightUnitType::UNIT_WORLD_BOSS;
}

BattleGroup::OnNodeLoaded BattleGroup::WhileInBattle(OnNodeLoaded call) {
  // The weak pointer is empty unless a shared_ptr owns the side, and then every load would be
  // dropped. Locking it keeps the side alive during the call, so a raw `this` captured inside
  // `call` stays valid.
  return [side = weak_from_this(), call = std::move(call)](Handle<Node> loaded) {
    const auto held = side.lock();
    if (held && !held->battle_.IsDestroyed()) call(loaded);
  };
}

void BattleGroup::LoadfxApearEffect(OnNodeLoaded call) {
  // Here the callback runs at once, before this method returns, and with an empty handle, which
  // PlayAppearEffect ignores.
  if (groupType_ == GroupType::DEFENCER || battle_.mapConf->plotinfo.IsHaveBornPlot) return call({});
  Common::res->GetEffectFX(Common::FX_CHUSHENG, WhileInBattle(std::move(call)), false, battle_.GetNode());
}

/// The clone is detached at once, so it plays where the unit stands now.
void BattleGroup::PlayAppearEffect(Handle<Node> effect, FightUnit& unit) {
  if (effect && !unit.unitInfo->EmptyHp()) MyTools::Destroy(effect->Clone(unit.GetNode()), kAppearSeconds);
}

void BattleGroup::InitUnits(Action callback, bool bornPlotFollows) {
  Spawn(false, bornPlotFollows, std::move(callback));
}

void BattleGroup::InitJumpUnits(Action callback) { Spawn(true, false, std::move(callback)); }

void BattleGroup::Spawn(bool jumpersOnly, bool bornPlotFollows, Action callback) {
  // Both lists are kept for later: summons and jumps during this battle node look their places up
  // in them, so Spawn has to run before those.
  posInfos_ = battle_.mapConf->GetCurrentSpawnNodeList(groupType_, battle_.MapNode());
  hideJumpListInfo_ = battle_.mapConf->GetHideJumpListInfo(battle_.MapNode());
  UnitInfoList units = battle_.unitInfos.ValueOrDefault(groupType_);
  std::erase_if(units, [&](const auto& info) {
    return info->battleNode != battle_.BattleNode || (jumpersOnly && info->spawnType != SpawnType::IN_FIGHT);
  });
  // The target is fixed before the list moves into the lambda, and each record must report exactly
  // once. With five records of which one is not created, SpawnUnit reports that one at once, so
  // the count still reaches five.
  const auto loadComplete =
      std::make_shared<ActionCallBack>(static_cast<int32_t>(units.size()), std::move(callback));
  LoadfxApearEffect([this, units = std::move(units), bornPlotFollows, loadComplete](Handle<Node> effect) {
    for (const auto& info : units) {
      SpawnUnit(info, effect, bornPlotFollows, [loadComplete] { loadComplete->AddCount(); });
    }
    // With an empty list nothing ever calls AddCount, so the finish has to be tested here as well.
    loadComplete->Check();
  });
}

void BattleGroup::SpawnUnit(const std::shared_ptr<FightUnitInfo>& info, Handle<Node> effect,
                            bool bornPlotFollows, const Action& arrived) {
  if (!IsCreated(*info)) return arrived();
  const FightUnitType type = info->fightUnitTypeEnum;
  // Noted for either side, though haveBoss answers only for the defenders. With several bosses in
  // one node the last record wins.
  if (type == FightUnitType::UNIT_BOSS || type == FightUnitType::UNIT_WORLD_BOSS) bossInfo_ = info;
  // The plot shows them again; a spawn that is not followed by it would leave them hidden for good.
  const bool waitsForPlot = groupType_ == GroupType::ATTACKER && bornPlotFollows;
  AddFootman(info, waitsForPlot || info->ShouldHide(), info->spawnType, [effect, arrived](FightUnit& unit) {
    PlayAppearEffect(effect, unit);
    arrived();
  });
  const GameStateType phase = JumpPhase(info->spawnType);
  // One object serves all units of a phase: three IN_FIGHT records make a single FIGHT entry.
  if (phase != GameStateType::NONE && !SubHideJump(phase)) {
    subHideJumpstateDics[phase] = std::make_shared<StateSubHideJump>(*this, phase);
  }
}

void BattleGroup::AddFootman(std::shared_ptr<FightUnitInfo> unitInfo, bool hide, SpawnType addType,
                             UnitCallBack callBack) {
  // The attributes must be ready before the HP test at the end, which chooses between a living and
  // a dead unit.
  unitInfo->Clear();
  unitInfo->InitAttrs();
  if (battle_.IsHook) unitInfo->RecoverState(kFullHp);
  Place(*unitInfo, addType);
  // Used by both routes, revival and creation, so either way the unit ends up on the same roster
  // and the caller hears of it afterwards.
  const auto join = [this, hide, addType, callBack = std::move(callBack)](FightUnit& unit) {
    AddFootmanCallBack(unit, hide, addType);
    if (callBack) callBack(unit);
  };
  // A record without HP skips the revival and gets a shell that is dead from the start. One with
  // HP revives its fallen unit if there is one, and otherwise gets a new shell.
  if (unitInfo->AttrHp() <= 0 || !CheckResurgeUnit(unitInfo, true, join)) InstanceUnit(unitInfo, join);
}

void BattleGroup::AddFootman(FightUnit& unit) { footmans_.Add(unit.unitInfo->guid, unit); }

void BattleGroup::Place(FightUnitInfo& info, SpawnType addType) const {
  const GameStateType phase = JumpPhase(addType);
  // Units of the remaining spawn types keep the position their record came with.
  if (phase == GameStateType::NONE && addType != SpawnType::NORMAL_FIXED) return;
  // Only a random index leads to a hiding place. A fixed index, or a node without hiding places,
  // falls through to the ordinary spawn points.
  if (phase != GameStateType::NONE && info.mapIndex == Common::RANDOM_MAPINDEX &&
      PlaceInHiding(info, phase)) {
    return;
  }
  info.posInfo = GetPosInfoFromMapIndex(info.mapIndex);
}

/// False when the battle node has no hiding places for the phase.
bool BattleGroup::PlaceInHiding(FightUnitInfo& info, GameStateType phase) const {
  const HideJumpListInfo::Rounds groups = JumpRounds(phase);
  const auto count = static_cast<int32_t>(groups.size());
  if (info.round >= count) {
    const char* text = phase == GameStateType::WALK ? "战前怪物回合数无法匹配配置回合："
                                                    : "站中怪物回合数无法匹配配置回合：";
    Debugger::LogError("{0}{1}/{2}", text, info.round, count);
  }
  if (groups.empty()) return false;
  // A round past the end uses the last group: with three groups, round 5 is logged and takes group
  // 2. JumpInfo still carries round 5.
  const auto& group = groups[std::min(info.round, count - 1)];
  info.SetJumpInfo({info.round, group->GetRandom_StartInfo(), group, phase});
  info.posInfo = info.JumpInfo->s_info.posinfo;
  return true;
}

HideJumpListInfo::Rounds BattleGroup::JumpRounds(GameStateType phase) const {
  if (!hideJumpListInfo_) return {};
  // Every phase other than WALK gets the list for jumps during the fight.
  return phase == GameStateType::WALK ? hideJumpListInfo_->beforejump_node_list
                                      : hideJumpListInfo_->jump_node_list;
}

PosInfo BattleGroup::GetPosInfoFromMapIndex(int32_t mapIndex) const {
  const auto count = static_cast<int32_t>(posInfos_.size());
  // With six points, index 7 or -1 is redrawn from 0 to 5, while 4 stays. With no points the index
  // is left alone, and the scene's centre serves when the lookup yields nothing.
  if (count > 0 && (mapIndex < 0 || mapIndex >= count)) mapIndex = platform::Random().Range(0, count);
  return TryMapLookUp([&] { return battle_.mapConf->PointAt(posInfos_, mapIndex, "spawn"); })
      .value_or(battle_.SceneCenterPose());
}

int32_t BattleGroup::GetEmptyMapIndex(FightUnitJob) const {
  // Gives 0 to 8 without regard to how many points the node has; GetPosInfoFromMapIndex redraws an
  // index that is too high.
  return platform::Random().Range(0, kSummonPlaces);
}

void BattleGroup::InstanceUnit(const std::shared_ptr<FightUnitInfo>& info, const UnitCallBack& callBack) {
  Node& shell = ShellTemplate().Clone(battle_.UnitParent(groupType_));
  shell.SetName(info->guid);
  FightUnit& unit = *shell.Get<FightUnit>();
  unit.unitInfo = info;
  // Handles already set in the template are kept, and only empty ones are looked up.
  if (!unit.navAgent) unit.navAgent = shell.Get<platform::NavAgent>();
  if (!unit.navObstacle) unit.navObstacle = shell.GetInChildren<platform::NavObstacle>();
  if (info->AttrHp() > 0) {
    return LoadModel(unit, *info, [this, info, callBack](FightUnit& arrived, Handle<Node> model) {
      CreateModel(arrived, info, model);
      callBack(arrived);
    });
  }
  unit.groupType = info->groupType;
  // No model is loaded on this route, so the state is set by hand. isDestroy keeps
  // CheckUnitsAllDied from waiting for a death to play out, and the lock keeps
  // ResurgenceGroupFromDeathUnits away.
  unit.isLockState = unit.isDied = unit.isDestroy = true;
  SetTargetable(unit, false);
  unit.ChangeUnitParent(battle_.deathParent);
  callBack(unit);
}

void BattleGroup::LoadModel(FightUnit& unit, const FightUnitInfo& info,
                            std::function<void(FightUnit&, Handle<Node>)> onLoaded) {
  // Raised before the request, because the loader may answer at once.
  ++FootmanAdding_;
  const auto arrive = [this, waiting = Handle<FightUnit>(unit),
                       onLoaded = std::move(onLoaded)](Handle<Node> model) {
    // Counted down even if the shell is gone, or the side would wait for ever. The waiting
    // refreshes come after onLoaded, so that they find this unit already joined.
    --FootmanAdding_;
    if (waiting) onLoaded(*waiting, model);
    RunWaitingRefreshes();
  };
  Common::res->GetFightUnit(info.localVo->modelName, WhileInBattle(arrive), false, battle_.GetNode());
}

void BattleGroup::CreateModel(FightUnit& unit, const std::shared_ptr<FightUnitInfo>& info,
                              Handle<Node> model) const {
  const HeroBaseStaticVO& row = *info->localVo;
  DetachModel(unit);
  if (model) {
    AttachModel(unit, *model, row.modelScale);
  } else {
    // The unit goes on without a model, so its animator, unitResource and shadow handles stay
    // empty.
    Debugger::LogError("unit [{0}] has no model: \"{1}\" did not load", info->guid, row.modelName);
  }
  // Both players are made anew for each model, after DetachModel has broken off the old one's
  // effects.
  unit.effectPlay = std::make_shared<EffectPlay>(unit);
  unit.petEffectPlay = std::make_shared<PetEffectPlay>(unit);
  unit.InitUnit(info);
  CreateHeadBar(unit);
  if (info->havePet() && unit.unitResource) {
    unit.unitResource->SetBattlePetModel(row.unitType != FightUnitType::UNIT_HERO, row.id, info->petId, unit);
  }
}

void BattleGroup::CreateHeadBar(FightUnit& unit) const {
  // A swapped or revived unit keeps its bar, which is only initialised again.
  if (!unit.topBarManager) {
    const Handle<Node> source = FromLibrary("HeadPoint");
    if (!source || !source->Get<TopBarManager>()) {
      return Debugger::LogError("the template library has no \"HeadPoint\" with a TopBarManager");
    }
    Node& bar = source->Clone(battle_.topBarArea ? *battle_.topBarArea : battle_.GetNode());
    bar.SetName(unit.unitInfo->guid);
    unit.topBarManager = bar.Get<TopBarManager>();
  }
  unit.topBarManager->Init(unit);
}

void BattleGroup::AddFootmanCallBack(FightUnit& unit, bool hide, SpawnType addType) {
  if (unit.isDied) {
    // Only a unit created without HP takes this branch. A revived one has had isDied cleared by
    // ResurgeUnit before it gets here.
    unit.GetNode().SetActive(false);
    deaths_.Add(unit.unitInfo->guid, unit);
    unit.UpdatePetSkillState(true);
  } else {
    if (JumpPhase(addType) != GameStateType::NONE) {
      // Nobody can target the unit by its collider until AddJumpToFootman puts it on the field.
      SetTargetable(unit, false);
      hideJumpList.push_back(unit);
    } else {
      AddFootman(unit);
    }
    if (hide) unit.ShowHide(false);
  }
  unit.RecoverPosInfo();
}

void BattleGroup::AddJumpToFootman(FightUnit& unit) {
  SetTargetable(unit, true);
  // On the field first and off the hidden list second, so that the unit is never missing from both
  // and the side never looks wiped out.
  AddFootman(unit);
  std::erase(hideJumpList, Handle<FightUnit>(unit));
}

bool BattleGroup::CheckResurgeUnit(std::shared_ptr<FightUnitInfo> newInfo, bool fromJump,
                                   UnitCallBack callBack) {
  const Handle<FightUnit> dead = deaths_.ValueOrDefault(newInfo->guid);
  // A unit stays among the dead until its model arrives, so the roster alone would let a second
  // revival start meanwhile.
  if (!dead || std::ranges::count(reviving_, dead) > 0) return false;
  reviving_.push_back(dead);
  dead->isLockState = true;
  dead->GetNode().SetActive(true);
  LoadModel(*dead, *newInfo, [=, this, callBack = std::move(callBack)](FightUnit& unit, Handle<Node> model) {
    ResurgeUnit(unit, newInfo, model, fromJump);
    if (callBack) callBack(unit);
  });
  return true;
}

void BattleGroup::ResurgeUnit(FightUnit& unit, const std::shared_ptr<FightUnitInfo>& info, Handle<Node> model,
                              bool fromJump) {
  std::erase(reviving_, Handle<FightUnit>(unit));
  // A death that is still playing ends here, so that none of its buffs, casts and parts lives on.
  if (!unit.isDestroy) unit.DestroyUnit();
  unit.GetNode().SetActive(true);
  CreateModel(unit, info, model);
  unit.isLockState = false;
  SetTargetable(unit, true);
  unit.ChangeUnitParent(battle_.UnitParent(groupType_));
  // With `fromJump` the callback adds the unit instead, to the field or to the hidden list.
  if (!fromJump) AddFootman(unit);
  deaths_.Remove(info->guid);
  // Must be done before the caller's callback, because AddFootmanCallBack reads isDied to choose
  // the roster.
  unit.isDied = unit.isDestroy = false;
  if (StateManager::Instance().InFightState()) unit.ChangeFightState();
}

void BattleGroup::ResurgeRandomUnit(UnitCallBack callBack) {
  if (deaths_.Count() == 0) return;
  // With three dead the index is 0, 1 or 2. If the one drawn is already being revived, no other is
  // tried and the callback is not called.
  const Handle<FightUnit> unit = deaths_.Values()[platform::Random().Range(0, deaths_.Count())];
  CheckResurgeUnit(unit->unitInfo, false, std::move(callBack));
}

void BattleGroup::ResurgenceGroupFromDeathUnits() {
  deaths_.NoGCForEach([this](const Handle<FightUnit>& unit) {
    // The lock marks units whose revival is under way and those that were created dead.
    if (unit->isLockState || unit->unitInfo->localVo->unitType != FightUnitType::UNIT_HERO) return;
    CheckResurgeUnit(unit->unitInfo, false, {});
  });
}
