/*
 * Plays a small city battle through its view: tables and a JSON scene are installed, script events
 * start the fight and order attacks, and the outcome is read from nodes, from the numbers on the
 * bars and from the requests sent back to the script. Enter comes first, since it installs the
 * tables and builds the view that Start then fills through an event; Attack follows Start. The
 * script's Requests list records the attacks that have been reported, which tells a test that one
 * is over.
 */
#include <set>

#include "battle/battle_components.h"
#include "battle/presentation/country/country_manager.h"
#include "battle/presentation/country/country_unit.h"
#include "battle/presentation/effect_stage.h"
#include "battle/presentation/effects/asyn_fight_res_shell.h"
#include "battle/presentation/script_interface.h"
#include "platform/engine_components.h"
#include "platform/widgets/label.h"
#include "resources/loaders/resource_manager.h"
#include "support/config/config_builder.h"
#include "support/platform/near.h"

using namespace testing;

namespace {

constexpr char kLibrary[] = R"({
  "components": [{"type": "CombinPerfab", "combin_prefabs": ["_effectSheel", "HeadPointCountry"]}],
  "children": [
    {"name": "_effectSheel", "components": [{"type": "AsynFightResShell"}]},
    {"name": "style", "children": [{"name": "number", "components": [{"type": "Label"}]}],
     "components": [{"type": "NHUDAnimItem", "pwxtime": 2}, {"type": "HudTextItem", "mLabel": "number"}]},
    {"name": "HeadPointCountry",
     "components": [{"type": "CountryTopBarManager", "nameTrans": "name", "lbl_name": "name", "hud_hp": "numbers"}],
     "children": [{"name": "name", "components": [{"type": "Label"}]},
                  {"name": "numbers", "components": [{"type": "NHUDText", "battleFonts": ["/style"]}]}]}]})";

constexpr char kScene[] = R"({
  "components": [{"type": "CountryManager", "mainCamera": "camera"}],
  "children": [
    {"name": "camera", "components": [{"type": "Camera"}, {"type": "RtsCamera"},
                                      {"type": "FollowHelper", "FollowTarget": "/follow"}]},
    {"name": "follow"}]})";

// Key 0 is the scene, 1 and 2 the names of the two sides, 3 the player's number counted over both
// sides, 4 the base damage and 5 the blasts' interval in seconds. Entries of `changes` replace
// whole values, so [1] = {'Ada'} with [3] = 2 makes Guard the player.
constexpr char kScript[] = R"(
  Requests = {}
  CountryCityBattleCtrl = {CSAttackRequst = function(kind) table.insert(Requests, kind) end}
  function Start(changes)
    local data = {[0] = '1', {'You', 'Ada'}, {'Guard'}, 1, 1000, 30}
    for key, value in pairs(changes or {}) do data[key] = value end
    Send('country_p_fight_init', data)
  end)";

/// What each draw from 95 to 104 per cent of a base damage of 1000 shows.
constexpr int kShares1000[] = {950, 960, 970, 980, 990, 1000, 1010, 1020, 1030, 1040};

const std::string kStrike = "受击特效信息=spark,0.2,0,2,0\n回合结束关键帧延迟=0.4\n回合结束总延时=0.5\n";
constexpr Vec3 kFirstAttacker{0, 0, -10}, kFront{0, 0, 4}, kFirstDefender{-3, 0, 10}, kTower{0, 0, 6},
    kLanding{0, 0, -9};

class CountryBattle : public ScriptTest {
 protected:
  CountryBattle() {
    // The JSON names components by type, so both sets are registered before anything is built from
    // it.
    platform::RegisterEngineComponents();
    RegisterBattleComponents();
    ContentFiles files{
        {"Assets/GameRes/UnitModel/footman.template",
         R"({"components": [{"type": "UnitResource", "middlePoint": ".", "rangedPointList": ["."]}]})"}};
    for (const char* name : {"keep", "huoyanchongji", "hit"}) {
      files[fmt::format("Assets/GameRes/WWEffect/Skill/TMSkill/CountryWar_fangyuzhao_{}.template", name)] =
          fmt::format(R"({{"children": [{{"name": "{}"}}]}})", name);
    }
    PackContent(files);
    StartLoaders();
    Common::resourceManager->combinPerfab = BuildTemplate("library", kLibrary).Get<CombinPerfab>();
    BuildScriptInterface(*this);
    Build(R"({"components": [{"type": "ParseDataInfo"}]})");
    Run(kScript);
  }

  /// Loads the tables with one role, which is melee and waits a minute unless `role` says otherwise.
  void Enter(const std::string& effectText, ConfigBuilder::Columns role = {}) {
    role.insert({{"minAttackInterval", 60000}, {"maxAttackInterval", 60000}});
    // Positions have meaning by index: an attacker strikes from births[5] and the tower stands at
    // guards[6], with blanks to fill the gap. Scene 2 has one point on each side and so lacks
    // both, which the test of bad data uses.
    const ConfigBuilder::Points births{kFirstAttacker, {2, 0, -10}, {}, {}, {}, kFront};
    const ConfigBuilder::Points guards{kFirstDefender, {}, {}, {}, {}, {}, kTower};
    ConfigBuilder()
        .CountryRole(7, role)
        .Skill(1, {{"effectPath", "strike@patk011"}})
        .Effect("strike@patk011", effectText)
        .Scene(1, "city", ConfigBuilder::Map(births, {ConfigBuilder::Wave({kLanding, kLanding}, guards)}))
        .Scene(2, "hut", ConfigBuilder::Map({kFirstAttacker}, {ConfigBuilder::Wave({}, {kFirstDefender})}))
        .Install();
    view = Build(kScene).Get<CountryManager>();
    RunFrames(2);
  }
  void Start(const std::string& changes = "") {
    // The changes are the inside of a Lua table: "[3] = 7" runs as Start{[3] = 7}, and an empty
    // string sends the plain data.
    Run("Start{" + changes + "}");
    RunSeconds(0.2f);
  }
  void Attack(int kind) { Run(fmt::format("Send('country_p_attack', {})", kind)); }
  std::string Requests() const { return Eval("table.concat(Requests, ' ')"); }

  /// The texts of the labels of that name that show on the first bar of that name.
  std::vector<std::string> Texts(const std::string& bar, const std::string& label) const {
    std::vector<std::string> texts;
    for (const auto& shown : view->topBarArea->Find(bar)->GetAllInChildren<platform::Label>()) {
      if (shown->Name() == label) texts.push_back(shown->Text());
    }
    return texts;
  }

  Handle<CountryManager> view;
};

TEST_F(CountryBattle, ThePlayerJumpsStrikesTheTowerAndIsReported) {
  Enter(kStrike);
  Start();
  const Node& player = view->playUnit->GetNode();
  EXPECT_EQ(player.Parent()->Name() + "/" + player.Name(), "Attacker/0_7");
  EXPECT_THAT(Texts("0_7", "name"), ElementsAre("[00FF00]You[-]"));
  EXPECT_THAT(Texts("1_7", "name"), ElementsAre("Ada"));
  EXPECT_THAT(Shown("keep").at(0)->Position(), IsNear(kTower));
  EXPECT_THAT(view->GetNode().Find("follow")->Position(), IsNear(kFirstAttacker));

  // Kind 2 leaps to the front. The attack ordered 0.25 s later finds it still running and is
  // dropped, as the final report holds only a 2.
  Attack(2);
  RunSeconds(0.25f);
  EXPECT_NEAR(player.Position().y, 3, 0.3f);
  Attack(1);
  RunSeconds(0.6f);
  EXPECT_THAT(player.Position(), IsNear(kFront));
  // One draw is shown ten times, so the numbers are equal and any of the ten shares may be it.
  const std::vector<std::string> numbers = Texts("Tower", "number");
  ASSERT_THAT(numbers, SizeIs(10));
  EXPECT_THAT(numbers, Each(numbers[0]));
  EXPECT_THAT(std::stoi(numbers[0]), AnyOfArray(kShares1000));
  EXPECT_THAT(Shown("hit"), SizeIs(1));
  EXPECT_EQ(Requests(), "");

  RunSeconds(3);
  EXPECT_EQ(Requests(), "2");
  EXPECT_THAT(player.Position(), IsNear(kFirstAttacker));
  EXPECT_THAT(Shown("hit"), IsEmpty());
}

TEST_F(CountryBattle, TheScriptsCanOrderTheNextAttackFromTheReport) {
  // An attack takes about 0.3 s, and a hit effect 1 s.
  Enter("受击特效信息=spark,0.26,0,2,0\n", {{"attackType", 1}});
  Start();
  // The replacement orders the next attack from inside the report of the last, so the unit must
  // already be free when it reports. It stops once there are five entries.
  Run(R"(function CountryCityBattleCtrl.CSAttackRequst(kind)
           table.insert(Requests, kind)
           if #Requests < 5 then Send('country_p_attack', '1') end
         end)");
  Attack(2);
  // Hits come about 0.3 s apart, so the first effect, 1 s long, still plays when the fourth hit
  // lands at about 1.2 s, and that hit gets no effect of its own.
  ASSERT_TRUE(RunUntil([&] { return Requests() == "2 1 1 1"; }, 2));
  EXPECT_THAT(Shown("hit"), SizeIs(3)) << "the fourth hit found all three playing";
  RunSeconds(0.9f);
  EXPECT_EQ(Requests(), "2 1 1 1 1");
  EXPECT_THAT(Shown("hit"), SizeIs(1)) << "the fifth took a finished one";
  EXPECT_THAT(view->GetNode().GetAllInChildren<AsynFightResShell>(platform::Inactive::Include), SizeIs(4));
}

TEST_F(CountryBattle, EveryDrawShowsItsWholeShareOfTheBaseDamage) {
  Enter(kStrike, {{"attackType", 1}});
  Start();
  const struct {
    int base;
    std::set<int> shares;
  } cases[] = {{500, {475, 480, 485, 490, 495, 500, 505, 510, 515, 520}},
               {1000, {std::begin(kShares1000), std::end(kShares1000)}}};
  CountryTopBarManager& tower = *view->topBarArea->Find("Tower")->Get<CountryTopBarManager>();
  for (const auto& [base, shares] : cases) {
    SCOPED_TRACE(base);
    Run(fmt::format("Send('country_p_pills_change', '{}')", base));
    // If the ten shares are equally likely, the chance that one is still missing after 200 attacks
    // is about 10 * 0.9^200, less than one in a hundred million.
    std::set<int> shown;
    // Until every draw has been seen, or it is plain that one is never shown.
    for (int attack = 0; attack < 200 && shown.size() < shares.size(); ++attack) {
      Attack(1);
      ASSERT_TRUE(RunUntil([&] { return view->playUnit->IsIdleAction(); }, 2));
      for (const std::string& number : Texts("Tower", "number")) shown.insert(std::stoi(number));
      // Without this a number of base 500 could still show when base 1000 begins and end up in its
      // set.
      tower.HideAll();
    }
    EXPECT_EQ(shown, shares);
  }
}

TEST_F(CountryBattle, ADefendersLateProjectileStillHitsItsAttacker) {
  Enter("飞行特效信息=arrow,0,10,0,0\n目标特效信息=dust,0,0,0,0\n" + kStrike, {{"attackType", 1}});
  Start("[1] = {'Ada'}, [3] = 2");
  EXPECT_THAT(view->GetNode().Find("follow")->Position(), IsNear(kLanding));
  Run("Send('country_p_pills_change', '100')");
  Attack(2);
  RunSeconds(1.5f);
  // The attack is reported as over before its projectile arrives, so no number shows yet.
  EXPECT_EQ(Requests(), "2");
  EXPECT_THAT(Texts("0_7", "number"), IsEmpty());

  // It lands during the next attack, and still counts ten times.
  Attack(1);
  RunSeconds(0.7f);
  // Ten numbers, although the running attack is of kind 1, show that a hit goes by the attack it
  // was fired in.
  EXPECT_THAT(Texts("0_7", "number"), AllOf(SizeIs(10), Each(MatchesRegex("9[5-9]|10[0-4]"))));
  EXPECT_THAT(Texts("Tower", "number"), IsEmpty());
  RunSeconds(4);
  EXPECT_EQ(ShellCount(), 1);
}

TEST_F(CountryBattle, WithoutAPlayerEveryoneAttacksOnItsTimerAndChannelsEachTime) {
  Enter("是否是读条技能=true\n读条信息实例=glow,1,0,0,1\n" + kStrike,
        {{"minAttackInterval", 1000}, {"maxAttackInterval", 1000}});
  // Number 7 matches none of the three names, so there is no player and Attack does nothing.
  // Blasts come every 4 s.
  Start("[3] = 7, [5] = 4");
  Attack(1);
  const CountryUnit& guard = *view->defList.at(0);
  for (int round = 0; round < 2; ++round) {
    // A round takes about 3 s, one of waiting and two of channelling. The loop's checks for a
    // blast thus fall near 3 s and 6 s and miss the one at 4 s.
    ASSERT_TRUE(RunUntil([&] { return !guard.IsIdleAction(); }, 1.1f));
    RunSeconds(1.9f);
    EXPECT_THAT(guard.GetNode().Position(), IsNear(kLanding));
    ASSERT_TRUE(RunUntil([&] { return guard.IsIdleAction(); }, 0.2f));
    EXPECT_THAT(Shown("huoyanchongji"), IsEmpty());
  }
  RunSeconds(2.5f);
  EXPECT_THAT(Shown("huoyanchongji"), SizeIs(1)) << "the second blast, at 8 s";
  EXPECT_THAT(Shown("hit"), IsEmpty());
  EXPECT_EQ(Requests(), "");
}

TEST_F(CountryBattle, BadDataIsLoggedAndNothingIsReadOutOfRange) {
  // The short interval makes units attack on their own within the 0.7 s, so that a bad start is
  // followed by real attempts to act.
  Enter(kStrike, {{"minAttackInterval", 100}, {"maxAttackInterval", 100}});
  const struct {
    const char *changes, *message;
    size_t attackers, defenders;
  } cases[] = {
      {"[0] = 9", "no row 9", 0, 0},
      {"[1] = 'You'", "malformed", 0, 0},
      {"[0] = 1.5", "malformed: its scene id \"1.5\" is no whole number", 0, 0},
      {"[0] = '1.5'", "malformed: its scene id \"1.5\" is no whole number", 0, 0},
      {"[0] = 2, [3] = 0", "ATTACKER has 2 names for 1 spawn points", 1, 1},
      {"[0] = 2", "no point 6 for the tower", 1, 1},
      {"[1] = {}", "ATTACKER has 0 names", 0, 1},
      {"[2] = {}, [3] = 2", "DEFENCER has 0 names", 2, 0},
  };
  for (const auto& [changes, message, attackers, defenders] : cases) {
    SCOPED_TRACE(changes);
    log.clear();
    Start(changes);
    Attack(1);
    RunSeconds(0.7f);
    EXPECT_EQ(Logged(message), 1);
    EXPECT_EQ(view->atkList.size(), attackers);
    EXPECT_EQ(view->defList.size(), defenders);
  }
  // The last case leaves two attackers, no defender and the tower, which makes three bars.
  EXPECT_EQ(view->topBarArea->ChildCount(), 3) << "each view replaces the one before";
}

TEST_F(CountryBattle, ARoleWithoutItsSkillNeverAttacks) {
  Enter(kStrike, {{"normalSkill", 99}});
  Start();
  Attack(1);
  EXPECT_TRUE(view->playUnit->IsIdleAction());
  // The message comes once for each unit: You, Ada and Guard. Skill 99 has no row, as Enter
  // installs only skill 1.
  EXPECT_EQ(Logged("国战角色查找不到技能:99"), 3);
}

TEST_F(CountryBattle, LeavingInMidAttackTakesTheBarsAlong) {
  Enter("飞行特效信息=arrow,0,1,0,0\n" + kStrike, {{"attackType", 1}});
  Start();
  Attack(1);
  RunSeconds(0.2f);
  // Taken before the view is destroyed, since the view cannot be asked afterwards. The arrow is
  // still in flight at that moment, and the later Attack finds no one to order.
  const Handle<Node> bars = view->topBarArea;
  view->GetNode().Destroy();
  RunSeconds(2);
  Attack(1);
  EXPECT_FALSE(bars);
  EXPECT_EQ(Requests(), "");
}

}  // namespace
