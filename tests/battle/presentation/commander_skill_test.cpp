/*
 * Checks how a commander's skill is aimed by dragging an icon over the ground and then cast, by
 * hand or automatically. The fixture sets up a camera looking straight down, three foes and a
 * script page that answers the icon's callbacks with battle events, so a drag runs from finger to
 * icon to script to battle. A test first gives a hero a skill, then aims with AimAt and casts with
 * LetGo, and reads hits, rings and markers back. Some tests call the hero's component directly and
 * leave the icon out.
 */
#include "battle/presentation/camera/rts_camera.h"
#include "battle/presentation/commander/line_range_ctrl.h"
#include "battle/presentation/commander/lines_gr.h"
#include "battle/presentation/commander/pet_effect_play.h"
#include "battle/presentation/commander/skill_context_no_master.h"
#include "battle/presentation/commander/skill_ui_drag_item.h"
#include "battle/presentation/effect_stage.h"
#include "battle/presentation/script_interface.h"
#include "config/static_data_model.h"
#include "platform/render/line_renderer.h"
#include "resources/loaders/resource_manager.h"
#include "support/platform/near.h"
#include "support/platform/widget_test.h"

using namespace testing;

namespace {

// The hit at 0.25 s comes before the 0.4 s that LetGo and CastAutomatically wait, while the glow
// lasts longer, so a test can read both hits and BlastPlace right after a cast.
constexpr char kBlast[] =
    "目标特效信息=glow,0,0,2,0\n受击特效信息=spark,0.25,0,2,0\n回合结束关键帧延迟=0.5\n回合结束总延时=0.5\n";

/// What a battle page does with its icon.
constexpr char kPageScript[] = R"(
  Page = {}
  function Ctrl.OnDragDropStart() table.insert(Page, 'start') end
  function Ctrl.OnDragDropMove(icon, aims)
    table.insert(Page, aims and 'aim' or 'back')
    Send(aims and 'battle_god_skill_select' or 'battle_god_skill_cancel', Hero)
  end
  function Ctrl.OnDragDropRelease(icon, aims)
    table.insert(Page, aims and 'cast' or 'drop')
    if aims then Send('battle_god_skill_cast', Hero) end
  end
  function Ctrl.RoundOverDragEnd() table.insert(Page, 'over') end)";

/// Three foes abreast, of which the right one is the weakest, and an icon at the bottom of the screen.
class CommanderSkill : public EffectStage {
 protected:
  CommanderSkill() {
    platform::Layers::Define(31, "SceneLand");
    Build(R"({"layer": "SceneLand", "components": [{"type": "BoxCollider", "size": [200, 0, 200]}]})");
    Battle().rtsCamera->SetEnabled(false);
    camera.GetNode().SetTag("MainCamera");
    // Pitched by 90 degrees at a height of 40, the camera sees +z as up on the screen, so a band
    // that runs up the screen keeps its x on the ground.
    camera.GetNode().SetPosition({0, 40, 0});
    camera.GetNode().SetEulerAngles({90, 0, 0});

    // A library indexes its templates once, so the aids need a new one.
    auto& library = Node::Create("library").Add<CombinPerfab>();
    library.combin_prefabs = std::exchange(Common::resourceManager->combinPerfab, library)->combin_prefabs;
    for (const char* name : {"effect_fanwei_red", "effect_fanwei_green", "effect_fanwei_red_zhixian",
                             "DrawLine", "effect_xuanzhong_difang", "effect_xuanzhong_wofang"}) {
      // Doubled braces come out of fmt as single ones, so DrawLine becomes a root of that name
      // with a child "DrawLine part". Tests look for the part, and step to its parent when they
      // need the aid's component.
      const std::string json =
          fmt::format(R"({{"name": "{0}", "children": [{{"name": "{0} part"}}]}})", name);
      library.combin_prefabs.push_back(BuildTemplate(name, json));
    }
    left = AddDefender({.position = {-6, 0, 5}});
    middle = AddDefender({.position = {0, 0, 5}});
    right = AddDefender({.attack = 1, .position = {6, 0, 5}});

    Node& node = Build(R"({"layer": "UI",
      "components": [{"type": "BoxCollider", "size": [60, 60, 0]}, {"type": "SkillUIDragItem"}]})");
    node.SetParent(BuildScriptInterface(*this), platform::Keep::LocalPose);
    node.SetLocalPosition(kIconPlace);
    icon = node.Get<SkillUIDragItem>();
    Run(kPageScript);
    RunFrames();
  }

  SkillBaseStaticVO& GiveSkill(TmSkillType kind, const SkillSpec& spec, const std::string& text = kBlast) {
    SkillBaseStaticVO& row = AddTimedSkill(text, spec);
    row.tmSkillType = kind;
    GiveSkill(row);
    return row;
  }
  // Each call adds another hero and points both `hero` and the script's Hero at it, so later drags
  // and events concern the newest one. Earlier heroes are not removed here.
  void GiveSkill(const SkillBaseStaticVO& row) {
    hero = AddAttacker({.position = {0, 0, -10}, .type = FightUnitType::UNIT_HERO, .petSkill = row.skillId});
    Lua().Globals().Set("Hero", hero->unitInfo->guid);
  }

  /// Drags the icon, from its place or from where it is, until it covers that point of the ground.
  void AimAt(Vec3 ground) {
    // Only the first call of a drag presses the finger. Later ones measure from where the icon is
    // now, so one drag can visit several points until LetGo clears the flag.
    if (!std::exchange(isHeld, true)) finger.Press(Vec2(*icon->ScreenPoint()));
    finger.MoveBy(Vec2(camera.WorldToScreenPoint(ground) - *icon->ScreenPoint()), 4);
  }
  void LetGo() {
    isHeld = false;
    finger.Release();
    RunSeconds(0.4f);
  }
  void CastAutomatically() {
    Battle().isAuto = true;
    Run("Send('battle_god_skill_auto_cast_atk', Hero)");
    RunSeconds(0.4f);
  }

  std::vector<int> FoeHits() const { return {Hits(*left), Hits(*middle), Hits(*right)}; }
  static std::vector<Handle<FightUnit>> Ringed() {
    std::vector<Handle<FightUnit>> units;
    // The ring's part sits below the unit it marks, so the unit is found by walking up. The order
    // follows the scene tree, hence the unordered match where two units are ringed.
    for (const Handle<Node>& ring : Shown("effect_xuanzhong_difang part"))
      units.push_back(ring->GetInParents<FightUnit>());
    return units;
  }
  static Vec3 BlastPlace() { return Shown("glow").at(0)->Position(); }
  std::string PageCalls() const { return Eval("table.concat(Page, ' ')"); }

  static constexpr Vec3 kIconPlace{0, -450, 0};

  platform::Camera& camera = *Battle().mainCamera;
  Handle<FightUnit> hero, left, middle, right;
  Handle<SkillUIDragItem> icon;
  Finger finger{*this};
  bool isHeld = false;
};

// The finger's height over its start goes 9, 11, 61 and 6. The page hears nothing of the move at
// 9, then one aim and, at the end, one back: further moves on the same side of the line add no
// entry.
TEST_F(CommanderSkill, TheIconAimsOnlyAboveItsLine) {
  GiveSkill(TmSkillType::QUANTI, {});
  finger.Press(Vec2(*icon->ScreenPoint()));
  finger.MoveBy({30, 9});
  EXPECT_EQ(PageCalls(), "start");
  finger.MoveBy({0, 2});
  finger.MoveBy({0, 50});
  finger.MoveBy({0, -55}, 5);
  EXPECT_THAT(Ringed(), IsEmpty());
  LetGo();
  EXPECT_EQ(PageCalls(), "start aim back drop");
  EXPECT_THAT(icon->GetNode().LocalPosition(), IsNear(kIconPlace, 0.1f));

  AimAt({});
  // The round ends with the icon in the air. The page gets one over, and neither the move and
  // release that follow nor a second end without a drag add anything.
  icon->RoundOverDragEnd();
  finger.MoveBy({0, 50});
  LetGo();
  icon->RoundOverDragEnd();
  EXPECT_EQ(PageCalls(), "start aim back drop start aim over");
  EXPECT_THAT(icon->GetNode().LocalPosition(), IsNear(kIconPlace, 0.1f));
  EXPECT_THAT(FoeHits(), Each(0));
}

TEST_F(CommanderSkill, ALineRunsToOneUnitAndMovesOnWhenThatDies) {
  GiveSkill(TmSkillType::DANTI, {.aiPara = AiPara::ATKMIN});
  hero->petEffectPlay->SelectSkill();
  const Handle<LinesGR> made = LinesGR::current;
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->IsEnabled() || made->GetNode().Get<platform::LineRenderer>()->IsEnabled());
  AimAt({-2, 0, -2});
  const auto line = Shown("LinesGR").at(0)->Get<platform::LineRenderer>();
  // The drag makes the page select again, and that has to reuse the line made above rather than
  // add another.
  EXPECT_EQ(line->GetNode().Get<LinesGR>(), made);
  EXPECT_TRUE(made->IsEnabled() && line->IsEnabled());
  EXPECT_THAT(line->points, ElementsAre(IsNear({6, 0, 5}), IsNear({-2, 0, -2}, 0.1f)));
  EXPECT_THAT(Ringed(), ElementsAre(right));

  // The target dies in mid-drag, so the next move has to find a new one. Left and middle tie in
  // attack, and the left one, added first, is taken.
  Kill(*right);
  AimAt({2, 0, -2});
  EXPECT_THAT(line->points, ElementsAre(IsNear({-6, 0, 5}), IsNear({2, 0, -2}, 0.1f)));
  EXPECT_THAT(Ringed(), ElementsAre(left));

  LetGo();
  EXPECT_EQ(Hits(*left), 1);
  EXPECT_EQ(Hits(*middle), 0);
  EXPECT_FALSE(line->IsEnabled());
  EXPECT_THAT(Ringed(), IsEmpty());
}

TEST_F(CommanderSkill, AnAreaTakesWhoeverItIsDraggedOver) {
  const auto& row = GiveSkill(TmSkillType::FANWEI, {.aiPara = AiPara::ATKMIN, .radius = 3});
  AimAt({6, 0, 3});
  EXPECT_THAT(Ringed(), ElementsAre(right));
  // Left at -6 and middle at 0 both lie 3 from this aim, right at the radius, and count; the right
  // one is 9 away. The marker's scale is that same radius.
  AimAt({-3, 0, 5});
  EXPECT_THAT(Ringed(), UnorderedElementsAre(left, middle));
  const Handle<Node> marker = Shown("effect_fanwei_red part").at(0);
  EXPECT_THAT(marker->Position(), IsNear({-3, 0, 5}, 0.1f));
  EXPECT_THAT(marker->WorldScale(), IsNear({3, 3, 3}));

  LetGo();
  EXPECT_THAT(FoeHits(), ElementsAre(1, 1, 0));
  EXPECT_THAT(BlastPlace(), IsNear({-3, 0, 5}, 0.1f));
  EXPECT_FALSE(marker);
  const auto& cast = std::get<SkillInfo>(Events().front().info);
  EXPECT_EQ(cast.skill_id, row.skillId);
  EXPECT_EQ(cast.skill_type, SkillTypeEnum::COMMANDER_SKILL);
}

// The healer keeps the attackers' side alive while the hero is down and then revives it. The icon
// is held all the while, so the release meets a living hero whose selection has to be gone.
TEST_F(CommanderSkill, AHeroThatFallsAndIsRevivedAtOnceLeavesNoAidsBehind) {
  FightUnit& healer = AddAttacker();
  GiveSkill(TmSkillType::FANWEI, {.radius = 3});
  AimAt({6, 0, 3});
  ASSERT_THAT(Shown("effect_fanwei_red part"), SizeIs(1));
  Kill(*hero);
  RunFrames(2);
  Apply(healer, AddImpact(BuffSubType::RESURGE, "500"), *hero);
  RunSeconds(1);
  ASSERT_FALSE(hero->isDied);
  LetGo();
  EXPECT_THAT(Shown("effect_fanwei_red part"), IsEmpty());
  EXPECT_THAT(Ringed(), IsEmpty());
}

TEST_F(CommanderSkill, AComboTakesItsAreaFromTheFirstSubSkillThatHasOne) {
  auto &single = AddTimedSkill("", {.aiPara = AiPara::ATKMIN}), &area = AddTimedSkill("", {.radius = 2});
  auto& combo = AddTimedSkill("受击特效信息=spark,0,0,2,0;spark,0,0,2,0;spark,0,0,2,0\n",
                              {.subskills = {single.skillId, area.skillId, single.skillId}});
  combo.tmSkillType = area.tmSkillType = TmSkillType::FANWEI;
  GiveSkill(combo);
  AimAt({-6, 0, 5});
  EXPECT_THAT(Shown("effect_fanwei_red part").at(0)->WorldScale(), IsNear({2, 2, 2}));
  // Left gets the first hit by selection and the second by the area around the aim, and ATKMIN
  // sends the third to the right. Were the first searched by its own row too, the result would be
  // 1, 0, 2.
  LetGo();
  // The first hit goes to the selection, and each later one searches by its own row.
  EXPECT_THAT(FoeHits(), ElementsAre(2, 0, 1));
}

TEST_F(CommanderSkill, TheWholeSideIsTakenWhereverTheIconGoes) {
  GiveSkill(TmSkillType::QUANTI, {});
  AimAt({0, 0, -5});
  EXPECT_THAT(Ringed(), SizeIs(3));
  LetGo();
  EXPECT_THAT(FoeHits(), Each(1));
}

TEST_F(CommanderSkill, ABandRunsUpTheScreenThroughTheIcon) {
  const auto& row = GiveSkill(TmSkillType::LINERFANWEI, {.radius = 2});
  // The radius is the band's half width. From x = 3.8 the right foe at 6 is 2.2 away and stays
  // out; from 4 it is 2 away and is taken. The aim's z plays no part in this.
  AimAt({3.8f, 0, -10});
  EXPECT_EQ(Shown("effect_fanwei_red_zhixian part").at(0)->Parent()->Get<LineRangeCtrl>()->localVo, &row);
  EXPECT_THAT(Ringed(), IsEmpty());
  AimAt({4, 0, -10});
  EXPECT_THAT(Ringed(), ElementsAre(right));

  // A second selection takes the icon over from the first.
  Run("Send('battle_god_skill_select', Hero)");
  // A second band on show would be the first selection's aid left behind. At x = -5 the band
  // covers just the left foe, 1 away, as the middle one is 5 away.
  AimAt({-5, 0, -10});
  EXPECT_THAT(Shown("effect_fanwei_red_zhixian part"), SizeIs(1));
  LetGo();
  EXPECT_THAT(FoeHits(), ElementsAre(1, 0, 0));
  EXPECT_FALSE(icon->DragCallBack);
  EXPECT_NEAR(BlastPlace().x, -5, 0.1f);
  EXPECT_THAT(Shown("glow").at(0)->WorldScale(), IsNear({1, 1, 1}));
}

TEST_F(CommanderSkill, ASummonIsPreviewedAndAppearsAtItsAim) {
  const int32_t summon =
      AddImpact(BuffSubType::SUMMON,
                std::to_string(AddMonsterRow({.unitType = FightUnitType::UNIT_CALL, .baseHP = 100})),
                {.cost = 60000, .destroyType = DesdroyType::TIME_COST});
  GiveSkill(TmSkillType::ZHAOHUAN,
            {.impacts = {summon}, .behavior = BehaviorType::HELP, .aiLogic = AiLogic::SELF, .radius = 1});
  const Handle<Node> target = SkillUIDragItem::drag_Target;

  // Both events go out in one script run, before the model has had time to load. A load that ends
  // later must not attach it to the target.
  Run("for _, verb in ipairs{'select', 'cancel'} do Send('battle_god_skill_' .. verb, Hero) end");
  RunSeconds(0.2f);
  EXPECT_EQ(target->ChildCount(), 0) << "the model came after the selection was dropped";

  AimAt({3, 0, -4});
  RunSeconds(0.2f);
  EXPECT_THAT(Shown("effect_fanwei_green part"), SizeIs(1));
  EXPECT_EQ(target->ChildCount(), 2);
  LetGo();
  EXPECT_EQ(target->ChildCount(), 0);
  ASSERT_THAT(Living(GroupType::ATTACKER), SizeIs(2));
  EXPECT_THAT(Living(GroupType::ATTACKER).back()->GetNode().Position(), IsNear({3, 0, -4}, 0.1f));

  CastAutomatically();
  ASSERT_THAT(Living(GroupType::ATTACKER), SizeIs(3));
  EXPECT_THAT(Living(GroupType::ATTACKER).back()->GetNode().Position(), IsNear(kDefenderPoint));
}

TEST_F(CommanderSkill, AutomaticModeAimsByTheRulesAndShowsNoAids) {
  // The area centres on the foe with the least attack, at x = 6, and its radius of 6 just reaches
  // the middle one at 0 but not the left, 12 away.
  const struct {
    TmSkillType kind;
    SkillSpec spec;
    std::vector<int> hits;
    Vec3 place;
  } cases[] = {
      {TmSkillType::DANTI,
       {.aiPara = AiPara::ATKMIN},
       {0, 0, 1},
       Battle().GetTMSkillAutoCastPosDanti(GroupType::ATTACKER).position},
      {TmSkillType::FANWEI, {.aiPara = AiPara::ATKMIN, .radius = 6}, {0, 1, 1}, {6, 0, 5}},
      {TmSkillType::QUANTI, {}, {1, 1, 1}, {-6, 0, 5}},
      // The bottom of the view lies 40 * tan(30) behind its middle.
      {TmSkillType::LINERFANWEI, {.radius = 2}, {0, 1, 0}, {0, 0, -23.09f}},
  };
  // Set before the loop, as SelectSkill has to find it true to show no aids; CastAutomatically
  // sets it only afterwards.
  Battle().isAuto = true;
  for (const auto& [kind, spec, hits, place] : cases) {
    SCOPED_TRACE(platform::EnumName(kind));
    GiveSkill(kind, spec);
    hero->petEffectPlay->SelectSkill();
    EXPECT_THAT(Ringed(), IsEmpty());
    EXPECT_THAT(Shown("LinesGR"), IsEmpty());
    EXPECT_THAT(Shown("effect_fanwei_red part"), IsEmpty());
    EXPECT_THAT(Shown("effect_fanwei_red_zhixian part"), IsEmpty());

    // Damage adds up over the cases, so only the difference from the count before the cast is
    // compared.
    const std::vector<int> before = FoeHits();
    CastAutomatically();
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(FoeHits()[i] - before[i], hits[i]) << i;
    EXPECT_THAT(BlastPlace(), IsNear(place, 0.1f));
    // The glow has to be gone before the next case, as BlastPlace reads the first one it finds.
    RunSeconds(2.5f);
  }
}

TEST_F(CommanderSkill, NearIsMeasuredFromTheLastAim) {
  const auto& row = GiveSkill(TmSkillType::DANTI, {.aiPara = AiPara::NEAR});
  // From the hero at (0, 0, -10) the middle foe is nearest, at 15 against about 16.2. From the aim
  // at (9, 0, 0) the right one is, at about 5.8 against 10.3.
  hero->petSkill->UpdateDragPosInfo(PosInfo(Vec3(9, 0, 0)));
  EXPECT_THAT(hero->petSkill->FindSkillTargets(row), ElementsAre(right));
}

TEST_F(CommanderSkill, ItsProjectilesStartAtTheAimAndOutliveTheRound) {
  GiveSkill(TmSkillType::DANTI, {.aiPara = AiPara::ATKMIN},
            "飞行特效信息=glow,0,10,0,0\n受击特效信息=spark,0,0,2,0\n");
  // The shot flies 10 a second along z from -5 to the foe at 5. After LetGo's 0.4 s it is at -1,
  // and 0.7 s more take it past the full second that it needs.
  AimAt({6, 0, -5});
  LetGo();
  EXPECT_THAT(BlastPlace(), IsNear({6, 0, -1}, 0.5f));
  EXPECT_THAT(FoeHits(), Each(0));
  RunSeconds(0.7f);
  EXPECT_THAT(FoeHits(), ElementsAre(0, 0, 1));
}

TEST_F(CommanderSkill, AHeroThatIsRemovedTakesItsCastsEffectsAlong) {
  AddAttacker();  // So that the side outlives its heroes.
  Battle().mStaticDataModel->effect_duration_Dics = {{"Skill/glow", 10}};
  const struct {
    const char* text;
    int shells;
  } cases[] = {
      {"目标特效信息=glow,0,0,2,0\n受击特效信息=spark,3,0,2,0\n回合结束关键帧延迟=4\n回合结束总延时=4\n", 1},
      {"飞行特效信息=glow,0,1,0,0\n受击特效信息=spark,0,0,2,0\n", 3},
  };
  for (const auto& [text, shells] : cases) {
    SCOPED_TRACE(text);
    GiveSkill(TmSkillType::QUANTI, {}, text);
    AimAt({0, 0, -5});
    LetGo();
    ASSERT_EQ(ShellCount(), shells);
    Kill(*hero);
    RunSeconds(1.5f);
    ASSERT_TRUE(hero->isDestroy);
    EXPECT_THAT(Shown("glow"), IsEmpty());
    EXPECT_EQ(ShellCount(), 0);
    // Long enough for anything left over to land: the first text's hit is due at 3 s, and the
    // second's projectiles, at 1 a second, have 10 to about 11.7 to fly.
    RunSeconds(12);
    EXPECT_THAT(FoeHits(), Each(0));
  }
}

TEST_F(CommanderSkill, CastsNothingWithoutASelectionOrOutsideTheFight) {
  GiveSkill(TmSkillType::QUANTI, {});
  PetEffectPlay& commander = *hero->petEffectPlay;
  commander.SelectSkill();
  commander.CancelSelect();
  commander.PlayEffect();
  left->petEffectPlay->SelectSkill();
  EXPECT_FALSE(left->petEffectPlay->IsSelectSkill()) << "it has no pet";

  commander.SelectSkill();
  Battle().BattleTimeOver(GroupType::ATTACKER);
  commander.PlayEffect();
  EXPECT_FALSE(commander.IsSelectSkill());
  EXPECT_THAT(Casts(), IsEmpty());
}

TEST_F(CommanderSkill, TheDevelopersCheckAgreesWithTheBand) {
  auto& check = Node::Create("check").Add<LineRangeTest>();
  check.testObject = Node::Create("probe");
  // The two positions straddle the band's edge, which lies between 3.1 and 3.2, so each answer is
  // logged once.
  check.testObject->SetPosition({3.1f, 0, 0});
  RunFrames();
  check.testObject->SetPosition({3.2f, 0, 0});
  RunFrames();
  EXPECT_EQ(Logged("probe in the band: true"), 1);
  EXPECT_EQ(Logged("probe in the band: false"), 1);
  EXPECT_THAT(Shown("top").at(0)->Position(), IsNear({}, 0.1f));
}

}  // namespace
