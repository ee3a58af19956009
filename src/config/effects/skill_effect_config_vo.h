#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/battle_enums.h"
#include "config/config_texts.h"
#include "config/effects/camera_tool_info.h"
#include "config/effects/muti_info.h"

struct SkillBaseStaticVO;

/// How one cast of a skill plays. The lists keep the order of their text.
struct SkillEffectConfigVo {
  int32_t skillId = 0;
  bool isGodSkill = false;
  bool isSpellsKill = false;                      ///< A casting phase comes before the effects.
  bool isStraightFly = false;                     ///< Flights go in a straight line.
  bool isFlySkill = false;                        ///< There are flight effects.
  bool isTargetSkill = false;                     ///< There are effects on the target.
  UnitStateEnum castState = UnitStateEnum::none;  ///< Named after the "@" of the effect path.

  std::optional<MutiInfo> spell_mutiInfo;        ///< The casting phase.
  std::optional<MutiInfo> spell_audio_mutiInfo;  ///< Its sound.
  std::vector<MutiInfo> cast_delayed_list;       ///< Start-up effects.
  std::vector<MutiInfo> shoot_delayed_list;      ///< Flight effects.
  std::vector<MutiInfo> target_delayed_list;     ///< Effects on the target.
  std::vector<MutiInfo> hurt_delayed_list;       ///< Entry i is hit number i.
  std::vector<CameraToolInfo> camera_effect_list;
  std::vector<MutiInfo> audio_delayed_list;
  std::vector<MutiInfo> hideshow_delay_list;  ///< Parts of the caster's model.
  std::vector<MoveInfo> moveinfo_list;

  float roundendkey_delay = 0;  ///< Seconds.
  float roundendall_delay = 0;  ///< Seconds.
  EffectPos effectPos = EffectPos::TARGET_FIRST;

  /// Reads the text that the row's normal or automatic effect path names; null for an empty path. A
  /// missing text is logged and leaves the defaults. Throws ConfigError.
  static std::shared_ptr<const SkillEffectConfigVo> ParseSkillEffectConfig(const SkillBaseStaticVO& localVo,
                                                                           bool isAuto,
                                                                           const ConfigTexts& texts);
  /// The model path without an evolution's ending "_1" or "_2".
  static std::string CheckEvoModelName(std::string_view modelPath);

 private:
  void ParseCastState(const std::string& effectPath);
  void ParseConfigParams(const std::string& effectPath, const ConfigTexts& texts);
  void ReadValue(std::string_view key, std::string_view value);
};
