/*
 * Carries a list of buff rows from a skill or other origin to the code that applies each one.
 * CalculateImpacts filters by battle state and rolls the chance for each target, CalculateImpact
 * tests immunity, takes a chain link, reads the row and picks a handler by its kind, and the
 * target's marks then answer. Those answers come back through RollImpact into CalculateImpact with
 * the two units swapped, so the recursion relies on the chain guard to end.
 */
#include "battle/rules/impacts/damage_utility.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/state_manager.h"
#include "battle/rules/impacts/chain_guard.h"
#include "battle/rules/impacts/impact.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/buff_base_static_vo.h"
#include "foundation/debugger.h"
#include "foundation/spatial_tools.h"

namespace DamageUtility {
namespace {

using Handler = void (*)(const Impact&);

// The kind alone selects the handler. SUMMON is absent because CalculateImpacts handles it before
// any target is considered.
Handler HandlerForTheLiving(BuffSubType kind) {
  using enum BuffSubType;
  switch (kind) {
    case DAMAGE: return ImpactDamage;
    case HEALTH: return ImpactHealing;
    case CHANGEATTR: return ImpactChangeAttrs;
    case COMA: return ImpactComa;
    case FROZEN: return ImpactFrozen;
    case SILENT: return ImpactSlient;
    case DOT: return ImpactDot;
    case HOT: return ImpactHot;
    case BREAKSKILL: return ImpactBreakSkill;
    case MARKED: return ImpactMarked;
    case TAUNT: return ImpactTaunt;
    case DISPEL: return ImpactDispel;
    case SHIELD: return ImpactShield;
    case IMPACT_GROUP: return ImpactGroup;
    case IMMUNE: return ImpactImmune;
    case COLOR: return ImpactChangeColor;
    case HT: return ImpactHt;
    case BLOWUP: return ImpactBlowUp;
    case FEAR: return ImpactFear;
    case ELECTRIC_HURT: return ImpactElectricHurt;
    case MARKED_SLOW: return ImpactMarkedSlow;
    case ATK_MARKED: return ImpactMarketAtk;
    case CD_DELAY: return ImpactCDDelay;
    case CHANGE_NORMAL_SKILL: return ImpactChangeNormalSkill;
    case STEAL_BUFF: return ImpactStealBuff;
    case NO_HEALING: return ImpactNoHealing;
    case DEATH_PROTECT: return ImpactDeathProtect;
    case UNIT_TYPE_IMPACTS: return ImpactUnitTypeImpacts;
    case PERCENT_HEALTH: return ImpactPercentHealing;
    case RANGE_OT: return ImpactLand;
    case X_DAMAGE: return ImpactXDamge;
    case MAINSKILL_RATE: return ImpactMainSkillRate;
    case DISPEL_SHIELD: return ImpactDispelShield;
    case REDUCE_PETSKILL_CD: return ImpactReducePetSkillCD;
    default: return nullptr;  // These kinds only draw marked answers.
  }
}

// Keeps other kinds off the dead. A null result skips only the handler, not the marked answers.
Handler HandlerForTheDead(BuffSubType kind) {
  switch (kind) {
    case BuffSubType::RANGE_OT: return ImpactLand;
    case BuffSubType::RESURGE: return ImpactResurge;
    default: return nullptr;
  }
}

/// The target answers the caster with the buffs of every mark that it carries for this kind of impact.
void ImapctMarkedAttacker(const Impact& impact) {
  // Held as a list of its own, so answers that add or remove marks on the target cannot disturb
  // the loop.
  const std::vector<AttackMark> marks =
      impact.target.unitInfo->CheckBuffTypeInMarkedTargetList(impact.buffVo.buffSubType);
  // Marks answer from the last to the first, but the buffs within one mark go in their listed
  // order.
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
    for (const int32_t buffId : mark->buffIds) {
      RollImpact(false, impact.skillVo, impact.target, buffId, impact.from, mark->level);
    }
  }
}

}  // namespace

void CalculateImpacts(bool isBigSkill, const SkillBaseStaticVO* skillVo, FightUnit& from,
                      const std::vector<int32_t>& impacts, int32_t skillLevel, const UnitList& targets,
                      const std::shared_ptr<PosInfo>& posInfo) {
  const BattleManager& battle = *BattleManager::Instance();
  if (battle.IsHook && from.unitInfo->localVo->unitType != FightUnitType::UNIT_HERO) return;
  if (!StateManager::Instance().InFightState()) return;

  for (auto id = impacts.rbegin(); id != impacts.rend(); ++id) {
    const BuffBaseStaticVO* buffVo = battle.GetBuffVo(*id);
    if (!buffVo) continue;
    // Resolved once for the row with the whole target list, not once per target, and without the
    // chance roll below.
    if (buffVo->buffSubType == BuffSubType::SUMMON) {
      ImpactSummon(isBigSkill, skillVo, from, *buffVo, skillLevel, targets, posInfo);
      continue;
    }
    for (const Handle<FightUnit>& target : targets) {
      if (buffVo->ClacHitChance()) CalculateImpact(isBigSkill, skillVo, from, *buffVo, target, skillLevel);
    }
  }
}

void CalculateImpact(bool isBigSkill, const SkillBaseStaticVO* skillVo, FightUnit& from,
                     const BuffBaseStaticVO& buffVo, Handle<FightUnit> target, int32_t skillLevel) {
  // Tested before the guard is built, so an immune or empty target uses up no link of the chain.
  if (!target || target->unitInfo->CheckImmune(buffVo.immuneType)) return;
  // Must stay a named local: it holds its depth until the function returns, and so covers both the
  // handler and the marked answers.
  const ChainGuard link(ChainGuard::Link::Impact, buffVo.buffId);
  if (link.IsRefused()) return;
  const int32_t level = GrowValue(from, buffVo, skillLevel);
  const auto arguments = ImpactArguments::Of(buffVo);
  if (!arguments) return;

  const Impact impact{isBigSkill, skillVo, from, buffVo, *arguments, *target, level};
  const BuffSubType kind = buffVo.buffSubType;
  // Whether the target is dead is read once, before the handler. A target that the handler kills
  // has still been treated as living.
  if (const Handler handler = target->isDied ? HandlerForTheDead(kind) : HandlerForTheLiving(kind))
    handler(impact);
  // Runs even when no handler was found or the handler has just killed the target.
  ImapctMarkedAttacker(impact);
}

void RollImpact(bool isBigSkill, const SkillBaseStaticVO* skillVo, FightUnit& from, int32_t buffId,
                Handle<FightUnit> target, int32_t level) {
  const BuffBaseStaticVO* buffVo = BattleManager::Instance()->GetBuffVo(buffId);
  if (buffVo && buffVo->ClacHitChance()) CalculateImpact(isBigSkill, skillVo, from, *buffVo, target, level);
}

int32_t GrowValue(const FightUnit& from, const BuffBaseStaticVO& buffVo, int32_t skillLevel) {
  if (buffVo.growType != BuffGorwType::PET_LEVEL) return skillLevel;
  // The row is logged at each call but still resolved: with the pet's level when the unit has a
  // pet, otherwise with the skill level.
  Debugger::LogError("----------------> 不可使用宠物等级作为宠物主动技能的成长参数: BUFF ID -> {0}",
                     buffVo.buffId);
  return from.unitInfo->havePet() ? from.unitInfo->petLevel : skillLevel;
}

Vec3 GetNavPosition(Vec3 position) {
  constexpr float kReach = 10;
  return MyTools::SamplePosition(position, kReach);
}

}  // namespace DamageUtility
