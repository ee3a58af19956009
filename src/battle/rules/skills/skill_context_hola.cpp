/*
 * Gives the attribute bonuses of a halo and keeps each of them in buffs_ until it is taken back. A
 * cast finds its units through the target search, while a unit that joins is only compared with
 * the side each hit aims at; both paths meet in CheckBuffs. Bonuses are taken back for one unit or
 * for the whole halo.
 */
#include "battle/rules/skills/skill_context_hola.h"

#include <utility>

#include "battle/flow/battle_manager.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/skill_base_static_vo.h"
#include "foundation/debugger.h"

// A bonus on HP raises trigger events, which can reach this halo again. So a bonus is always changed
// while it is outside buffs_.

SkillContextHola::SkillContextHola(FightUnit& caster, const SkillBaseStaticVO& row, int32_t level)
    : SkillContext(caster, row, level) {
  if (!CheckHolaSkillConfig()) {
    Debugger::LogError("光环技能[{0}]AI规则配置错误,仅可配全体目标/自身目标！", row.skillId);
  }
}

bool SkillContextHola::CheckHolaSkillConfig() const {
  // A parameter other than NONE would narrow the whole side down to one main target.
  return (localVo->aiLogic == AiLogic::ALL && localVo->aiPara == AiPara::NONE) ||
         (localVo->aiLogic == AiLogic::SELF && localVo->rangeRadius == 0);
}

void SkillContextHola::ExeHolaSkillImpacts(Handle<FightUnit> main) {
  for (int32_t hit = 0; hit < HitCount(); ++hit) CreateBuffs(FindSkillTargets(main, hit), hit);
}

void SkillContextHola::AddUnitToHolaSkill(FightUnit& unit) {
  for (int32_t hit = 0; hit < HitCount(); ++hit) {
    if (IsFit(unit, hit)) CheckBuffs(unit, hit);
  }
}

bool SkillContextHola::IsFit(const FightUnit& unit, int32_t hurtIndex) const {
  const SkillBaseStaticVO* row = HitRow(hurtIndex);
  const bool isFriend = unit.groupType == mUnit->groupType;
  // A HELP row suits the caster's own group and a HARM row any other; a hit without a row suits
  // nobody.
  return row && row->behaviorType == (isFriend ? BehaviorType::HELP : BehaviorType::HARM);
}

// The list is taken by value, because FindSkillTargets answers rangeTargets, which a search
// started by a bonus would change during the walk.
void SkillContextHola::CreateBuffs(UnitList targets, int32_t hurtIndex) {
  for (const Handle<FightUnit>& unit : targets) {
    if (unit) CheckBuffs(*unit, hurtIndex);
  }
}

void SkillContextHola::CheckBuffs(FightUnit& unit, int32_t hurtIndex) {
  // This walks the list kept by GetImpacts, so ClearImpacts must not run while bonuses are being
  // given.
  for (const int32_t buffId : GetImpacts(hurtIndex)) {
    const BuffBaseStaticVO* row = BattleManager::Instance()->GetBuffVo(buffId);
    std::optional<HolaBuff> buff = row ? HolaBuff::CreateBuff(unit, *row, skillLevel) : std::nullopt;
    if (!buff) continue;
    buff->UpdateUnit();
    buffs_.push_back(std::move(*buff));
  }
}

void SkillContextHola::RemoveUnitFromHolaBuffs(const FightUnit& unit) {
  // Going backwards, an erased entry shifts only those already looked at: of five entries, erasing
  // index 3 moves just index 4.
  for (size_t index = buffs_.size(); index-- > 0;) {
    // Taking a bonus back can lead to a nested removal that shortens buffs_, so the index is
    // compared with the present size in each round.
    if (index >= buffs_.size() || !buffs_[index].CheckUnit(unit)) continue;
    HolaBuff buff = std::move(buffs_[index]);
    buffs_.erase(buffs_.begin() + static_cast<ptrdiff_t>(index));
    buff.RebackUnit();
  }
}

void SkillContextHola::RebackBuffs() {
  // The exchange empties buffs_ before the first bonus is taken back, so a nested call finds none
  // of these to take back again.
  for (HolaBuff& buff : std::exchange(buffs_, {})) buff.RebackUnit();
  Clear();
}
