#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/rules/report/skill_type_enum.h"
#include "battle/rules/unit/unit_list.h"

struct SkillBaseStaticVO;
struct SkillEffectConfigVo;

/// One skill of one unit during a battle: its cooldown, the impacts of its hits and the search for its
/// targets. Held by shared_ptr, and kept alive by whoever has it resolve a hit.
class BaseSkillContext {
 public:
  /// Passive triggers and halos start ready, any other skill with a full cooldown.
  BaseSkillContext(FightUnit& caster, const SkillBaseStaticVO& row, int32_t level);
  virtual ~BaseSkillContext() = default;

  virtual SkillTypeEnum GetSkillTypeEnum() const = 0;
  /// The targets of a hit, counted from 0. Answers rangeTargets itself, which the next search changes.
  virtual const UnitList& FindSkillTargets(Handle<FightUnit> main, int32_t hurtIndex) = 0;
  /// Fills rangeTargets by the row's AI rule. False when the rule finds nobody.
  virtual bool CheckAilogic(Handle<FightUnit> main, const SkillBaseStaticVO& skillVo) = 0;
  /// Appends to rangeTargets the units that a hit aimed at `center` reaches.
  virtual void CheckSkillRangeTargets(const SkillBaseStaticVO& skillVo, FightUnit& center) = 0;
  /// Resolves a hit. The list must not be one that the hit can change, such as rangeTargets, which a search
  /// that the hit starts fills anew.
  virtual void BombEffect(const UnitList& targets, int32_t hurtIndex) = 0;

  bool IsReady() const { return curCd_ == 0; }
  /// Seconds left.
  float CurCd() const { return curCd_; }
  void SetDefaultCD();
  /// Lengthens the wait, at most to a full cooldown; 0 makes it full, and a negative time does nothing.
  void DelayCD(float seconds);
  /// Answers the part of the cooldown that has passed, 0..1.
  float UpdateSkillCD(float deltaTime);

  /// The impact ids of a hit; empty for a hit that the skill does not have.
  const std::vector<int32_t>& GetImpacts(int32_t hurtIndex);
  /// Forgets the lists that GetImpacts has answered, so not while a hit is being resolved.
  void ClearImpacts() { skillImpacts_.clear(); }
  void ClearBufferTargets();
  /// Sets or clears one bit of triggleValue.
  void SetTriggleValue(int32_t index, bool enable);

  const std::string guid;
  const SkillBaseStaticVO* const localVo;  ///< Never null.
  const int32_t skillLevel;
  const SkillEffectConfigVo* const configVo;  ///< Null for a skill without an effect text.
  const Handle<FightUnit> mUnit;
  UnitList rangeTargets;     ///< Whom the current hit reaches.
  UnitList aiTargets;        ///< The candidates of the AI rule.
  Handle<FightUnit> target;  ///< The candidate that the AI parameter chose.
  int32_t triggleValue = 0;  ///< Flags that a trigger may keep with its skill.

 protected:
  /// The row that describes a hit: a sub-skill of a combo, else the skill itself. Null when there is none.
  const SkillBaseStaticVO* HitRow(int32_t hurtIndex) const;
  /// The search by AI rule and parameter that every kind of skill shares. NEAR and FAR measure from `origin`.
  bool SearchByRule(const SkillBaseStaticVO& skillVo, Vec3 origin);

 private:
  bool GatherCandidates(const SkillBaseStaticVO& skillVo);
  bool GetAllTarget(const SkillBaseStaticVO& skillVo);
  bool GetJobTarget(const SkillBaseStaticVO& skillVo, FightUnitJob unitJob);
  bool GetDeadTarget(const SkillBaseStaticVO& skillVo);
  bool GetRandomTarget(const SkillBaseStaticVO& skillVo, int32_t count);
  /// False when there is no single main target.
  bool CheckAipara(const SkillBaseStaticVO& skillVo, Vec3 origin);

  std::map<int32_t, std::vector<int32_t>> skillImpacts_;
  float curCd_;
};
