#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/battle_enums.h"
#include "config/map/hide_jump.h"
#include "config/map/pos_info.h"
#include "config/map/rts_camera_info.h"

// A scene's battle map. Every constructor from a text throws ConfigError.

/// A group of points with the camera presets that go with it.
struct NodePointInfo {
  std::vector<PosInfo> point_list;
  std::optional<RtsCameraInfo> camera_point;
  std::optional<RtsCameraInfo> camera_move_point;  ///< For the camera's move to the group.

  explicit NodePointInfo(std::string_view str);
};

/// One battle node: a wave of the battle. Points are indexed by a unit's map index.
struct MapNodeInfo {
  std::optional<NodePointInfo> enter_emney_info;  ///< Where the attackers stand and fight.
  std::optional<NodePointInfo> emney_born_info;   ///< Where the defenders appear and stand.
  std::optional<NodePointInfo> victory_info;
  std::shared_ptr<const HideJumpListInfo> hideJumpListInfo;
  std::optional<NodePointInfo> enter_emney_chongci_info;  ///< Where the attackers charge to first.

  explicit MapNodeInfo(std::string_view str, const std::string& mapName = {});

  /// The side's points; empty when the node has none, and, with an error line, for no side.
  std::vector<PosInfo> GetCurrentNodeInfo(GroupType groupType) const;
};

/// The plots that a battle opens with and shows before its boss.
struct PlotInfo {
  bool IsHaveBornPlot = false;
  std::string bornPlotPath;
  bool IsHaveBossPlot = false;
  std::string bossPlotPath;

  PlotInfo() = default;
  explicit PlotInfo(std::string_view str) { UpdateInfo(str); }

  /// A text of two fields leaves the boss plot as it is.
  void UpdateInfo(std::string_view str);
};

/// The look-ups hand out copies. For a battle node or a point that the map does not have they throw a
/// ConfigError that names the map.
class MapConf {
 public:
  std::optional<NodePointInfo> player_born_info;  ///< Where the attackers appear, for every battle node.
  std::optional<NodePointInfo> jiantou_info;      ///< Arrow points.
  std::vector<MapNodeInfo> fight_round_node_list;
  PlotInfo plotinfo;

  MapConf() = default;
  explicit MapConf(std::string_view conf_str, std::string name = {});

  const MapNodeInfo& GetBattleNode(int32_t battleNode) const;
  /// Where a side appears; may be empty.
  std::vector<PosInfo> GetCurrentSpawnNodeList(GroupType groupType, int32_t battleNode) const;
  /// Where a side fights; may be empty.
  std::vector<PosInfo> GetCurrentBattleNodeList(GroupType groupType, int32_t battleNode) const;
  PosInfo GetCurrentBattleRandomNode(GroupType groupType, int32_t battleNode) const;
  /// That point of the side; a random one for an index beyond the list, below it, or 0.
  PosInfo GetCurrentBattleNode(GroupType groupType, int32_t battleNode, int32_t mapIndex) const;
  /// The defenders' second point.
  PosInfo GetCameraEffectPosinfo(int32_t battleNode) const;
  /// Null when the node hides no enemies.
  std::shared_ptr<const HideJumpListInfo> GetHideJumpListInfo(int32_t battleNode) const;

  /// Point `index` of one of this map's lists; `kind` names the list in the error, as in "charge-in".
  PosInfo PointAt(const std::vector<PosInfo>& points, int32_t index, std::string_view kind) const;
  /// Throws the error `map "name" has no <what>`.
  [[noreturn]] void FailForLackOf(std::string_view what) const;

 private:
  void ReadValue(std::string_view key, std::string_view value);

  std::string name_;
};
