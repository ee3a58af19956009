/*
 * Keeps the buffs of one unit in nested lists: by position, then by buff id, then as stacks in
 * order of arrival. A new buff enters at once, but ending one through dispel, theft, cost or cover
 * only marks it. The next UpdateDurationBuffs finds it inactive, runs its undo, lowers its type
 * count and erases it. The undo callbacks, the type counts and the record of shown effects stand
 * beside the lists, so a change to one has to keep the others in step.
 */
#include <algorithm>
#include <iterator>
#include <limits>

#include "battle/rules/buffs/duration_buff.h"
#include "battle/rules/unit/fight_unit_info.h"
#include "config/records/buff_base_static_vo.h"
#include "foundation/my_tools.h"

namespace {

constexpr int32_t kEveryRow = std::numeric_limits<int32_t>::max();

// Each value sits behind a shared pointer, so the reference stays good while more keys are added.
// It lasts no longer than the entry, unless someone else holds the value too.
template <class Key, class Value>
Value& FindOrAdd(SuperDictionary<Key, std::shared_ptr<Value>>& map, Key key) {
  if (!map.ContainsKey(key)) map.Add(key, std::make_shared<Value>());
  return *map.Item(key);
}

/// Marks every stack, also one that is marked already, and answers their guids.
std::vector<std::string> End(const std::vector<std::vector<std::shared_ptr<DurationBuff>>>& rows,
                             DesdroyFrom reason) {
  std::vector<std::string> guids;
  for (const auto& stacks : rows) {
    for (const auto& buff : stacks) {
      buff->SetDestroyBuffType(reason);
      guids.push_back(buff->guid);
    }
  }
  return guids;
}

}  // namespace

std::shared_ptr<DurationBuff> FightUnitInfo::AddDurationBuff(const std::string& buffGuid,
                                                             Handle<FightUnit> attacker, FightUnit& target,
                                                             const BuffBaseStaticVO& buffVo,
                                                             int32_t skillLevel, Action undo) {
  if (undo) destroyCallBackDic_.Add(buffGuid, std::move(undo));
  const auto buff = std::make_shared<DurationBuff>(buffGuid, attacker, target, buffVo, skillLevel);
  Rows& rows = FindOrAdd(buffList_, buffVo.buffPos);
  Stacks& stacks = FindOrAdd(rows, buffVo.buffId);

  // Land buffs pile up without a limit and raise no count triggers.
  if (buffVo.buffPos == BuffPosType::LAND) {
    stacks.push_back(buff);
    PlayBuffEffect(buff);
  } else {
    // Runs before the new stack goes in, so that one is not counted. With maxCount 3 and three
    // active stacks the oldest is marked, and the new one makes three again.
    CheckActiveBuffCount(stacks, buffVo.maxCount);
    stacks.push_back(buff);
    // Counts the different buff ids at this position, not the stacks, so a second stack of the
    // same id leaves it unchanged. Both triggers below get this one reading, whatever the first of
    // them sets off.
    const int32_t rowCount = rows.Count();
    if (buffVo.buffPos != BuffPosType::NONE) {
      // One buff per position is on record as showing. The earlier one gives way here but stays in
      // the lists and goes on ticking.
      if (const auto shown = buffShowingDic_.find(buffVo.buffPos); shown != buffShowingDic_.end()) {
        shown->second->DestoryBuff();
      }
      PlayBuffEffect(buff);
    }
    Raise(SkillTriggleType::BUFF_COUNT, buffVo.buffId, rowCount);
    Raise(SkillTriggleType::BUFF_COUNT_COST, buffVo.buffId, rowCount);
  }
  UpdateBuffTypeCount(buffVo.buffSubType, true);
  return buff;
}

// A maxCount of 0 or less means no limit. New stacks are appended, so the first active one is the
// oldest; stacks already marked are neither counted nor chosen.
void FightUnitInfo::CheckActiveBuffCount(const Stacks& stacks, int32_t maxCount) {
  if (maxCount <= 0 || std::ranges::count_if(stacks, &DurationBuff::IsActive) != maxCount) return;
  (*std::ranges::find_if(stacks, &DurationBuff::IsActive))->SetDestroyBuffType(DesdroyFrom::COVER);
}

void FightUnitInfo::UpdateDurationBuffs(float deltaTime) {
  buffList_.NoGCForEach([&](BuffPosType position, const std::shared_ptr<Rows>& rows, int32_t) {
    TickPosition(position, *rows, deltaTime);
  });
}

void FightUnitInfo::TickPosition(BuffPosType position, Rows& rows, float deltaTime) {
  rows.NoGCForEach([&](int32_t buffId, const std::shared_ptr<Stacks>& stacks, int32_t) {
    TickStacks(*stacks, deltaTime);
    // Dropping emptied ids keeps rows.Count() equal to the ids that still have stacks, which is
    // the number AddDurationBuff reports.
    if (stacks->empty()) rows.Remove(buffId);
  });
  if (rows.Count() > 0) {
    // RetireBuff takes the position off the record, so a buff that remains gets its effect played
    // here. The removal above leaves no empty stack list, which front() needs.
    if (!buffShowingDic_.contains(position)) PlayBuffEffect(rows.LastValue()->front());
  } else if (buffList_.ValueOrDefault(position).get() == &rows) {
    buffList_.Remove(position);
  }
}

void FightUnitInfo::TickStacks(Stacks& stacks, float deltaTime) {
  const auto tick = [&](int32_t, const std::shared_ptr<DurationBuff>& buff) {
    // A buff that ends during its own OnUpdate stays in the list and is retired on the next tick.
    if (buff->IsActive()) return buff->OnUpdate(deltaTime);
    RetireBuff(*buff);
    // Erased by identity and not by index, because the undo run in RetireBuff may have changed the
    // list.
    std::erase(stacks, buff);
  };
  // The false walks from the last stack to the first, so an erased stack does not shift those
  // still to be visited.
  MyTools::ListForEachNoGC(stacks, tick, false);
}

void FightUnitInfo::RetireBuff(DurationBuff& buff) {
  buff.DesdroyLogic();
  const Action undo = destroyCallBackDic_.ValueOrDefault(buff.guid);
  // Taken out before it runs, so an undo that reaches back into this unit's buffs cannot be found
  // and run a second time.
  destroyCallBackDic_.Remove(buff.guid);
  if (undo) undo();
  UpdateBuffTypeCount(buff.buffVo.buffSubType, false);
  DestroyBuffEffect(buff);
  buff.DisApearTrigger();
}

// A decrease touches only a type that is on record. If an undo has cleared everything, the
// decrease that follows in RetireBuff would otherwise leave the type at -1, and the next buff
// would bring it only to 0.
void FightUnitInfo::UpdateBuffTypeCount(BuffSubType buffSubType, bool inc) {
  if (inc || buffTypeCount_.contains(buffSubType)) buffTypeCount_[buffSubType] += inc ? 1 : -1;
}

// A buff marked as ended still counts here until a tick retires it.
bool FightUnitInfo::CheckHaveBuff(BuffSubType buffSubType) const {
  const auto count = buffTypeCount_.find(buffSubType);
  return count != buffTypeCount_.end() && count->second > 0;
}

void FightUnitInfo::PlayBuffEffect(const std::shared_ptr<DurationBuff>& buff) {
  buff->PlayBuffEffet();
  buffShowingDic_[buff->buffVo.buffPos] = buff;
}

void FightUnitInfo::DestroyBuffEffect(DurationBuff& buff) {
  buff.DestoryBuff();
  // The position goes off the record whichever buff it named; TickPosition then plays an effect
  // for the stacks that remain.
  buffShowingDic_.erase(buff.buffVo.buffPos);
}

// The result is a copy that shares the buffs, so callers can loop over it while the lists
// themselves change.
std::vector<std::shared_ptr<DurationBuff>> FightUnitInfo::Buffs() const {
  Stacks buffs;
  for (const auto& rows : buffList_.Values()) {
    for (const auto& stacks : rows->Values()) buffs.insert(buffs.end(), stacks->begin(), stacks->end());
  }
  return buffs;
}

int64_t FightUnitInfo::CostShieldValue(int64_t damage) {
  if (shieldValue_ <= 0) return damage;
  for (const auto& buff : Buffs()) {
    if (buff->buffVo.buffSubType != BuffSubType::SHIELD) continue;
    // What one shield buff answers is the damage handed to the next; at 0 nothing is left to
    // absorb.
    damage = buff->UpdateFreeAttr(damage);
    if (damage == 0) break;
  }
  return damage;
}

template <class Accept>
std::vector<FightUnitInfo::Stacks> FightUnitInfo::SelectRows(int32_t rowCount, Accept accept) const {
  std::vector<Stacks> selected;
  buffList_.NoGCForEach([&](const std::shared_ptr<Rows>& rows) {
    rows->NoGCForEach([&](const std::shared_ptr<Stacks>& stacks) {
      // All stacks of a row share a buff id, so the first one speaks for the row. The limit counts
      // rows: 2 takes the first two matches with all their stacks, and 0 takes none.
      if (std::ssize(selected) < rowCount && !stacks->empty() && accept(stacks->front()->buffVo)) {
        // Copied newest first, so the guids that End returns come in that order too.
        selected.emplace_back(stacks->rbegin(), stacks->rend());
      }
    });
  });
  return selected;
}

// A buffId of 0 stands for every buff of the type.
std::vector<std::string> FightUnitInfo::DispelBuffs(BuffSubType buffType, int32_t buffId) {
  const auto matches = [&](const BuffBaseStaticVO& row) {
    return row.buffSubType == buffType && (buffId == 0 || row.buffId == buffId);
  };
  return End(SelectRows(kEveryRow, matches), DesdroyFrom::DISPEL);
}

std::vector<std::string> FightUnitInfo::DispelBuffs(BehaviorType behaviorType, int32_t rowCount) {
  const auto matches = [&](const BuffBaseStaticVO& row) {
    return row.canClear && row.behaviorType == behaviorType;
  };
  // SelectRows would take nothing for 0, while callers here mean every row by it.
  return End(SelectRows(rowCount == 0 ? kEveryRow : rowCount, matches), DesdroyFrom::DISPEL);
}

std::vector<StolenBuffs> FightUnitInfo::StealBuffs(int32_t rowCount) {
  const std::vector<Stacks> candidates = SelectRows(kEveryRow, [](const BuffBaseStaticVO& row) {
    return row.canSteal && row.behaviorType == BehaviorType::HELP;
  });
  // Only live stacks are taken. An ended one, a stolen one too, stays until the next tick, and taking it
  // again would copy it once more: two thieves robbing each other would double the stacks at every turn.
  std::vector<Stacks> rows;
  // The limit is applied after the ended stacks are gone, so a row with no live stack does not use
  // up one of the rowCount places.
  for (const Stacks& stacks : candidates) {
    if (std::ssize(rows) >= rowCount) break;
    Stacks live;
    std::ranges::copy_if(stacks, std::back_inserter(live), &DurationBuff::IsActive);
    if (!live.empty()) rows.push_back(std::move(live));
  }
  std::vector<StolenBuffs> loot;
  for (const Stacks& stacks : rows) {
    loot.push_back({stacks.front()->buffVo.buffId});
    for (const auto& buff : stacks) loot.back().stacks.push_back(buff->Attrs());
  }
  End(rows, DesdroyFrom::STEAL);
  return loot;
}

void FightUnitInfo::RemoveBuffs(int32_t buffId) {
  End(SelectRows(kEveryRow, [buffId](const BuffBaseStaticVO& row) { return row.buffId == buffId; }),
      DesdroyFrom::COST);
}

void FightUnitInfo::AddMarkedTargetDic(const std::string& buffGuid, BuffSubType buffType, AttackMark mark) {
  markedTargetDic_[buffType].Add(buffGuid, std::move(mark));
}

void FightUnitInfo::DelMarkedTargetDic(const std::string& buffGuid, BuffSubType buffType) {
  const auto marks = markedTargetDic_.find(buffType);
  if (marks != markedTargetDic_.end()) marks->second.Remove(buffGuid);
}

std::vector<AttackMark> FightUnitInfo::CheckBuffTypeInMarkedTargetList(BuffSubType buffType) const {
  const auto marks = markedTargetDic_.find(buffType);
  return marks == markedTargetDic_.end() ? std::vector<AttackMark>() : marks->second.Values();
}

// Ends each buff's effect but runs no undo. Marked targets stay, whereas Clear drops them and
// leaves the effects alone.
void FightUnitInfo::ClearAllBuffs() {
  for (const auto& buff : Buffs()) buff->DestoryBuff();
  DropBuffs();
}

void FightUnitInfo::Clear() {
  DropBuffs();
  markedTargetDic_.clear();
}

void FightUnitInfo::DropBuffs() {
  // Emptying the inner lists too ends a tick that is under way.
  for (const auto& rows : buffList_.Values()) {
    for (const auto& stacks : rows->Values()) stacks->clear();
    rows->Clear();
  }
  buffList_.Clear();
  destroyCallBackDic_.Clear();
  buffTypeCount_.clear();
  buffShowingDic_.clear();
  shieldValue_ = 0;
}
