/*
 * Keeps a unit's head bar over the unit and shows its health, shield, skill charge, bubble and
 * floating numbers. Setting up binds the unit, panel and camera, and then resets the bar for the
 * unit's side. An attacker's bar is visible from the start, while a defender's appears on a health
 * update and fades when none has followed for a while. One visibility flag ties this together: it
 * also decides whether the late step moves the bar.
 */
#include "battle/presentation/head_bar/top_bar_manager.h"

#include "battle/flow/battle_manager.h"
#include "battle/presentation/head_bar/nhud_text.h"
#include "battle/presentation/head_bar/world_to_interface.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/rules/unit/fight_unit.h"
#include "foundation/debugger.h"
#include "foundation/my_tools.h"
#include "platform/animation/animator.h"
#include "platform/core/clock.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tweens/widget_tween.h"

using platform::AlphaTween;

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kDefenderShowSeconds = 1;

std::string RawNumbers(const FightUnitInfo& info) {
  const int64_t hp = info.AttrHp(), maxHp = info.AttrMaxHp(), shield = info.ShieldValue();
  // Without a shield the result looks like "500/1000[FF0000]<3500>[-]"; with a shield of 200,
  // "(200)" follows the maximum.
  if (shield <= 0) return fmt::format("{0}/{1}[FF0000]<{2}>[-]", hp, maxHp, info.fight_ability);
  return fmt::format("{0}/{1}({2})[FF0000]<{3}>[-]", hp, maxHp, shield, info.fight_ability);
}

}  // namespace

void TopBarManager::DeclareFields(Fields& fields) {
  fields("main_slider", main_slider)("shield_slider", shield_slider);
  fields("skill_slider", skill_slider)("skill_animator", skill_animator)("hudText", hudText);
  fields("bubble", bubble)("bubbleText", bubbleText)("hpLable", hpLable);
}

void TopBarManager::OnLateStep() { UpdatePosition(); }

void TopBarManager::Init(FightUnit& unit) {
  mUnit = unit;
  const Handle<Node> barNode = main_slider ? main_slider->GetNode().Parent() : nullptr;
  // The panel is taken from the slider's parent, so a fade covers the bar without touching the
  // numbers' own alpha.
  bar_panel = barNode ? barNode->Get<platform::Panel>() : nullptr;
  mCamera = BattleManager::Instance()->mainCamera;
  // Has to come last, since the reset reads the unit, the panel and the camera.
  InitTopBar();
}

void TopBarManager::InitTopBar() {
  isShowHp = IsOfSide(GroupType::ATTACKER);
  if (const auto fill = main_slider ? main_slider->foreground.As<platform::Sprite>() : nullptr) {
    fill->SetSpriteName(isShowHp ? "zhandou-51-02" : "zhandou-51");
  }
  if (bar_panel) {
    // A bar that is used again may be in the middle of a fade.
    if (const auto fade = bar_panel->GetNode().Get<AlphaTween>()) fade->SetEnabled(false);
    bar_panel->SetAlpha(isShowHp ? 1 : 0);
  }
  UpdateSkillBar(0);
  // Only the values are refreshed here; the full health update would make a defender's bar appear
  // before anything has happened to it.
  UpdateHpSlider();
  UpdatePosition();
}

void TopBarManager::UpdateHpBar() {
  if (!main_slider) return;
  UpdateHpSlider();
  UpdateHpFadeTime();
}

void TopBarManager::UpdateHpSlider() {
  if (!mUnit || !mUnit->unitInfo) return;
  const auto info = mUnit->unitInfo;
  if (main_slider) main_slider->SetValue(info->HpSliderProcess());
  if (shield_slider) shield_slider->SetValue(info->ShieldSliderProcess());
  if (hpLable && Debugger::useLog) hpLable->SetText(RawNumbers(*info));
}

void TopBarManager::UpdateHpFadeTime() {
  if (!IsOfSide(GroupType::DEFENCER)) return;
  // Each update restarts the time, so a defender that is hit again within the second keeps its
  // bar.
  showHpTime = platform::Clock::Time();
  ShowHpBar(true);
}

void TopBarManager::UpdateSkillBar(float value) {
  // An unchanged value stops here, so the animation plays once when the bar becomes full and not
  // on every update at 1.
  if (!skill_slider || skill_slider->Value() == value) return;
  skill_slider->SetValue(value);
  if (value == 1 && skill_animator) skill_animator->PlayFromStart("sliderskill_effect");
}

void TopBarManager::ShowHpBar(bool isShow) {
  isShowHp = isShow;
  ShowTweenHpBar(isShow);
}

void TopBarManager::ShowTweenHpBar(bool isShow) {
  if (bar_panel) AlphaTween::Begin(bar_panel->GetNode(), kFadeSeconds, isShow ? 1 : 0);
}

void TopBarManager::ShowHudTextAnim(int64_t value, HudTextLabelType labelType) {
  // Zero and negative amounts show no number.
  if (value < 1) return;
  _showlbltxt = std::to_string(value);
  if (hudText) hudText->Add(_showlbltxt, static_cast<int32_t>(labelType));
}

void TopBarManager::ShowHudTextAnim(const std::string& text) {
  if (hudText) hudText->Add(text, static_cast<int32_t>(HudTextLabelType::INC_BUFF));
}

void TopBarManager::UpdateBubble(const std::string& text) {
  if (bubbleText) bubbleText->SetText(text);
  MyTools::SetActive(bubble, true);
}

void TopBarManager::HideAll(bool isShow) {
  isShowHp = isShow;
  // The numbers are cleared in both cases, even when the bar is being shown.
  if (hudText) hudText->HideAll();
  GetNode().SetActive(isShow);
}

std::optional<Vec3> TopBarManager::WorldToUI(Vec3 point) const { return WorldToInterface(mCamera, point); }

void TopBarManager::UpdatePosition() {
  // A hidden bar is not moved, so a defender's bar stays where it is while it fades out.
  if (!isShowHp || !mUnit) return;
  const Handle<Node> top = mUnit->unitResource ? mUnit->unitResource->topPoint : nullptr;
  // Without a top point or a place on the interface the bar keeps its last position.
  if (const auto place = top ? WorldToUI(top->Position()) : std::nullopt) GetNode().SetPosition(*place);
  // For an update at second 10, the fade starts at 11 and ends at about 11.4. Hiding clears the
  // flag, so this starts one fade and not one each frame.
  if (IsOfSide(GroupType::DEFENCER) && platform::Clock::Time() - showHpTime >= kDefenderShowSeconds) {
    ShowHpBar(false);
  }
}

bool TopBarManager::IsOfSide(GroupType side) const { return mUnit && mUnit->groupType == side; }
