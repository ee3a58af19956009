#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/rules/impacts/impact_arguments.h"
#include "battle/rules/report/fight_event.h"
#include "battle/rules/unit/unit_list.h"

struct PosInfo;
struct SkillBaseStaticVO;

// The inside of DamageUtility: what its files share.

/// One buff row landing on one unit that is not immune to it.
struct Impact {
  int32_t SkillId() const;
  int32_t Field(size_t index) const { return arguments.fields.at(index); }

  bool isBigSkill;
  const SkillBaseStaticVO* skillVo;
  FightUnit& from;
  const BuffBaseStaticVO& buffVo;
  const ImpactArguments& arguments;
  FightUnit& target;
  int32_t level;
};

/// Who did what to whom, for the events that one impact adds to the battle report. It holds only values,
/// so an undo action can report after the caster is gone.
class ImpactReport {
 public:
  /// Without a guid, for an impact that leaves nothing behind.
  explicit ImpactReport(const Impact& impact);
  ImpactReport(const Impact& impact, std::string effectGuid);

  void Add(EventTypeEnum type, const ImpactInfo& change = {}) const;

 private:
  std::string attackerGuid_;
  std::string targetGuid_;
  int32_t skillId_;
  int32_t buffId_;
  std::string effectGuid_;
};

namespace DamageUtility {

/// Resolves the row of that id as a consequence of another impact, when it exists and its chance comes up.
void RollImpact(bool isBigSkill, const SkillBaseStaticVO* skillVo, FightUnit& from, int32_t buffId,
                Handle<FightUnit> target, int32_t level);

// Damage and healing.
void ImpactDamage(const Impact& impact);
void ImpactXDamge(const Impact& impact);
void ImpactHealing(const Impact& impact);
void ImpactPercentHealing(const Impact& impact);

// Lasting impacts.
void ImpactChangeAttrs(const Impact& impact);
void ImpactComa(const Impact& impact);
void ImpactFrozen(const Impact& impact);
void ImpactBlowUp(const Impact& impact);
void ImpactFear(const Impact& impact);
void ImpactElectricHurt(const Impact& impact);
void ImpactSlient(const Impact& impact);
void ImpactTaunt(const Impact& impact);
void ImpactDot(const Impact& impact);
void ImpactHot(const Impact& impact);
void ImpactLand(const Impact& impact);
void ImpactShield(const Impact& impact);
void ImpactImmune(const Impact& impact);
void ImpactNoHealing(const Impact& impact);
void ImpactChangeColor(const Impact& impact);
void ImpactMarketAtk(const Impact& impact);
void ImpactChangeNormalSkill(const Impact& impact);
void ImpactDeathProtect(const Impact& impact);
void ImpactMainSkillRate(const Impact& impact);

// Instant impacts.
void ImpactDispel(const Impact& impact);
void ImpactDispelShield(const Impact& impact);
void ImpactStealBuff(const Impact& impact);
void ImpactMarked(const Impact& impact);
void ImpactMarkedSlow(const Impact& impact);
void ImpactUnitTypeImpacts(const Impact& impact);
void ImpactGroup(const Impact& impact);
void ImpactBreakSkill(const Impact& impact);
void ImpactCDDelay(const Impact& impact);
void ImpactReducePetSkillCD(const Impact& impact);

// Impacts that bring units onto the field.
void ImpactSummon(bool isBigSkill, const SkillBaseStaticVO* skillVo, FightUnit& from,
                  const BuffBaseStaticVO& buffVo, int32_t skillLevel, const UnitList& targets,
                  const std::shared_ptr<PosInfo>& posInfo);
void ImpactHt(const Impact& impact);
void ImpactResurge(const Impact& impact);

}  // namespace DamageUtility
