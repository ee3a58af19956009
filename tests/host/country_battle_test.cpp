/*
 * Plays a small scripted game from launch to battle. The packed Lua script loads the shared
 * prefabs, enters the fight scene and sends the opening data, while its controller records each
 * attack request; the test then orders one attack and reads the record back.
 */
#include "support/host/game_test.h"

namespace {

constexpr char kScript[] = R"(
  local Send = Corvane.Util.SendNotification
  requests = {}
  CountryCityBattleCtrl = {}
  function CountryCityBattleCtrl.CSAttackRequst(kind)
    table.insert(requests, kind)
    if #requests == 1 then Send("country_p_attack", "2") end
  end

  GameManager = {}
  function GameManager.OnInitOK()
    LuaHelper.GetResManager():LoadCombinPerfab(function()
      LuaHelper.GetPageManager():EnterFightScene(4, "city_gate", function()
        Send("country_p_fight_init", {[0] = 4, {"You", "Ada"}, {"Guard"}, 1, 500, 30})
      end)
    end)
  end)";

class CountryGame : public GameTest {};

TEST_F(CountryGame, AScriptEntersTheCityOrdersAttacksAndHearsOfEach) {
  Pack("package", "1.0.0", kScript);
  Launch();
  ASSERT_TRUE(RunUntilScriptsRun());
  const auto attackers = Await("Attacker");
  // Two names are listed for the first side, so two children show that the opening data arrived.
  ASSERT_TRUE(RunUntil([&] { return attackers->ChildCount() == 2; }));

  Eval("Corvane.Util.SendNotification('country_p_attack', 1) or 0");
  RunFrames(600);
  // Only the first request sends a further attack, from inside its own handler, so the record ends
  // at two.
  EXPECT_EQ(Eval("table.concat(requests, ' ')"), "1 2");
}

}  // namespace
