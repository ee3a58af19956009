/*
 * Checks the bar over a unit's head: its fill, its place, its fading, its skill flash and its
 * floating numbers. The fixture builds two units, a bar and an orthographic UI camera, and GiveTo
 * ties the bar to one unit. From then on the tests change the unit or call the bar directly, let
 * time run and read the widgets back. Which side the unit fights on decides both the sprite and
 * whether the bar stays or fades.
 */
#include "battle/presentation/head_bar/nhud_text.h"
#include "battle/presentation/head_bar/top_bar_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/widgets/controls/slider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "support/battle/skirmish.h"
#include "support/platform/allocations.h"
#include "ui/pages/ui_manager.h"

namespace {

// The sliders sit under "bar", whose panel carries the fading alpha, while "raw" lies outside it.
// The number style is an inactive child, and the bar and its NHUDText share the root node.
constexpr char kBar[] = R"({
  "components": [{"type": "TopBarManager", "main_slider": "bar/hp", "shield_slider": "bar/shield",
                  "skill_slider": "bar/skill", "skill_animator": "bar/skill", "hudText": ".", "hpLable": "raw"},
                 {"type": "NHUDText", "battleFonts": ["style"]}],
  "children": [
    {"name": "bar", "components": [{"type": "Panel"}], "children": [
      {"name": "hp", "components": [{"type": "Sprite"}, {"type": "Slider", "foreground": "."}]},
      {"name": "shield", "components": [{"type": "Slider"}]},
      {"name": "skill", "components": [{"type": "Slider"}, {"type": "Animator", "controller": {"states": {
        "rest": {"length": 1}, "sliderskill_effect": {"length": 0.2, "next": "rest"}}}}]}]},
    {"name": "raw", "components": [{"type": "Label"}]},
    {"name": "style", "active": false, "components": [{"type": "NHUDAnimItem", "pwxtime": 1}, {"type": "HudTextItem"}]}]})";

class HeadBar : public Skirmish {
 public:
  // The members below are built before this body runs, so the bar exists before the camera is
  // published; it gets its Init later, in GiveTo. The UI manager is disabled because it is here to
  // supply the camera, not to run pages.
  HeadBar() {
    uiCamera = Build(R"({"components": [{"type": "Camera", "orthographic": true}]})").Get<platform::Camera>();
    Common::uiManager = Node::Create("pages").Add<Corvane::UIManager>();
    Common::uiManager->SetEnabled(false);
    Common::uiManager->uiCamera = uiCamera;
  }

  // Links the unit to the bar before Init, so both sides know each other once a hit or an update
  // arrives.
  void GiveTo(FightUnit& unit) {
    unit.topBarManager = bar;
    bar.Init(unit);
  }
  float Alpha() const { return bar.GetNode().Find("bar")->Get<platform::Panel>()->Alpha(); }
  std::string Fill() const { return bar.main_slider->foreground.As<platform::Sprite>()->SpriteName(); }

  Handle<platform::Camera> uiCamera;
  FightUnit& attacker = AddAttacker({.hp = 600, .maxHp = 1000});
  FightUnit& defender = AddDefender({.position = {0, 0, 5}});
  TopBarManager& bar = *Build(kBar).Get<TopBarManager>();
};

TEST_F(HeadBar, AnAttackersStaysOverItsHeadAndShowsHpAndShield) {
  Debugger::useLog = true;
  GiveTo(attacker);
  EXPECT_EQ(Fill(), "zhandou-51-02");
  EXPECT_EQ(bar.hpLable->Text(), "600/1000[FF0000]<0>[-]");

  attacker.unitInfo->UpdateShieldAttr(AttrUpdateType::INC, 1000);
  // With a shield both sliders are scaled to maximum hp plus shield: hp shows 600 / 2000 = 0.3,
  // and the shield slider reaches (600 + 1000) / 2000 = 0.8, ahead of the hp.
  bar.UpdateHpBar();
  EXPECT_FLOAT_EQ(bar.main_slider->Value(), 0.3f);
  EXPECT_FLOAT_EQ(bar.shield_slider->Value(), 0.8f);
  EXPECT_EQ(bar.hpLable->Text(), "600/1000(1000)[FF0000]<0>[-]");

  attacker.GetNode().SetPosition({2, 0, 1});
  RunSeconds(3);
  // The bar and the unit are seen by different cameras, so their places can be compared only on
  // the screen.
  const Vec2 shown = uiCamera->WorldToScreenPoint(bar.GetNode().Position());
  const Vec2 head = Battle().mainCamera->WorldToScreenPoint({2, 0, 1});
  EXPECT_LT(glm::distance(shown, head), 0.1f);
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(HeadBar, ADefendersShowsForASecondAfterEachHitAndFadesWithoutAllocating) {
  GiveTo(defender);
  EXPECT_EQ(Fill(), "zhandou-51");
  EXPECT_EQ(Alpha(), 0);

  Hurt(defender, 1);
  RunSeconds(0.2f);
  // Half the alpha after 0.2 s means that fading in takes about 0.4 s.
  EXPECT_NEAR(Alpha(), 0.5, 0.05);
  RunSeconds(0.7f);
  Hurt(defender, 1);
  // This is 1.8 s after the first hit but 0.9 s after the second, so full alpha shows that the
  // second hit restarted the time. Another 0.6 s makes 1.5 s, enough to fade out.
  RunSeconds(0.9f);
  EXPECT_EQ(Alpha(), 1);

  const auto before = AllocationCount();
  RunSeconds(0.6f);
  const auto after = AllocationCount();
  EXPECT_EQ(after, before);
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(HeadBar, TheSkillBarFlashesOnceWhenItFills) {
  GiveTo(attacker);
  bar.UpdateSkillBar(1);
  EXPECT_EQ(bar.skill_animator->StateName(), "sliderskill_effect");
  RunSeconds(0.5f);
  // The flash lasts 0.2 s and is over by now; a second full value must not start it again, because
  // the bar was already full.
  bar.UpdateSkillBar(1);
  EXPECT_EQ(bar.skill_animator->StateName(), "rest");
}

TEST_F(HeadBar, ShowsNumbersFromOneUpUntilItIsHidden) {
  GiveTo(attacker);
  bar.ShowHudTextAnim(1250, HudTextLabelType::INC_HP);
  bar.HideAll(true);
  // Zero is turned away before the text is stored, so the earlier "1250" stays; 1 is the smallest
  // amount shown here.
  bar.ShowHudTextAnim(0, HudTextLabelType::INC_HP);
  EXPECT_FALSE(bar.hudText->isVisible());
  EXPECT_EQ(bar._showlbltxt, "1250");
  bar.ShowHudTextAnim(1, HudTextLabelType::INC_HP);
  EXPECT_TRUE(bar.hudText->isVisible());
  EXPECT_EQ(bar._showlbltxt, "1");
  // With false the bar's own node goes inactive along with its numbers.
  bar.HideAll(false);
  EXPECT_FALSE(bar.hudText->isVisible() || bar.GetNode().IsActiveSelf());
}

}  // namespace
