#pragma once

#include <cstdint>
#include <string>

#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

class FightUnit;

/// The styles of floating numbers. WOFANG is the attacking side and DIFANG the defending one; UP_FOUR is
/// for 1000 and more. The battle shows big-skill damage as INC_ANGER and texts as INC_BUFF.
NAMED_ENUM(HudTextLabelType, INC_HP, INC_MP, INC_ANGER, INC_BUFF, DEC_HP_CRIT, DEC_HP_WOFANG,
           DEC_HP_DIFANG_UP_FOUR, DEC_HP_DIFANG_DOWN_FOUR);

/// A unit's head bar: HP, shield, skill charge and floating numbers.
class TopBarManager final : public Component {
 public:
  void Init(FightUnit& unit);
  void UpdateHpBar();
  /// 0..1.
  void UpdateSkillBar(float value);
  /// A value below 1 shows nothing.
  void ShowHudTextAnim(int64_t value, HudTextLabelType labelType);
  void ShowHudTextAnim(const std::string& text);
  /// Clears the numbers, and shows or hides the bar.
  void HideAll(bool isShow);
};
