// New records for units that are already in the battle.

#include <algorithm>

#include "battle/flow/battle_group.h"
#include "battle/flow/state_manager.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/presentation/timelines/effect_play.h"
#include "battle/rules/unit/fight_unit.h"

namespace {

void FightIfTheFightIsOn(FightUnit& unit) {
  if (StateManager::Instance().InFightState()) unit.ChangeFightState();
}

/// A new record brings new role states, so nothing would end a merge that the unit is in.
void LeaveMerge(FightUnit& unit) {
  unit.CheckTargetAction();
  unit.isLockState = false;
}

// The buffs are cleared through the record the unit still holds, so this has to come before
// InitUnit receives the new one.
void Rebuild(FightUnit& unit, std::shared_ptr<FightUnitInfo> data) {
  LeaveMerge(unit);
  unit.unitInfo->ClearAllBuffs();
  unit.InitUnit(std::move(data));
}

// Compares the new pet with the one in the unit's present record, so it must run before Rebuild
// hands over the new record.
void UpdatePet(FightUnit& unit, const FightUnitInfo& data) {
  if (!data.havePet()) {
    unit.KillPet();
  } else if (data.petId != unit.unitInfo->petId && unit.unitResource) {
    unit.unitResource->SetBattlePetModel(false, data.localVo->id, data.petId, unit);
  }
}

}  // namespace

void BattleGroup::UpdateHookFightData(Team unitInfos) {
  LoadfxApearEffect([this, team = std::move(unitInfos)](Handle<Node> effect) {
    waitingRefreshes_.push_back({team, effect});
    RunWaitingRefreshes();
  });
}

void BattleGroup::RunWaitingRefreshes() {
  // Applying a refresh can itself start loads, which stops the loop. If the first of two refreshes
  // starts two loads, the second waits until the counter has gone from 2 to 0; LoadModel calls
  // this again after each arrival.
  while (FootmanAdding_ == 0 && !waitingRefreshes_.empty()) {
    // Taken off the queue before it is applied, so that a nested call, from a load that completes
    // at once, cannot apply it twice.
    const Refresh refresh = std::move(waitingRefreshes_.front());
    waitingRefreshes_.pop_front();
    refresh.team.NoGCForEach([&](const std::shared_ptr<FightUnitInfo>& data) {
      if (IsCreated(*data)) RefreshUnit(data, refresh.effect);
    });
  }
}

void BattleGroup::RefreshUnit(const std::shared_ptr<FightUnitInfo>& data, Handle<Node> effect) {
  const Handle<FightUnit> unit = footmans_.ValueOrDefault(data->guid);
  if (!unit) {
    // AddFootman also looks among the dead, so a unit that has fallen is revived here rather than
    // created anew.
    AddFootman(data, false, data->spawnType, [effect](FightUnit& added) { PlayAppearEffect(effect, added); });
  } else if (unit->isDied) {
    Rebuild(*unit, data);
  } else if (unit->unitInfo->localId == data->localId) {
    UpdatePet(*unit, *data);
    Rebuild(*unit, data);
    FightIfTheFightIsOn(*unit);
  } else {
    SwapHero(*unit, data, effect);
  }
}

void BattleGroup::SwapHero(FightUnit& unit, const std::shared_ptr<FightUnitInfo>& data, Handle<Node> effect) {
  LeaveMerge(unit);
  unit.ChangeIdleState();
  unit.unitInfo->ClearAllBuffs();
  // The extra shared pointer keeps the player alive until the call returns, whatever happens to
  // the unit's own pointer.
  std::shared_ptr(unit.effectPlay)->BreakAllEffect(true);
  // Held until the new model arrives. If the unit dies first, MoveUnitToDeathDic lifts the lock
  // instead.
  unit.isLockState = true;
  LoadModel(unit, *data, [this, data, effect](FightUnit& swapped, Handle<Node> model) {
    // One that died meanwhile stays dead: with a new record it would stand on the dead roster for good.
    if (swapped.isDied) return;
    CreateModel(swapped, data, model);
    swapped.isLockState = false;
    FightIfTheFightIsOn(swapped);
    PlayAppearEffect(effect, swapped);
  });
}

void BattleGroup::UpdateAttrsRevive() {
  const UnitInfoList records = battle_.unitInfos.ValueOrDefault(groupType_);
  // The unit's new record, when it has one with which it lives.
  const auto renew = [&records](const FightUnit& unit) -> std::shared_ptr<FightUnitInfo> {
    const auto match = std::ranges::find(records, unit.unitInfo->guid, &FightUnitInfo::guid);
    if (match == records.end() || !(*match)->localVo) return nullptr;
    (*match)->posInfo = unit.unitInfo->posInfo;
    // Happens before the HP test, so a unit whose new record has no HP loses its buffs too, but
    // keeps its old record.
    unit.unitInfo->ClearAllBuffs();
    return (*match)->AttrHp() > 0 ? *match : nullptr;
  };
  footmans_.NoGCForEach([&](const Handle<FightUnit>& unit) {
    if (const auto info = renew(*unit)) Rebuild(*unit, info);
  });
  deaths_.NoGCForEach([&](const Handle<FightUnit>& unit) {
    const auto info = renew(*unit);
    // False for a unit that is already being revived, whose pet state is then left alone.
    if (info && CheckResurgeUnit(info, false, {})) unit->UpdatePetSkillState(false);
  });
}
