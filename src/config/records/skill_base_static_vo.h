#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/battle_enums.h"
#include "config/config_texts.h"

class TableRow;
struct SkillEffectConfigVo;

/// A row of the skill table. Always held by shared_ptr.
struct SkillBaseStaticVO : std::enable_shared_from_this<SkillBaseStaticVO> {
  int32_t skillId = 0;
  std::string skillIcon;
  std::string skillName;
  float intervalCd = 0;  ///< The cool-down, in seconds.
  /// These name the effect texts of normal and of automatic casts.
  std::string effectPath, effectPathAuto;
  int32_t skillGroup = 0;
  EffectPos effectPos = EffectPos::TARGET_FIRST;
  int32_t skilltype = 0;             ///< Bits by SkillType.
  std::vector<int32_t> subskillIds;  ///< Of a combo skill, one per hit.
  BehaviorType behaviorType{};
  AiLogic aiLogic{};
  AiPara aiPara{};
  float rangeRadius = 0;
  bool resettarget = false;  ///< Each hit searches its targets anew.
  int32_t limitTime = 0;     ///< Uses per battle.
  TmSkillType tmSkillType{};
  int32_t immuneValue = 0;  ///< Bits by ImmuneType, in force during the cast.
  bool triggerPetLight = false;
  std::vector<int32_t> impactDic;  ///< Ids of buff rows; a combo skill has none.
  /// Null for a passive or instant skill, and where the path is empty.
  std::shared_ptr<const SkillEffectConfigVo> configVo, configVoAuto;
  /// The rows of `subskillIds`, linked by the loader; empty for an id that the table lacks.
  std::vector<std::weak_ptr<const SkillBaseStaticVO>> subskills;

  /// Also reads the row's effect texts.
  static SkillBaseStaticVO ParseFromXml(const TableRow& row, const ConfigTexts& texts);

  bool CheckSkillType(SkillType skillType) const;
  bool IsPassiveSkill() const { return CheckSkillType(SkillType::PASSIVE); }
  bool IsComboSkill() const { return CheckSkillType(SkillType::COMBO); }
  bool IsNormalSkill() const { return CheckSkillType(SkillType::NORMALATTACK); }
  bool IsPassiveTriggleSkill() const { return CheckSkillType(SkillType::PASSIVE_TRIGGER); }
  bool IsHaloSkill() const { return CheckSkillType(SkillType::HALO); }
  bool IsShunfaSkill() const { return CheckSkillType(SkillType::SHUNFA); }
  bool IsActiveSkill() const { return CheckSkillType(SkillType::ACTIVE); }
  bool IsActivePetSkill() const { return CheckSkillType(SkillType::ACTIVE_PET); }
  /// The skill aims at dead units.
  bool IsCheckDeadUnit() const { return aiLogic == AiLogic::DEAD; }

  /// The automatic configuration when it is asked for and there is one, else the normal one.
  const std::shared_ptr<const SkillEffectConfigVo>& GetConfigVo(bool pvpAuto) const {
    return pvpAuto && configVoAuto ? configVoAuto : configVo;
  }
  const std::vector<int32_t>& GetSkillImpactDic() const { return impactDic; }

  /// The skill whose impacts hit number `hurt_index` (from 0) applies: a combo skill's sub-skill, or any
  /// other skill itself for its one hit. False, with an error line, for a hit that the skill does not
  /// have. True with null, and an error line, for a sub-skill that the table lacks.
  bool TryGetSubSkillVo(int32_t hurt_index, std::shared_ptr<const SkillBaseStaticVO>& skillVo) const;
};
