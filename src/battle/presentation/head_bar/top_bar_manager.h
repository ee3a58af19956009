#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/battle_enums.h"
#include "foundation/engine_types.h"
#include "platform/core/enum_names.h"

namespace platform {
class Animator;
class Camera;
class Label;
class Panel;
class Slider;
}  // namespace platform

class FightUnit;
class NHUDText;

/// The styles of floating numbers. WOFANG is the attacking side and DIFANG the defending one; UP_FOUR is
/// for 1000 and more. The battle shows big-skill damage as INC_ANGER and texts as INC_BUFF.
NAMED_ENUM(HudTextLabelType, INC_HP, INC_MP, INC_ANGER, INC_BUFF, DEC_HP_CRIT, DEC_HP_WOFANG,
           DEC_HP_DIFANG_UP_FOUR, DEC_HP_DIFANG_DOWN_FOUR);

/// A unit's head bar: HP, shield, skill charge and floating numbers. It runs on frame time, so it goes on
/// while the battle is paused. An attacker's bar is always visible, a defender's for a second after each
/// change of its HP.
class TopBarManager final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnLateStep() override;

  void Init(FightUnit& unit);
  /// Styles the bar for the unit's side, fills it and places it.
  void InitTopBar();

  /// UpdateHpSlider and UpdateHpFadeTime; nothing without an HP bar.
  void UpdateHpBar();
  void UpdateHpSlider();
  /// Fades a defender's bar in and restarts its second.
  void UpdateHpFadeTime();
  /// 0..1. Becoming full plays the bar's animation.
  void UpdateSkillBar(float value);
  void ShowHpBar(bool isShow);
  void ShowTweenHpBar(bool isShow);

  /// A value below 1 shows nothing.
  void ShowHudTextAnim(int64_t value, HudTextLabelType labelType);
  void ShowHudTextAnim(const std::string& text);
  /// The bubble stays as long as the bar.
  void UpdateBubble(const std::string& text);
  /// Clears the numbers, and shows or hides the bar.
  void HideAll(bool isShow);

  /// Where the interface shows what the battle camera shows at that point, at z = 0. None without either.
  std::optional<Vec3> WorldToUI(Vec3 point) const;

  // Authored; any may be missing.
  Handle<platform::Slider> main_slider, shield_slider, skill_slider;
  Handle<platform::Animator> skill_animator;
  Handle<NHUDText> hudText;
  Handle<Node> bubble;
  Handle<platform::Label> bubbleText;
  Handle<platform::Label> hpLable;  ///< Shows the raw numbers while console logging is on.

  std::string _showlbltxt;  ///< The last number shown.

 private:
  void UpdatePosition();
  bool IsOfSide(GroupType side) const;

  Handle<FightUnit> mUnit;
  Handle<platform::Camera> mCamera;
  Handle<platform::Panel> bar_panel;
  bool isShowHp = false;
  double showHpTime = 0;  ///< Of the last HP change.
};
