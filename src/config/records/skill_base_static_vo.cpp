/*
 * Builds a skill record from its row and finds the skill behind a given hit. The bits of skilltype
 * steer the parsing: a combo skill gets sub-skill ids, other skills get impacts, and passive or
 * instant ones get no effect configuration. Parsing stores only the ids of sub-skills;
 * TryGetSubSkillVo works on the linked subskills, so for combo skills it needs the loader's
 * linking first.
 */
#include "config/records/skill_base_static_vo.h"

#include "config/effects/skill_effect_config_vo.h"
#include "config/records/table_row.h"
#include "foundation/debugger.h"
#include "foundation/my_tools.h"

SkillBaseStaticVO SkillBaseStaticVO::ParseFromXml(const TableRow& row, const ConfigTexts& texts) {
  SkillBaseStaticVO vo;
  vo.skillId = row.Int("skillId");
  vo.skillIcon = row.Text("skillIcon");
  vo.skillName = row.Text("skillName");
  vo.intervalCd = row.Seconds("cd");
  vo.effectPath = row.Text("effectPath");
  vo.effectPathAuto = row.Text("effectPathAuto");
  vo.skilltype = row.Int("skilltype");
  vo.skillGroup = row.Int("skillGroup");
  // IsComboSkill tests skilltype, which therefore has to be read before this branch.
  if (vo.IsComboSkill()) {
    vo.subskillIds = row.Ids("subskillIds");
  } else {
    vo.impactDic = row.OptionalIds("impactIds");
    if (vo.impactDic.empty()) Debugger::LogError("技能{0}未配置技能作用效果，请检查配置表", vo.skillId);
  }
  vo.behaviorType = row.Enum<BehaviorType>("behaviorType");
  vo.aiLogic = row.Enum<AiLogic>("aiLogic");
  vo.aiPara = row.Enum<AiPara>("aiPara");
  vo.rangeRadius = row.Float("rangeRadius");
  vo.resettarget = row.Flag("resettarget");
  if (!vo.IsPassiveSkill() && !vo.IsShunfaSkill()) {
    // The parser receives a record that is only partly filled: the fields read below this block
    // still hold their defaults.
    vo.configVo = SkillEffectConfigVo::ParseSkillEffectConfig(vo, false, texts);
    vo.configVoAuto = SkillEffectConfigVo::ParseSkillEffectConfig(vo, true, texts);
  }
  vo.limitTime = row.Int("limitTime");
  vo.tmSkillType = row.Enum<TmSkillType>("tmSkillType");
  vo.immuneValue = row.Int("immuneValue");
  vo.triggerPetLight = row.Flag("triggerPetLight");
  return vo;
}

bool SkillBaseStaticVO::CheckSkillType(SkillType skillType) const {
  return MyTools::CheckIntValue(skilltype, static_cast<int32_t>(skillType));
}

bool SkillBaseStaticVO::TryGetSubSkillVo(int32_t hurt_index,
                                         std::shared_ptr<const SkillBaseStaticVO>& skillVo) const {
  if (!IsComboSkill()) {
    if (hurt_index != 0)
      Debugger::LogError("非连招技能[{0}]配置了含有多个受击的技能配置文件[{1}]!", skillId, hurt_index);
    // shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the record.
    skillVo = hurt_index == 0 ? shared_from_this() : nullptr;
    return hurt_index == 0;
  }
  // With two linked sub-skills, indexes 0 and 1 pass and 2 is refused. Before linking the list is
  // empty, so every index is refused.
  if (hurt_index < 0 || hurt_index >= std::ssize(subskills)) {
    Debugger::LogError("连招技能[{0}]取子技能下标[{1}]越界,请检查技能特效配置是否和技能配置相匹配!", skillId,
                       hurt_index);
    skillVo = nullptr;
    return false;
  }
  auto subskill = subskills[hurt_index].lock();
  // The id is looked up at the same index, so subskills must stay parallel to subskillIds. The
  // result is still true here, so callers must test the pointer as well.
  if (!subskill) Debugger::LogError("技能表中找不到[{0}]", subskillIds[hurt_index]);
  skillVo = std::move(subskill);
  return true;
}
