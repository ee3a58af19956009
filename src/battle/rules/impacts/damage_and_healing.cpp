// The server checks these results: keep every formula in single precision and in the order written, and
// the draws in the order hit, critical, spread.

#include <algorithm>
#include <limits>

#include "battle/presentation/head_bar/top_bar_manager.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/rules/battle_math.h"
#include "battle/rules/buffs/buff_attrs.h"
#include "battle/rules/impacts/damage_utility.h"
#include "battle/rules/impacts/hp_changes.h"
#include "battle/rules/impacts/impact.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/buff_base_static_vo.h"
#include "config/records/skill_base_static_vo.h"
#include "foundation/my_tools.h"
#include "platform/core/random.h"

namespace DamageUtility {
namespace {

using BattleMath::kPerCent;
using BattleMath::kPerMille;
using BattleMath::Percent;
using platform::ToInt64;
using platform::WrapAdd;
using platform::WrapSubtract;

// The fields of a damage or healing row; a rate and a base are each followed by their growth.
constexpr size_t kRateField = 0, kBaseField = 2, kIgnoreShieldField = 4;

// A floor in per cent: however high the target's miss rating is, a blow still lands 20 times in
// 100.
constexpr int32_t kLeastHitChance = 20;

/// The per-cent chance of a rating against a resistance. Against -1000 any rating above 0 is certain.
int32_t ChanceAgainst(int32_t rating, int32_t resistance) {
  // A rating of 500 against a resistance of 1000 gives 500 / 2000, a chance of 25. The test for 0
  // below keeps the division defined.
  const int32_t divisor = WrapAdd(resistance, 1000);
  if (divisor == 0) return rating > 0 ? 100 : 0;
  return platform::ToInt32(static_cast<float>(rating) / static_cast<float>(divisor) * 100.f);
}

bool RollHit(const FightUnitInfo& caster, const FightUnitInfo& target) {
  return MyTools::ClacPercentRate(
      std::max(kLeastHitChance, ChanceAgainst(caster.AttrHit(), target.AttrMiss())));
}

// Takes the rating as a number instead of reading it from a unit, because a tick rolls with the
// rating kept in its BuffAttrs.
bool RollDamageCrit(int32_t crit, const FightUnitInfo& target) {
  return MyTools::ClacPercentRate(ChanceAgainst(crit, target.AttrCritResist()));
}

/// Applies a critical and then draws the spread of 97 to 102 per cent.
int64_t FinalAmount(float amount, bool crit, int32_t critDamage) {
  // The critical damage is the whole factor in per mille, not an addition: 1500 turns 200 into
  // about 300.
  if (crit) amount *= static_cast<float>(critDamage) * kPerMille;
  // The upper bound is exclusive. The draw is made even for an amount of 0 or below, so the number
  // of draws does not depend on the amount.
  const int32_t spread = platform::Random().Range(97, 103);
  return ToInt64(amount * (static_cast<float>(spread) * kPerCent));
}

/// The caster's part in a damage.
struct Offence {
  // Read from the live caster for a direct blow and from BuffAttrs for a tick. The extra damage
  // and the extra rate are both per mille; the rate is added to the row's own and stays 0 for
  // ticks.
  int32_t attack;
  int32_t extraDamage;
  int32_t extraRate = 0;
};

// With a rate of 1500, a row base of 100, an attack of 1000, a defence of 300 and a net bonus of
// 200, the base is 800 and the result about 1.5 * 800 * 1.2 = 1440.
float RawDamage(const ImpactArguments& row, int32_t level, ElementType element, const Offence& offence,
                const FightUnitInfo& target) {
  const int32_t rate = WrapAdd(row.AtLevel(kRateField, level), offence.extraRate);
  const int32_t pierced =
      WrapSubtract(WrapAdd(row.AtLevel(kBaseField, level), offence.attack), target.TotalDefence(element));
  // Defence cannot push the base below a tenth of the attack: with a row base of 100, an attack of
  // 1000 and a defence of 1500, pierced is -400 and the base becomes 100.
  const int32_t base = std::max(pierced, platform::FloorToInt(static_cast<float>(offence.attack) * 0.1f));
  // Below -1000 this turns the whole product negative; OnHpDamage later treats such a blow as 0.
  const int32_t bonus = WrapSubtract(offence.extraDamage, target.TotalRD(element));
  return static_cast<float>(rate) * kPerMille * static_cast<float>(base) *
         (static_cast<float>(bonus) * kPerMille + 1.f);
}

// The field is optional, so the size is tested before it is read; a shorter row respects shields.
bool IgnoresShields(const ImpactArguments& row) {
  return row.fields.size() > kIgnoreShieldField && row.fields[kIgnoreShieldField] == 1;
}

// The target's healing bonus scales the flat part too: a base of 50, a rate of 800, an attack of
// 1000 and a bonus of 100 give about (50 + 800) * 1.1 = 935.
float RawHealing(const ImpactArguments& row, int32_t level, int32_t attack, const FightUnitInfo& target) {
  const float scaled =
      static_cast<float>(row.AtLevel(kRateField, level)) * kPerMille * static_cast<float>(attack);
  return (static_cast<float>(row.AtLevel(kBaseField, level)) + scaled) *
         (static_cast<float>(target.AttrHeathAdd()) * kPerMille + 1.f);
}

void Flash(FightUnit& target) {
  if (target.unitResource) target.unitResource->HurtMaterialChange(target);
}

/// Hurts the caster by the part of the raw damage that the target reflects.
HpLoss Reflect(const Impact& impact, float raw) {
  // The rate is per mille: raw damage of 2000 at a rate of 100 costs the caster about 200. The raw
  // value carries neither critical nor spread, so reflecting makes no draw of its own.
  const int32_t rate = impact.target.unitInfo->RotalRef(impact.buffVo.element);
  if (rate < 1) return {};
  const HpLoss loss =
      OnHpDamage(impact.from, {.damage = ToInt64(raw * kPerMille * static_cast<float>(rate))});
  // The cause names no source, so the reflecting unit gets no damage or kill trigger, though the
  // caster can die here.
  DamageTriggleCheck({.percent = Percent(loss.lost, impact.from.unitInfo->AttrMaxHp())}, impact.from);
  return loss;
}

// Works from the HP really lost, so what shields absorb feeds nobody. It raises no healing
// triggers.
void StealLife(FightUnit& caster, int32_t rate, int64_t lost) {
  if (rate >= 1)
    OnHpHealth(caster, ToInt64(static_cast<float>(lost) * (static_cast<float>(rate) * kPerMille)));
}

// Report parameters are unsigned 32-bit: a negative amount becomes 0 and one above 4294967295 is
// held there instead of wrapping.
uint32_t AsParameter(int64_t amount) {
  return static_cast<uint32_t>(std::clamp<int64_t>(amount, 0, std::numeric_limits<uint32_t>::max()));
}

/// The blow of a direct damage and all that follows it.
void Strike(const Impact& impact, const Blow& blow, const HpLoss& reflected = {}) {
  FightUnit& caster = impact.from;
  const HpLoss loss = OnHpDamage(impact.target, blow);
  // Stealing comes before the trigger check, so the triggers find the caster's HP already raised.
  StealLife(caster, caster.unitInfo->AttrSuck(), loss.lost);
  DamageTriggleCheck({.source = caster,
                      .percent = Percent(loss.lost, caster.unitInfo->AttrMaxHp()),
                      .crit = blow.crit,
                      .buffVo = &impact.buffVo,
                      .skillVo = impact.skillVo},
                     impact.target);

  ImpactInfo change{.param_1 = blow.crit,
                    .param_2 = AsParameter(loss.absorbed),
                    .param_3 = AsParameter(reflected.lost),
                    .param_4 = AsParameter(reflected.absorbed)};
  change.AddTypeValue(AttrType::Attr_HP, BattleMath::SubtractHp(0, loss.lost));
  // Added after the trigger check, so entries from impacts that the triggers set off stand before
  // this one. The HP change is negative here and positive for a healing.
  ImpactReport(impact).Add(EventTypeEnum::PERFORM_EFFECT, change);
}

struct Healing {
  int64_t gained;
  bool crit;
};

/// A healing's critical is a plain per-mille roll: the target does not resist it.
Healing Heal(Handle<FightUnit> source, FightUnit& target, float amount, int32_t critRate,
             int32_t critDamage) {
  // The critical must be rolled before FinalAmount draws the spread.
  const bool crit = MyTools::ClacThousandthsRate(critRate);
  const int64_t gained = OnHpHealth(target, FinalAmount(amount, crit, critDamage));
  // Raised whatever was gained, so a healing that gives 0 HP still counts as a healing for both
  // units.
  HealTriggleCheck(source, target);
  return {gained, crit};
}

Healing HealDirectly(const Impact& impact, float amount) {
  const FightUnitInfo& caster = *impact.from.unitInfo;
  return Heal(impact.from, impact.target, amount, caster.AttrCrit(), caster.AttrCritDamage());
}

/// Only the ticks of a dependent buff count as its caster's deeds.
Handle<FightUnit> CreditedCaster(const BuffAttrs& buffAttrs, const BuffBaseStaticVO& buffVo) {
  // An empty handle means that the tick steals no life and raises no trigger on the caster.
  return buffVo.isDepend ? buffAttrs.from : Handle<FightUnit>();
}

}  // namespace

void ImpactDamage(const Impact& impact) {
  const auto caster = impact.from.unitInfo, target = impact.target.unitInfo;
  // A miss ends the impact after a single draw, with no flash, reflection or report entry.
  // CalculateImpact still lets the target's marks answer.
  if (!RollHit(*caster, *target)) {
    if (impact.target.topBarManager) impact.target.topBarManager->ShowHudTextAnim("闪避");
    return;
  }
  Flash(impact.target);

  const ElementType element = impact.buffVo.element;
  const bool isActiveSkill = impact.skillVo && impact.skillVo->IsActiveSkill();
  const Offence offence{.attack = caster->AttrAttack(),
                        .extraDamage = caster->TotalED(element, target->localVo->unitType),
                        .extraRate = isActiveSkill ? caster->MainSkillRate() : 0};
  const float raw = RawDamage(impact.arguments, impact.level, element, offence, *target);
  // Settled before the critical roll and the blow, so the caster's own loss, its triggers and even
  // its death come before the target loses anything.
  const HpLoss reflected = Reflect(impact, raw);

  const bool crit = RollDamageCrit(caster->AttrCrit(), *target);
  const int64_t damage = FinalAmount(raw, crit, caster->AttrCritDamage());
  Strike(impact, {damage, impact.isBigSkill, crit, IgnoresShields(impact.arguments)}, reflected);
}

void ImpactXDamge(const Impact& impact) {
  Flash(impact.target);
  // A row without fields only flashes. Any other row needs both fields, because Field reads them
  // with at().
  if (impact.arguments.fields.empty()) return;
  const int32_t percent = impact.Field(0), cap = impact.Field(1);
  float amount =
      static_cast<float>(percent) * kPerCent * static_cast<float>(impact.target.unitInfo->AttrMaxHp());
  // A cap below 1 means no cap. At 10 per cent of 50000 HP the amount is about 5000, and a cap of
  // 3000 lowers it to 3000. No hit, critical or spread is drawn for this kind.
  if (cap >= 1) amount = std::min(amount, static_cast<float>(cap));
  Strike(impact, {.damage = ToInt64(amount), .isBigSkill = impact.isBigSkill, .ignoreShield = true});
}

void ImpactDotDamage(BuffAttrs buffAttrs, FightUnit& target, const BuffBaseStaticVO& buffVo,
                     int32_t buffLevel) {
  const auto row = ImpactArguments::Of(buffVo);
  if (!row) return;
  const FightUnitInfo& info = *target.unitInfo;
  // The attack and bonuses come from BuffAttrs, not from the caster's present state. A tick also
  // skips the hit roll and the reflection.
  const Offence offence{buffAttrs.AttrAttack, buffAttrs.TotalEDAgainst(info.localVo->unitType)};
  const float raw = RawDamage(*row, buffLevel, buffVo.element, offence, info);
  const bool crit = RollDamageCrit(buffAttrs.AttrCrit, info);
  const int64_t damage = FinalAmount(raw, crit, buffAttrs.AttrCritDamage);
  // An earlier stack of this tick may have killed the holder. Its death has been told: this stack takes
  // nothing and tells nothing, but has drawn as it always does, so that the draws that follow stay put.
  if (target.isDied) return;

  const HpLoss loss =
      OnHpDamage(target, {.damage = damage, .crit = crit, .ignoreShield = IgnoresShields(*row)});
  const Handle<FightUnit> caster = CreditedCaster(buffAttrs, buffVo);
  if (caster) StealLife(*caster, buffAttrs.AttrSuck, loss.lost);
  // No skill is passed, so a tick never meets the trigger conditions for normal or active skills.
  DamageTriggleCheck({caster, Percent(loss.lost, buffAttrs.AttrMaxHp), crit, &buffVo}, target);
}

void ImpactHealing(const Impact& impact) {
  const int32_t attack = impact.from.unitInfo->AttrAttack();
  const Healing healing =
      HealDirectly(impact, RawHealing(impact.arguments, impact.level, attack, *impact.target.unitInfo));
  ImpactInfo change{.param_1 = healing.crit};
  change.AddTypeValue(AttrType::Attr_HP, healing.gained);
  ImpactReport(impact).Add(EventTypeEnum::PERFORM_EFFECT, change);
}

void ImpactPercentHealing(const Impact& impact) {
  // The rate grows with the level and is per mille of the target's maximum, not the caster's: 250
  // of 8000 HP gives 2000 before critical and spread.
  const int32_t rate = impact.arguments.AtLevel(kRateField, impact.level);
  HealDirectly(
      impact, static_cast<float>(rate) * kPerMille * static_cast<float>(impact.target.unitInfo->AttrMaxHp()));
}

void ImpactHotHealing(BuffAttrs buffAttrs, FightUnit& target, const BuffBaseStaticVO& buffVo,
                      int32_t buffLevel) {
  const auto row = ImpactArguments::Of(buffVo);
  if (!row) return;
  const float amount = RawHealing(*row, buffLevel, buffAttrs.AttrAttack, *target.unitInfo);
  // There is no test for a dead holder here: OnHpHealth then gives 0, but both draws are still
  // made.
  Heal(CreditedCaster(buffAttrs, buffVo), target, amount, buffAttrs.AttrCrit, buffAttrs.AttrCritDamage);
}

}  // namespace DamageUtility
