/*
 * Keeps the cooldown of a skill and searches for its targets. A search has two stages that share
 * the member lists: the AI rule gathers candidates into aiTargets, then the AI parameter either
 * passes them all on to rangeTargets or picks one as target, around which the derived class
 * collects the units reached. Both stages append and neither empties the lists, so they have to be
 * cleared before a fresh search. Impact ids are read from a hit's row once and kept until
 * ClearImpacts.
 */
#include "battle/rules/skills/base_skill_context.h"

#include <algorithm>

#include "battle/flow/battle_manager.h"
#include "battle/rules/battle_math.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/skill_base_static_vo.h"
#include "foundation/debugger.h"
#include "foundation/my_tools.h"
#include "platform/core/random.h"

namespace {

bool IsAutomaticPvp() {
  const BattleManager& battle = *BattleManager::Instance();
  return battle.isPvp && battle.isAuto;
}

// The side is relative to the caster: the row's behaviorType and the caster's group together
// select the list.
const UnitList& LivingUnits(const SkillBaseStaticVO& skillVo, const FightUnit& caster) {
  return BattleManager::Instance()->GetGroupFootmans(skillVo.behaviorType, caster.groupType);
}

/// How well a unit suits an AI parameter; the highest wins. A double holds every attribute exactly.
double Score(AiPara aiPara, const FightUnit& unit, Vec3 origin) {
  const FightUnitInfo& info = *unit.unitInfo;
  // The MIN cases and NEAR negate their value, so a single search for the maximum serves every
  // parameter. Under NEAR, distances of 3 and 8 score -3 and -8, and the unit at 3 wins.
  switch (aiPara) {
    case AiPara::HPMAX: return info.HpRateValue();
    case AiPara::HPMIN: return -info.HpRateValue();
    case AiPara::ATKMAX: return info.AttrAttack();
    case AiPara::ATKMIN: return -static_cast<double>(info.AttrAttack());
    case AiPara::PHYDEFMAX: return info.AttrPhysicalDefense();
    case AiPara::PHYDEFMIN: return -static_cast<double>(info.AttrPhysicalDefense());
    case AiPara::MAGDEFMAX: return info.AttrMagicDefense();
    case AiPara::MAGDEFMIN: return -static_cast<double>(info.AttrMagicDefense());
    case AiPara::FAR: return glm::distance(origin, unit.GetNode().Position());
    case AiPara::NEAR: return -glm::distance(origin, unit.GetNode().Position());
    default: return 0;
  }
}

/// Of equal candidates the first wins, which is also what an unknown parameter picks.
Handle<FightUnit> Pick(const UnitList& candidates, AiPara aiPara, Vec3 origin) {
  // The list must not be empty, which CheckAipara ensures. A lone candidate is answered without
  // drawing a random number.
  if (candidates.size() == 1) return candidates.front();
  // MPMAX and MPMIN have no score of their own and are drawn at random, just like RANDOM.
  if (aiPara == AiPara::RANDOM || aiPara == AiPara::MPMAX || aiPara == AiPara::MPMIN) {
    return candidates[platform::Random().Range(0, static_cast<int32_t>(candidates.size()))];
  }
  return *std::ranges::max_element(
      candidates, {}, [&](const Handle<FightUnit>& unit) { return Score(aiPara, *unit, origin); });
}

}  // namespace

// Only the address of the row is kept, so the row has to outlive the context.
BaseSkillContext::BaseSkillContext(FightUnit& caster, const SkillBaseStaticVO& row, int32_t level)
    : guid(MyTools::GUID()),
      localVo(&row),
      skillLevel(level),
      configVo(row.GetConfigVo(IsAutomaticPvp()).get()),
      mUnit(caster),
      curCd_(row.IsPassiveTriggleSkill() || row.IsHaloSkill() ? 0 : row.intervalCd) {
  // Searches come in frames that may otherwise allocate nothing.
  const size_t units = BattleManager::Instance()->UnitRoom();
  rangeTargets.reserve(units);
  aiTargets.reserve(units);
}

void BaseSkillContext::SetDefaultCD() { curCd_ = localVo->intervalCd; }

void BaseSkillContext::DelayCD(float seconds) {
  if (seconds == 0) SetDefaultCD();
  // With an interval of 10 and 4 seconds left, a delay of 3 gives 7, while a delay of 8 is cut to
  // 10.
  if (seconds > 0) curCd_ = std::min(curCd_ + seconds, localVo->intervalCd);
}

float BaseSkillContext::UpdateSkillCD(float deltaTime) {
  // Leaving here when nothing remains also keeps an interval of 0 away from the division below.
  if (curCd_ <= 0) return 1;
  // The clamp ends the wait at exactly 0, which IsReady compares with. With an interval of 10 and
  // 4 seconds left, a step of 1 leaves 3 and answers 0.7.
  curCd_ = std::max(curCd_ - deltaTime, 0.f);
  return (localVo->intervalCd - curCd_) / localVo->intervalCd;
}

const SkillBaseStaticVO* BaseSkillContext::HitRow(int32_t hurtIndex) const {
  std::shared_ptr<const SkillBaseStaticVO> row;
  // Only the plain pointer leaves this method, so something other than the local shared_ptr must
  // keep the row alive.
  return localVo->TryGetSubSkillVo(hurtIndex, row) ? row.get() : nullptr;
}

const std::vector<int32_t>& BaseSkillContext::GetImpacts(int32_t hurtIndex) {
  // The entry is made even when the hit has no row, so an unknown hit is looked up once and
  // answers an empty list from then on. A std::map keeps earlier answers valid while entries for
  // other hits are added.
  const auto [entry, isNew] = skillImpacts_.try_emplace(hurtIndex);
  if (isNew) {
    if (const SkillBaseStaticVO* row = HitRow(hurtIndex)) entry->second = row->GetSkillImpactDic();
  }
  return entry->second;
}

void BaseSkillContext::ClearBufferTargets() {
  target = {};
  rangeTargets.clear();
  aiTargets.clear();
}

void BaseSkillContext::SetTriggleValue(int32_t index, bool enable) {
  triggleValue = MyTools::BinNumberBitValue(triggleValue, index, enable);
}

bool BaseSkillContext::SearchByRule(const SkillBaseStaticVO& skillVo, Vec3 origin) {
  // SELF skips the candidate stage: the caster is the centre, and aiTargets and target stay as
  // they were.
  if (skillVo.aiLogic == AiLogic::SELF) {
    CheckSkillRangeTargets(skillVo, *mUnit);
    return true;
  }
  if (!GatherCandidates(skillVo)) {
    Debugger::LogWarning("技能[{0}] 未通过AI规则参数查询到目标或者位置，请检查配置表！", skillVo.skillId);
    return false;
  }
  // The search counts as successful even when no main target is named. With AiPara::NONE the
  // candidates are already in rangeTargets, and no area is spread around them.
  if (CheckAipara(skillVo, origin)) CheckSkillRangeTargets(skillVo, *target);
  return true;
}

bool BaseSkillContext::GatherCandidates(const SkillBaseStaticVO& skillVo) {
  switch (skillVo.aiLogic) {
    case AiLogic::ALL: return GetAllTarget(skillVo);
    case AiLogic::TANK: return GetJobTarget(skillVo, FightUnitJob::TANK);
    case AiLogic::WARRIOR: return GetJobTarget(skillVo, FightUnitJob::WARRIOR);
    case AiLogic::MAGIC: return GetJobTarget(skillVo, FightUnitJob::MAGIC);
    case AiLogic::MARKSMAN: return GetJobTarget(skillVo, FightUnitJob::MARKSMAN);
    case AiLogic::AUXILIARIES: return GetJobTarget(skillVo, FightUnitJob::AUXILIARIES);
    case AiLogic::DEAD: return GetDeadTarget(skillVo);
    default: return false;
  }
}

bool BaseSkillContext::GetAllTarget(const SkillBaseStaticVO& skillVo) {
  const UnitList& side = LivingUnits(skillVo, *mUnit);
  aiTargets.insert(aiTargets.end(), side.begin(), side.end());
  return !side.empty();
}

bool BaseSkillContext::GetJobTarget(const SkillBaseStaticVO& skillVo, FightUnitJob unitJob) {
  const size_t before = aiTargets.size();
  for (const Handle<FightUnit>& unit : LivingUnits(skillVo, *mUnit)) {
    if (unit->unitInfo->localVo->unitJob == unitJob) aiTargets.push_back(unit);
  }
  // When nobody on the side has the job, one random unit of that side stands in. Comparing with
  // the earlier size counts only what this call added.
  return aiTargets.size() > before || GetRandomTarget(skillVo, 1);
}

bool BaseSkillContext::GetDeadTarget(const SkillBaseStaticVO& skillVo) {
  const size_t before = aiTargets.size();
  for (const Handle<FightUnit>& unit :
       BattleManager::Instance()->GetGroupDeadUnits(skillVo.behaviorType, mUnit->groupType)) {
    const FightUnitType type = unit->unitInfo->localVo->unitType;
    // The dead of these three types are passed over. If no others are left the rule fails, with no
    // fallback to living units.
    if (type != FightUnitType::UNIT_INVALID && type != FightUnitType::UNIT_CALL &&
        type != FightUnitType::UNIT_TOWER) {
      aiTargets.push_back(unit);
    }
  }
  return aiTargets.size() > before;
}

bool BaseSkillContext::GetRandomTarget(const SkillBaseStaticVO& skillVo, int32_t count) {
  const UnitList& side = LivingUnits(skillVo, *mUnit);
  if (side.empty()) return false;
  for (const int32_t index : MyTools::CreateRandomNoRepeat(0, static_cast<int32_t>(side.size()), count)) {
    aiTargets.push_back(side[index]);
  }
  return true;
}

bool BaseSkillContext::CheckAipara(const SkillBaseStaticVO& skillVo, Vec3 origin) {
  // Without a parameter every candidate becomes a target, and false tells SearchByRule that there
  // is no centre.
  if (skillVo.aiPara == AiPara::NONE) {
    rangeTargets.insert(rangeTargets.end(), aiTargets.begin(), aiTargets.end());
    return false;
  }
  if (aiTargets.empty()) {
    Debugger::LogWarning("________________________AI规则未查找到目标,检查aiTargets是否为空");
    return false;
  }
  target = Pick(aiTargets, skillVo.aiPara, origin);
  return true;
}
