/*
 * Covers the battle map: its points by side and wave, the random draws for hidden enemies, and the
 * text form of poses and camera presets. Maps are built from short texts in which the x coordinate
 * alone identifies a point. What a map lacks is either an error naming the map and the item or,
 * for an unsuitable side, a logged empty list.
 */
#include <set>

#include "config/config_error.h"
#include "config/map/map_conf.h"
#include "platform/navigation/nav_agent.h"
#include "support/config/config_builder.h"
#include "support/platform/engine_test.h"

using enum GroupType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using C = ConfigBuilder;
using BattleMap = EngineTest;

C::Points AtX(std::initializer_list<float> places) {
  C::Points points;
  for (const float x : places) points.push_back({x, 0, 0});
  return points;
}

// One hidden enemy's entry: a pose and seven more fields split by "#". The test of the draws reads
// them back as 0, "grass", 1, the ranges 1 to 3 and 4 to 6, and two enumerators.
std::string Place(int x) { return fmt::format("{},0,0;0,0,0;1,1,1#0#grass#1#1,3#4,6#2#12", x); }

// A plain string given to ThrowsMessage must equal the whole message, so the wording has to match
// exactly.
auto LacksIt(const std::string& what) {
  return testing::ThrowsMessage<ConfigError>("map \"arena\" has no " + what);
}

}  // namespace

TEST_F(BattleMap, LooksUpEachSidesPoints) {
  // Wave 0 has its separators but no points, and wave 1 has three attackers and two enemies. This
  // shows that an empty wave still counts when waves are numbered.
  const MapConf map(
      C::Map(AtX({1}), {"%%$$", C::Wave(AtX({2, 3, 4}), AtX({5, 6}), "", AtX({7}))}) + "出生剧情动画=2;B;1;C",
      "arena");
  // There is no wave 9: the attackers' spawn points do not depend on the wave, while the next line
  // finds the enemy points of wave 1.
  EXPECT_EQ(map.GetCurrentSpawnNodeList(ATTACKER, 9).at(0).position.x, 1);
  EXPECT_EQ(map.GetCurrentSpawnNodeList(NONE, 1).at(0).position.x, 5);
  EXPECT_EQ(map.GetCurrentBattleNode(ATTACKER, 1, 2).position.x, 4);
  EXPECT_EQ(map.GetCameraEffectPosinfo(1).position.x, 6);
  EXPECT_EQ(map.GetBattleNode(1).enter_emney_chongci_info->camera_point->Distance, 20);
  EXPECT_FALSE(map.GetBattleNode(0).enter_emney_info.value().camera_point);
  EXPECT_FALSE(map.GetHideJumpListInfo(1));
  // In "2;B;1;C" the 2 reads as false and the 1 as true.
  EXPECT_THAT(map.plotinfo, testing::FieldsAre(false, "B", true, "C"));

  // Index 2 gave the third point above, but -1, 0 and 3 draw at random. So 0 does not mean the
  // first point, and an index past the end is not an error here.
  for (const int32_t index : {-1, 0, 3}) {
    std::set<float> drawn;
    // With even odds, the chance that 60 draws miss one of the three points is about 8 in 100
    // billion.
    for (int i = 0; i < 60; ++i) drawn.insert(map.GetCurrentBattleNode(ATTACKER, 1, index).position.x);
    EXPECT_THAT(drawn, ElementsAre(2, 3, 4)) << index;
  }
  // Changing the pose that was handed out must leave the map's own as it was.
  map.GetCameraEffectPosinfo(1).FixPostion({});
  EXPECT_EQ(map.GetCameraEffectPosinfo(1).position.x, 6);
}

TEST_F(BattleMap, WhatItLacksIsAnErrorThatNamesIt) {
  // One wave with no attackers, one enemy and one hidden group with a single landing area, so
  // index 1 is just past the end in the checks below.
  const MapConf map(C::Map(AtX({1}), {C::Wave({}, AtX({5}), "!0~1~" + Place(1) + "~0,0~0,0,0~1")}), "arena");
  EXPECT_THAT([&] { map.GetHideJumpListInfo(1); }, LacksIt("battle node 1"));
  EXPECT_THAT([&] { map.GetCurrentBattleNodeList(ATTACKER, -1); }, LacksIt("battle node -1"));
  EXPECT_THAT([&] { map.GetCurrentBattleRandomNode(ATTACKER, 0); },
              LacksIt("points for ATTACKER in battle node 0"));
  EXPECT_THAT([&] { map.PointAt(map.GetCurrentSpawnNodeList(ATTACKER, 0), 1, "birth"); },
              LacksIt("birth point 1"));
  EXPECT_THROW(map.GetCameraEffectPosinfo(0), ConfigError);
  EXPECT_THAT([&] { map.GetHideJumpListInfo(0)->jump_node_list[0]->Get_Random_Point_By_Index(1); },
              LacksIt("landing area 1 in a hide-and-jump group"));
  // For the battle points NONE gives an empty list and a log line, unlike the spawn points, where
  // it finds the enemies.
  EXPECT_TRUE(map.GetCurrentBattleNodeList(NONE, 0).empty());
  EXPECT_EQ(Logged("GroupType error：NONE"), 1);
}

TEST_F(BattleMap, HiddenEnemiesAreDrawnWithoutReplacement) {
  // Three places at x = 1, 2 and 3, a delay step from 1 to 1, and two landing areas: the first
  // holds x = 9, the second x = 4 and 5.
  const std::string group =
      "2.5~3~" + Place(1) + "%" + Place(2) + "%" + Place(3) + "~1,1~9,0,0#4,0,0;5,0,0~0.1,0.2";
  const HideJumpListInfo lists(group + "**" + group + "!" + group);
  EXPECT_EQ(HideJumpListInfo("!").Count(), 0);
  // Three groups count 3 each. The two ahead of "!" go into beforejump_node_list, the one after it
  // into jump_node_list, and the empty piece between the two "*" adds nothing.
  EXPECT_EQ(lists.Count(), 9);
  ASSERT_EQ(lists.beforejump_node_list.size(), 2u);

  // The draws change what is left to draw even through this const reference, so their number and
  // order matter.
  const HideJumpNodeInfo& round = *lists.jump_node_list.at(0);
  const auto place = [&] { return round.GetRandom_StartInfo().posinfo.position.x; };
  const auto point = [&] { return round.Get_Random_Point_By_Index(1).x; };
  const auto delay = [&] { return round.Get_Random_delaytime(); };
  // Each cycle uses up all places and points, so a second and third one show that the pool is
  // filled again. The delay is a running sum, 0 + 1 + 1 + 1, and must be set back by hand.
  for (int cycle = 0; cycle < 3; ++cycle) {
    round.SetTotal_delay(0);
    // A braced list is evaluated from left to right, which gives the draws a fixed order.
    EXPECT_THAT((std::vector{place(), place(), place()}), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT((std::vector{point(), point()}), UnorderedElementsAre(4, 5));
    EXPECT_THAT((std::vector{delay(), delay(), delay()}), ElementsAre(1, 2, 3));
  }
  const StartInfo& start = round.start_list[0];
  EXPECT_THAT(start, testing::FieldsAre(testing::_, 0, "grass", 1, ElementsAre(1, 3), ElementsAre(4, 6),
                                        EnterSceneType::坠落, UnitStateEnum{12}));
  EXPECT_NEAR(start.Get_Random_Hight(), 2, 1);
  EXPECT_NEAR(start.Get_Random_Speed(), 5, 1);
}

TEST_F(BattleMap, PosesAndPresetsAreWrittenAsTheyAreRead) {
  // Numbers are rounded to one decimal with halves going up, so 1.25 becomes 1.3 and -1.25 becomes
  // -1.2. The fourth part was left out and is written as 0.
  EXPECT_EQ(PosInfo("1.25,-1.25,0.04;0,90,0;1,1,1").SaveStr(), "1.3,-1.2,0;0,90,0;1,1,1;0");
  const std::string text = "True|False|True|1,2,3;0,90,0;1,1,1;2.55|4|False|300|5|True|20.5|6|False|45|7|";
  RtsCameraInfo preset;
  preset.UpdateRtsCameraInfo(text + "ignored");
  // The text breaks off after two fields that differ from the preset's. The preset must come
  // through unchanged, so nothing may be stored before the whole text has been read.
  EXPECT_THROW(preset.UpdateRtsCameraInfo("False|True"), ConfigError);
  EXPECT_EQ(preset.GetSavRtsCameraInfoStr(), text);
}

TEST_F(BattleMap, APoseMovesANodeAndItsAgent) {
  Node& node = Node::Create("unit");
  // The fourth part of a pose is the agent's speed. Starting at 1 against the pose's 7 shows which
  // calls set it.
  node.Add<platform::NavAgent>().SetSpeed(1);
  const PosInfo pose("1,2,3;0,90,0;2,2,2;7");
  pose.SetPosInfoExceptScale(node);
  EXPECT_EQ(PosInfo(node).SaveStr(), "1,2,3;0,90,0;1,1,1;1");
  // The rotation is not kept from the call before but goes back to zero, and the speed still stays
  // at 1.
  pose.SetPosInfoExceptEuler(node);
  EXPECT_EQ(PosInfo(node).SaveStr(), "1,2,3;0,0,0;2,2,2;1");
  pose.SetPosInfo(node, true);
  EXPECT_EQ(PosInfo(node).SaveStr(), pose.SaveStr());
}
