/*
 * Checks the queries and small services that a battle offers to skills and scripts: picking sides
 * and positions, trigger rows, the order of moving agents, timers and the layout of hiding places.
 * The expected positions come from the map and tables that the fixture installs, so a change there
 * changes the numbers here.
 */
#include "battle/flow/hide_and_jump.h"
#include "campaign.h"
#include "config/records/skill_trigger_static_vo.h"
#include "platform/navigation/nav_agent.h"

namespace {

using testing::ElementsAre;
using BattleServices = Campaign;

TEST_F(BattleServices, QueriesAimAtTheRightSide) {
  using enum BehaviorType;
  using enum GroupType;
  // HARM picks the side opposite to the one given and HELP that side itself. Index 3 puts unit 11
  // at x = 2 * 3 in the first wave's row at z = 6, hence (6, 0, 6) as the place of the last death.
  Start("DefFightUnitInfos = {Wave{Dummy(11, {mapIndex = 3}), Dummy(12)}}");
  ASSERT_TRUE(RunUntilState(GameStateType::WALK));
  Kill(11);
  EXPECT_THAT(Battle().GetGroupFootmans(HARM, ATTACKER), ElementsAre(Unit(12)));
  EXPECT_THAT(Battle().GetGroupDeadUnits(HELP, DEFENCER), ElementsAre(Unit(11)));
  EXPECT_THAT(Battle().GetGroupFootmans(HARM, NONE), testing::IsEmpty());
  EXPECT_EQ(Logged("[GetOppsseGroup]错误的阵营类型"), 1);
  EXPECT_EQ(Battle().GetSkillLastDeadUnitPosInfo(ATTACKER, HARM).position, Vec3(6, 0, 6));
  EXPECT_EQ(Battle().GetSkillLastDeadUnitPosInfo(ATTACKER, HELP).position, Vec3(0, 0, -10)) << "the camera's";
  EXPECT_EQ(Battle().GetTMSkillAutoCastPos(ATTACKER).position, Vec3(2, 0, 6));
  EXPECT_EQ(Battle().GetTMSkillAutoCastPosDanti(ATTACKER).position, Vec3(14, 0, 0));
  EXPECT_EQ(BattleManager::GetUnitTag(HARM, DEFENCER), "ATTACKER");
  EXPECT_EQ(BattleManager::GetUnitTag(HARM, NONE), "");
  EXPECT_THROW(Battle().PlayPetSkillAnim(5), std::out_of_range);
}

TEST_F(BattleServices, OnlyAHaloFallsBackOnTriggerRowZero) {
  EXPECT_EQ(Battle().GetSkillTriggleVo(5, true)->skillId, 0);
  // The fixture installs row 0 alone, so row 5 is missing in both calls.
  EXPECT_EQ(Battle().GetSkillTriggleVo(5, false), nullptr);
  EXPECT_EQ(Logged("被动技能触发表中找不到[5]"), 1);
}

TEST_F(BattleServices, AMovingAgentGoesBehindTheFirstThatIsNearer) {
  std::vector<Handle<platform::NavAgent>> agents;
  for (const float distance : {5.f, 3.f, 8.f}) {
    platform::NavAgent& agent = Node::Create("walker").Add<platform::NavAgent>();
    agent.SetDestination({0, 0, distance});
    agents.push_back(agent);
    Battle().AddMoveingAgent(agent);
    Battle().AddMoveingAgent(agent);
  }
  // An agent with nobody nearer goes to the front: 5 gives [5], 3 gives [3, 5], and 8 goes behind
  // 3 to give [3, 8, 5]. Priorities count up from 50 in that order, and adding an agent twice
  // changes nothing.
  EXPECT_THAT((std::vector{agents[0]->Priority(), agents[1]->Priority(), agents[2]->Priority()}),
              ElementsAre(52, 50, 51));
}

TEST_F(BattleServices, ATimerCountsDownInFrameTimeAndThenEndsAtEveryTick) {
  std::string ticks;
  Battle().AddTimerEvent(
      "control", 3, [&](int32_t left) { ticks += std::to_string(left); }, [&] { ticks += "!"; });
  // The name is taken, so this must not replace the first timer; its empty functions would leave
  // no ticks.
  Battle().AddTimerEvent("control", 9, {}, {});
  Battle().PauseGame();
  RunSeconds(4.5f);
  Battle().RemoveTimerEvent("control");
  RunSeconds(2);
  // The end is called twice because the timer goes on until it is removed, and the pause does not
  // hold it.
  EXPECT_EQ(ticks, "210!!");
}

TEST_F(BattleServices, HidingPlacesAreLaidOutOnAGrid) {
  const auto layOut = [&](std::string_view name, float step) -> HideAndJump& {
    Node& round =
        Build(fmt::format(R"({{"name": "round", "components": [{{"type": "HideAndJump"}}], "children": [
      {{"name": "{0}", "components": [{{"type": "DropFanWei", "buchang": {1}}}],
        "children": [{{"name": "start"}}, {{"name": "end", "position": [4, 0, 4]}}]}},
      {{"name": "grass", "components": [{{"type": "ShakeGrassAnim"}}]}},
      {{"name": "place", "components": [{{"type": "DropItem", "fanwei_trans": "../{0}", "sga": "../grass"}}]}}]}})",
                          name, step));
    RunSeconds(0.2f);
    return *round.Get<HideAndJump>();
  };
  const HideAndJump& round = layOut("怪物出现的范围_0", 0.25f);
  ASSERT_THAT(round.RANDOM_LIST(), ElementsAre(testing::SizeIs(9)));
  EXPECT_EQ(round.RANDOM_LIST()[0].back(), Vec3(4, 0, 4));
  EXPECT_THAT(round.BUCHANG_LIST(), ElementsAre("0.25"));
  const Handle<DropItem> place = round.GetNode().GetInChildren<DropItem>();
  EXPECT_EQ(place->Get_fanwei_index(), 0);
  EXPECT_EQ(place->save_sga_path(), "round/grass");

  // A step of 0 would never get from start to end, so the area is refused and gets no points.
  EXPECT_THAT(layOut("出现的范围_0", 0).RANDOM_LIST(), testing::IsEmpty());
  EXPECT_EQ(Logged("with a step of at least"), 1);
  // The number at the end of the name must match the area's place in the round, and the only area
  // is number 0.
  EXPECT_THAT(layOut("出现的范围_1", 0.5f).RANDOM_LIST(), testing::IsEmpty());
  EXPECT_EQ(Logged("should be area 0"), 1);
}

}  // namespace
