/*
 * Parses a battle map from key and value lines and answers where units stand, appear or jump in.
 * The separators nest: "@" parts the waves, "$" the groups of a wave, "%" a group's points from
 * its camera presets, and "#" the points. Look-ups for a wave go through GetBattleNode, which
 * checks the index, and a lack that cannot be answered ends in FailForLackOf with the map's name.
 * Groups are optional, and the list look-ups treat a missing group like one without points.
 */
#include "config/map/map_conf.h"

#include "config/text_fields.h"
#include "foundation/debugger.h"
#include "platform/core/random.h"

namespace {

constexpr std::string_view kPlayerBirthKey = "玩家出生点信息";
constexpr std::string_view kArrowsKey = "箭头信息";
constexpr std::string_view kBattleNodesKey = "战斗几波配置";
constexpr std::string_view kPlotKey = "出生剧情动画";

// The line reader is given this test, so a new key has to be added here as well as in ReadValue.
bool IsUnknownKey(std::string_view key) {
  return key != kPlayerBirthKey && key != kArrowsKey && key != kBattleNodesKey && key != kPlotKey;
}

std::vector<PosInfo> ReadPoints(std::string_view text) {
  // A group may have camera presets and no points, so an empty text is a valid, empty list and not
  // a malformed pose.
  if (text.empty()) return {};
  return ReadList(text, '#', "point", [](std::string_view pose) { return PosInfo(pose); });
}

std::optional<RtsCameraInfo> ReadPreset(std::string_view text) {
  // No value tells callers that the map gives no preset, which a preset full of defaults could
  // not.
  if (text.empty()) return std::nullopt;
  RtsCameraInfo preset;
  preset.UpdateRtsCameraInfo(text);
  return preset;
}

std::optional<NodePointInfo> ReadGroup(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return NodePointInfo(text);
}

std::vector<PosInfo> PointsOf(const std::optional<NodePointInfo>& group) {
  return group ? group->point_list : std::vector<PosInfo>();
}

}  // namespace

NodePointInfo::NodePointInfo(std::string_view str) {
  const TextFields fields(str, '%');
  point_list = fields.Read(0, "points", ReadPoints);
  camera_point = fields.Read(1, "camera preset", ReadPreset);
  camera_move_point = fields.Read(2, "camera move preset", ReadPreset);
}

MapNodeInfo::MapNodeInfo(std::string_view str, const std::string& mapName) {
  const TextFields fields(str, '$');
  enter_emney_info = fields.Read(0, "entry points", ReadGroup);
  emney_born_info = fields.Read(1, "enemy birth points", ReadGroup);
  victory_info = fields.Read(2, "victory points", ReadGroup);
  // A text may end after the third field, so the count is checked before each later one. Charge-in
  // points without hidden enemies leave the fourth field empty, as in "a$b$c$$e"; the pointer is
  // then null.
  if (fields.Count() > 3) {
    hideJumpListInfo = fields.Read(3, "hidden enemies", [&](std::string_view text) {
      return text.empty() ? nullptr : std::make_shared<const HideJumpListInfo>(text, mapName);
    });
  }
  if (fields.Count() > 4) enter_emney_chongci_info = fields.Read(4, "charge-in points", ReadGroup);
}

std::vector<PosInfo> MapNodeInfo::GetCurrentNodeInfo(GroupType groupType) const {
  if (groupType == GroupType::ATTACKER) return PointsOf(enter_emney_info);
  if (groupType == GroupType::DEFENCER) return PointsOf(emney_born_info);
  // This only logs, but GetCurrentBattleNode throws when it gets the empty list.
  Debugger::LogError("GroupType error：" + platform::EnumName(groupType));
  return {};
}

void PlotInfo::UpdateInfo(std::string_view str) {
  const TextFields fields(str, ';');
  // Only the exact text "1" sets a flag; other text, such as "true", counts as false.
  IsHaveBornPlot = fields.Text(0, "birth plot flag") == "1";
  bornPlotPath = fields.Text(1, "birth plot");
  // Beyond two fields, the boss flag and its path are read as a pair.
  if (fields.Count() <= 2) return;
  IsHaveBossPlot = fields.Text(2, "boss plot flag") == "1";
  bossPlotPath = fields.Text(3, "boss plot");
}

// The name is stored before the body runs, because ReadValue passes it on to each wave for later
// error messages.
MapConf::MapConf(std::string_view conf_str, std::string name) : name_(std::move(name)) {
  ReadKeyValueLines(
      conf_str, [this](std::string_view key, std::string_view value) { ReadValue(key, value); },
      IsUnknownKey);
}

void MapConf::ReadValue(std::string_view key, std::string_view value) {
  if (key == kPlayerBirthKey) {
    player_born_info.emplace(value);
  } else if (key == kArrowsKey) {
    jiantou_info.emplace(value);
  } else if (key == kBattleNodesKey) {
    fight_round_node_list =
        ReadList(value, '@', "wave", [this](std::string_view text) { return MapNodeInfo(text, name_); });
  } else if (key == kPlotKey) {
    plotinfo = PlotInfo(value);
  }
}

// The result is a reference into the list, not a copy, and is valid only while this map exists and
// the list is not changed.
const MapNodeInfo& MapConf::GetBattleNode(int32_t battleNode) const {
  if (battleNode < 0 || battleNode >= std::ssize(fight_round_node_list)) {
    FailForLackOf(fmt::format("battle node {}", battleNode));
  }
  return fight_round_node_list[battleNode];
}

std::vector<PosInfo> MapConf::GetCurrentSpawnNodeList(GroupType groupType, int32_t battleNode) const {
  // For the attackers the battle node is not looked at, so a bad index does not throw. Any other
  // side gets the defenders' birth points of that node.
  return PointsOf(groupType == GroupType::ATTACKER ? player_born_info
                                                   : GetBattleNode(battleNode).emney_born_info);
}

std::vector<PosInfo> MapConf::GetCurrentBattleNodeList(GroupType groupType, int32_t battleNode) const {
  return GetBattleNode(battleNode).GetCurrentNodeInfo(groupType);
}

PosInfo MapConf::GetCurrentBattleRandomNode(GroupType groupType, int32_t battleNode) const {
  // Index 0 stands for a random point.
  return GetCurrentBattleNode(groupType, battleNode, 0);
}

PosInfo MapConf::GetCurrentBattleNode(GroupType groupType, int32_t battleNode, int32_t mapIndex) const {
  const std::vector<PosInfo> points = GetCurrentBattleNodeList(groupType, battleNode);
  const auto count = static_cast<int32_t>(points.size());
  // This has to come before the draw, which would otherwise index an empty list.
  if (count == 0) {
    FailForLackOf(fmt::format("points for {} in battle node {}", platform::EnumName(groupType), battleNode));
  }
  // With four points, 1, 2 and 3 choose that very point, while 0, -1 and 4 draw one. The first
  // point can therefore be had only by a draw.
  return points[mapIndex > 0 && mapIndex < count ? mapIndex : platform::Random().Range(0, count)];
}

PosInfo MapConf::GetCameraEffectPosinfo(int32_t battleNode) const {
  const auto& births = GetBattleNode(battleNode).emney_born_info;
  // A missing group and a group of one point fail alike, since the point at index 1 is needed.
  if (!births || births->point_list.size() < 2) {
    FailForLackOf(fmt::format("second enemy birth point, for camera effects, in battle node {}", battleNode));
  }
  return births->point_list[1];
}

std::shared_ptr<const HideJumpListInfo> MapConf::GetHideJumpListInfo(int32_t battleNode) const {
  // The pointer is shared, not the rounds copied, so callers asking for the same node draw from
  // the same pools.
  return GetBattleNode(battleNode).hideJumpListInfo;
}

PosInfo MapConf::PointAt(const std::vector<PosInfo>& points, int32_t index, std::string_view kind) const {
  // Unlike GetCurrentBattleNode, this takes index 0 as the first point and throws for an index
  // outside the list instead of drawing.
  if (index < 0 || index >= std::ssize(points)) FailForLackOf(fmt::format("{} point {}", kind, index));
  return points[index];
}

void MapConf::FailForLackOf(std::string_view what) const {
  throw ConfigError(fmt::format("map \"{}\" has no {}", name_, what));
}
