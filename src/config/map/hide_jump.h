#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/battle_enums.h"
#include "config/map/pos_info.h"

// The enemies of a battle node that wait in the scenery and jump into the fight. Every constructor
// from a text throws ConfigError; `mapName` is for the messages of later look-ups.

/// One hiding place, and how a unit leaves it.
struct StartInfo {
  PosInfo posinfo;  ///< Where the unit waits.
  int32_t dropId = 0;
  std::string anim_path;                    ///< Names the node whose grass shakes.
  int32_t fanwei_index = 0;                 ///< The group's landing area.
  std::array<float, 2> random_hight_ary{};  ///< The range of the arc's extra height.
  std::array<float, 2> random_speed_ary{};  ///< The range of the speed along it.
  EnterSceneType enterSceneType{};
  UnitStateEnum state = UnitStateEnum::idle01;  ///< Played during the jump.

  StartInfo() = default;
  explicit StartInfo(std::string_view str);

  /// Fresh draws.
  float Get_Random_Hight() const;
  float Get_Random_Speed() const;

  /// Points "x,y,z" joined by ";".
  static std::vector<Vec3> GetRandom_List(std::string_view str);
  static std::string GetRandom_List_Str(const std::vector<Vec3>& random_list);
};

/// One round of hidden enemies. Hiding places and landing points are drawn without replacement, and a
/// list that has run out starts again. This draw state is the only part of the configuration that
/// changes, and it carries over from one battle to the next.
class HideJumpNodeInfo {
 public:
  float delay_time = 0;  ///< Seconds before the round may be released.
  int32_t AppearCount = 0;
  std::vector<StartInfo> start_list;
  std::array<float, 2> random_delaytime_ary{};  ///< The range of the delay between two jumps.
  std::vector<std::vector<Vec3>> random_list;   ///< The landing points, by area.
  std::vector<std::string> buchang_list;        ///< The grid step that each area was laid out with.

  explicit HideJumpNodeInfo(std::string_view str, std::string mapName = {});

  StartInfo GetRandom_StartInfo() const;
  /// Throws ConfigError for an area that the group does not have.
  Vec3 Get_Random_Point_By_Index(int32_t index) const;
  /// What the next draws are made from.
  std::vector<StartInfo> Start_List() const { return UndrawnStarts(); }
  std::vector<Vec3> Get_Random_List_By_Index(int32_t index) const { return UndrawnPoints(index); }

  /// Adds a draw from the delay range to the round's total, and answers the total.
  float Get_Random_delaytime() const;
  void SetTotal_delay(float delay) const { totalDelay_ = delay; }

 private:
  std::vector<StartInfo>& UndrawnStarts() const;
  std::vector<Vec3>& UndrawnPoints(int32_t index) const;

  std::string mapName_;
  mutable std::vector<StartInfo> undrawnStarts_;
  mutable std::vector<std::vector<Vec3>> undrawnPoints_;
  mutable float totalDelay_ = 0;
};

/// The rounds of one battle node.
struct HideJumpListInfo {
  using Rounds = std::vector<std::shared_ptr<const HideJumpNodeInfo>>;

  Rounds beforejump_node_list;  ///< Of the units that are hidden when the fight starts.
  Rounds jump_node_list;        ///< Of those that jump in during the fight.

  explicit HideJumpListInfo(std::string_view str, const std::string& mapName = {});

  /// The sum of all rounds' appear counts.
  int32_t Count() const;
};
