/*
 * Checks what the player sees of a unit: floating numbers, body colour, selection ring and attach
 * points. AddNumberArea puts a number area with recognisable styles on a head bar, the rules then
 * deal blows or healing, and Numbers reads back the text and style of what appeared. The other
 * tests look straight at the unit's material and nodes. The number area must be in place before
 * the first blow, or there is nothing to read.
 */
#include "battle/presentation/head_bar/nhud_text.h"
#include "battle/presentation/head_bar/top_bar_manager.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/rules/impacts/hp_changes.h"
#include "battle/rules/unit/unit_points.h"
#include "platform/render/mesh_renderer.h"
#include "platform/widgets/label.h"
#include "support/battle/skirmish.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class UnitLooks : public Skirmish {
 public:
  /// Gives the unit's head bar a number area whose styles are named after their label types.
  NHUDText& AddNumberArea(const FightUnit& unit) {
    NHUDText& area = Node::Create("numbers").Add<NHUDText>();
    // One style per label type, appended in the order of the enum. Its name ends up in the name of
    // the numbers made from it, which is how a test recognises the style.
    for (const platform::EnumEntry& label : platform::EnumEntries<HudTextLabelType>()) {
      Node& style = Build(R"({"components": [{"type": "Label"}, {"type": "NHUDAnimItem", "pwxtime": 1},
                                             {"type": "HudTextItem", "mLabel": "."}]})");
      style.SetName(std::string(label.name));
      area.battleFonts.push_back(style);
    }
    unit.topBarManager->hudText = area;
    return area;
  }

  /// "text style" for each number, oldest first.
  static std::vector<std::string> Numbers(const NHUDText& area) {
    std::vector<std::string> numbers;
    for (const Handle<Node>& item : area.GetNode().Children()) {
      numbers.push_back(item->Get<platform::Label>()->Text() + " " +
                        item->Name().substr(0, item->Name().find('(')));
    }
    return numbers;
  }

  FightUnit& attacker = AddAttacker({.hp = 100'000});
  // The high miss value makes misses likely, but the tests do not rely on a miss at each attempt.
  FightUnit& defender = AddDefender({.hp = 100'000, .attrs = {{AttrType::Attr_Miss, 1'000'000}}});
};

TEST_F(UnitLooks, NumbersShowTheAmountAskedForInTheStyleOfItsKind) {
  const NHUDText &ours = AddNumberArea(attacker), &theirs = AddNumberArea(defender);
  // The shield of 5000 outlasts the blows, which add up to 2010, so the numbers show the amount
  // asked for and not the HP lost.
  Apply(defender, AddImpact(BuffSubType::SHIELD, "0,0,5000,0"), defender);
  // A blow of 0 shows nothing, 999 and 1000 lie on either side of the change of style, and a big
  // skill keeps its own style even when it crits.
  const DamageUtility::Blow blows[] = {
      {0}, {999}, {1000}, {.damage = 5, .crit = true}, {.damage = 6, .isBigSkill = true, .crit = true}};
  for (const auto& blow : blows) DamageUtility::OnHpDamage(defender, blow);
  Hurt(attacker, 1000);
  // Shows the full 3000 although just 1000 HP were missing.
  DamageUtility::OnHpHealth(attacker, 3000);

  EXPECT_THAT(Numbers(theirs), ElementsAre("999 DEC_HP_DIFANG_DOWN_FOUR", "1000 DEC_HP_DIFANG_UP_FOUR",
                                           "5 DEC_HP_CRIT", "6 INC_ANGER"));
  EXPECT_THAT(Numbers(ours), ElementsAre("1000 DEC_HP_WOFANG", "3000 INC_HP"));
}

TEST_F(UnitLooks, AMissShowsOnlyItsText) {
  const NHUDText& area = AddNumberArea(defender);
  const int32_t blow = AddImpact(BuffSubType::DAMAGE, "1000,0,0,0");
  for (int attempt = 0; attempt < 20; ++attempt) Apply(attacker, blow, defender);
  const auto misses = std::ranges::count(Numbers(area), "闪避 INC_BUFF");
  EXPECT_GT(misses, 0);
  // A miss reports no event, so hits and misses together must make up the 20 attempts.
  EXPECT_THAT(Events(), SizeIs(20 - misses));
}

TEST_F(UnitLooks, AColourLastsAsLongAsItsBuff) {
  const auto skin = Build(R"({"components": [{"type": "MeshRenderer", "material":
      {"shader": {"name": "New_hore"}, "colors": {"_Texture_Color": "#00FF00"}}}]})")
                        .Get<platform::MeshRenderer>();
  defender.unitResource->_render = {skin};
  // Stores the colours to go back to, so it must run after the renderer is set and before the buff
  // changes them.
  defender.unitResource->BufferMaterialColor();

  // The channels run from 0 to 255 and may be fractions: 127.5 / 255 = 0.5.
  Apply(attacker, AddImpact(BuffSubType::COLOR, "255,127.5,0,255", {.cost = 1000}), defender);
  EXPECT_EQ(skin->SharedMaterial()->GetColor("_Texture_Color"), (Color{1, 0.5f, 0, 1}));
  Age(defender, 1);
  EXPECT_EQ(skin->SharedMaterial()->GetColor("_Texture_Color"), (Color{0, 1, 0, 1}));
}

TEST_F(UnitLooks, ARingIsMadeAtItsFirstSelectionAndAgainOnceDestroyed) {
  // A new ring is appended as the last child. As long as there is none, this returns the model
  // itself.
  const auto ring = [this] { return defender.modelParent->Children().back(); };
  const Handle<Node> model = ring();
  defender.SelectEffect(BehaviorType::HARM, false);
  EXPECT_EQ(ring(), model);

  defender.SelectEffect(BehaviorType::HARM, true);
  const Handle<Node> first = ring();
  EXPECT_THAT(first->Name(), testing::StartsWith("effect_xuanzhong_difang"));
  defender.SelectEffect(BehaviorType::HARM, false);
  // Deselecting hides the ring and keeps the node for the next selection.
  EXPECT_FALSE(first->IsActiveSelf());

  first->DestroyNow();
  defender.SelectEffect(BehaviorType::HARM, true);
  EXPECT_TRUE(ring() != model && ring()->IsActiveSelf());
}

TEST_F(UnitLooks, AMissingAttachPointFallsBackWithAWarningUnlessTheUnitIsDead) {
  EXPECT_EQ(MyTools::GetUnitPos(BuffPosType::TOP, defender), defender.unitResource->topPoint);
  EXPECT_EQ(MyTools::GetUnitPos(BuffPosType::SELF_TRANS, defender), defender.modelParent);
  EXPECT_EQ(MyTools::GetUnitPos(BuffPosType::LAND, defender), defender.trans);
  EXPECT_EQ(MyTools::GetUnitPos(BuffPosType::LAND, defender.unitResource, attacker.trans),
            defender.modelParent);
  EXPECT_EQ(MyTools::GetUnitPos(BuffPosType::TOP, nullptr, attacker.trans), attacker.trans);
  Kill(defender);
  EXPECT_EQ(MyTools::GetUnitPos(BuffPosType::LAND, defender), defender.trans);
  // The two warnings come from the two LAND lookups on the living unit. The one after its death is
  // silent, and the TOP lookup does not mention LAND.
  EXPECT_EQ(Logged("未查找到绑点[LAND]"), 2);
}

}  // namespace
