/*
 * Copies the guids and ids of an impact when a report is built, so that each later Add can send an
 * event to the FightReportBuilder without touching the impact or its units again.
 */
#include "battle/rules/impacts/impact.h"

#include "battle/rules/report/fight_report_builder.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/buff_base_static_vo.h"
#include "config/records/skill_base_static_vo.h"
#include "foundation/common.h"

// Answers 0 for an impact that no skill cast.
int32_t Impact::SkillId() const { return skillVo ? skillVo->skillId : 0; }

ImpactReport::ImpactReport(const Impact& impact) : ImpactReport(impact, Common::EMPTY_GUID) {}

ImpactReport::ImpactReport(const Impact& impact, std::string effectGuid)
    : attackerGuid_(impact.from.unitInfo->guid),
      targetGuid_(impact.target.unitInfo->guid),
      skillId_(impact.SkillId()),
      buffId_(impact.buffVo.buffId),
      effectGuid_(std::move(effectGuid)) {}

void ImpactReport::Add(EventTypeEnum type, const ImpactInfo& change) const {
  FightReportBuilder::Instance().AddEffectEvent(0, type, attackerGuid_, targetGuid_, skillId_, buffId_,
                                                effectGuid_, change);
}
