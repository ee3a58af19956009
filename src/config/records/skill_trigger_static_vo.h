#pragma once

#include <cstdint>

#include "config/battle_enums.h"

class TableRow;

/// A row of the trigger table: when a passive or halo skill fires. Halo skills without a row of their
/// own use the row of skill 0.
struct SkillTriggerStaticVO {
  int32_t skillId = 0;
  SkillTriggleType triggerType{};
  int32_t triggerCondition = 0;
  int32_t triggerRate = 0;   ///< Per mille; 0 or less means always.
  int32_t triggerValue = 0;  ///< The threshold.

  static SkillTriggerStaticVO ParseFromXml(const TableRow& row);

  bool CheckTriggerCondition(SkillTriggleType type, int32_t condition) const {
    return type == triggerType && condition == triggerCondition;
  }
  /// A fresh roll of `triggerRate`. "Always" takes no draw.
  bool TriggerRateOnce() const;
  /// Whether an observed value meets the threshold, in the way of the trigger's type.
  bool CheckIsTriggle(int64_t triggleValue) const;
  /// For an HP_CHANGE trigger, the opposite test of the same threshold; false for any other type.
  bool TryGetRebackTrigger(SkillTriggerStaticVO& vo) const;
};
