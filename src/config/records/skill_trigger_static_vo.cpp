/*
 * Reads a trigger row and decides whether an observed value fires it. The threshold test and the
 * chance roll are separate calls, and neither invokes the other.
 */
#include "config/records/skill_trigger_static_vo.h"

#include "config/records/table_row.h"
#include "foundation/my_tools.h"

namespace {

// The conditions of an HP_CHANGE trigger.
constexpr int32_t kHpAtMost = 0, kHpAbove = 1;

}  // namespace

SkillTriggerStaticVO SkillTriggerStaticVO::ParseFromXml(const TableRow& row) {
  return {.skillId = row.Int("skillId"),
          .triggerType = row.Enum<SkillTriggleType>("triggerType"),
          .triggerCondition = row.Int("triggerCondition"),
          .triggerRate = row.Int("triggerRate"),
          .triggerValue = row.Int("triggerValue")};
}

bool SkillTriggerStaticVO::TriggerRateOnce() const {
  return triggerRate <= 0 || MyTools::ClacThousandthsRate(triggerRate);
}

bool SkillTriggerStaticVO::CheckIsTriggle(int64_t triggleValue) const {
  using enum SkillTriggleType;
  switch (triggerType) {
    case BUFF_DISAPEAR:
    case BUFF_COUNT:
    case BUFF_COUNT_COST: return triggleValue == triggerValue;
    // With a threshold of 300, a value of 300 satisfies kHpAtMost and 301 satisfies kHpAbove, so
    // exactly one of the two holds for any value.
    case HP_CHANGE: return triggerCondition == (triggleValue > triggerValue ? kHpAbove : kHpAtMost);
    // Here triggerValue plays no part; the observed value itself must be 1.
    case START_ONLY: return triggleValue == 1;
    default: return triggleValue >= triggerValue;
  }
}

bool SkillTriggerStaticVO::TryGetRebackTrigger(SkillTriggerStaticVO& vo) const {
  if (triggerType != SkillTriggleType::HP_CHANGE) return false;
  // The unnamed fields fall back to 0, so the opposite trigger carries no skill id, and its rate
  // of 0 makes TriggerRateOnce always succeed.
  vo = {.triggerType = triggerType,
        .triggerCondition = triggerCondition == kHpAtMost ? kHpAbove : kHpAtMost,
        .triggerValue = triggerValue};
  return true;
}
