#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/records/skill_trigger_static_vo.h"
#include "foundation/engine_types.h"

class FightUnit;
class SkillContext;
class SkillContextHola;

/// A passive trigger skill or a halo, waiting for the event or the cooldown that casts it.
class SkillTriggerCondition : public std::enable_shared_from_this<SkillTriggerCondition> {
 public:
  SkillTriggerCondition(FightUnit& owner, std::shared_ptr<SkillContext> skill,
                        const SkillTriggerStaticVO& triggerVo);

  /// Runs the cooldown; a CD_ONLY skill fires whenever it is ready.
  void OnUpdate(float deltaTime);
  /// One event. While an earlier firing is still active the event only counts, or takes a halo back.
  void UpdateConditon(SkillTriggleType type, int32_t condition, int32_t value);

  /// These three act on halos only.
  void AddUnitToHolaSkill(FightUnit& unit);
  void RemoveUnitFromHolaBuffs(const FightUnit& unit);
  void RebackHolaBuffs();

 private:
  bool IsCDOnly() const { return triggerVo_.triggerType == SkillTriggleType::CD_ONLY; }
  bool TriggerEnable() const;
  bool isTriggle() const { return triggerVo_.CheckIsTriggle(triggerValue_); }
  bool isRebackTriggle() const { return rebackVo_ && rebackVo_->CheckIsTriggle(triggerValue_); }
  /// A fresh roll at each call.
  bool isHitRate() const { return triggerVo_.TriggerRateOnce(); }
  bool CheckIsIllegal() const;
  void CountEvent(int32_t value);
  void ExeSkillTriggle();
  void TirggerToDo();
  void TriggleSkillSuccess() { activeing_ = false; }
  SkillContextHola* Halo() const;

  Handle<FightUnit> owner_;
  std::shared_ptr<SkillContext> skill_;
  const SkillTriggerStaticVO& triggerVo_;
  /// The test that takes an HP_CHANGE halo back.
  std::optional<SkillTriggerStaticVO> rebackVo_;
  bool isIllegal_;
  /// The cast has not ended, or the halo has not been taken back.
  bool activeing_ = false;
  int32_t triggerValue_ = 0;
};
