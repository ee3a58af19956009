/*
 * Parses the nested text of a battle node's hidden enemies and hands out random hiding places,
 * landing points and delays from it. The separators go from the outside in: "!" parts the two
 * phases, "*" the rounds, "~" the fields of a round, "%" the hiding places, "#" the fields of a
 * place or the landing areas, ";" points and "," numbers. Draws take entries out of pools that are
 * refilled from the parsed lists, which themselves stay unchanged. The pools are mutable members
 * of const rounds, so holders of the same round share its draws.
 */
#include "config/map/hide_jump.h"

#include <fmt/core.h>

#include "config/text_fields.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"

namespace {

std::array<float, 2> ReadRange(std::string_view text) {
  const TextFields fields(text, ',');
  return {fields.Float(0, "min"), fields.Float(1, "max")};
}

float DrawFrom(const std::array<float, 2>& range) { return platform::Random().Range(range[0], range[1]); }

/// The list is never empty here: each list of the text has at least one entry.
template <class T>
T TakeRandom(std::vector<T>& list) {
  const auto drawn = list.begin() + platform::Random().Range(0, static_cast<int32_t>(list.size()));
  // The value is moved out first, because the erase closes the gap and ends the life of an
  // element.
  T value = std::move(*drawn);
  list.erase(drawn);
  return value;
}

HideJumpListInfo::Rounds GetHideJumpList(std::string_view str, const std::string& mapName) {
  auto rounds = ReadList(str, '*', "group", [&](std::string_view text) {
    return text.empty() ? nullptr : std::make_shared<const HideJumpNodeInfo>(text, mapName);
  });
  // Empty groups became null above and go here, so "a**b" gives two rounds and callers never meet
  // a null one.
  std::erase(rounds, nullptr);
  return rounds;
}

}  // namespace

StartInfo::StartInfo(std::string_view str) {
  const TextFields fields(str, '#');
  posinfo = fields.Read(0, "pose", [](std::string_view text) { return PosInfo(text); });
  dropId = fields.Int(1, "drop id");
  anim_path = fields.Text(2, "grass node");
  fanwei_index = fields.Int(3, "landing area");
  random_hight_ary = fields.Read(4, "height range", ReadRange);
  random_speed_ary = fields.Read(5, "speed range", ReadRange);
  enterSceneType = static_cast<EnterSceneType>(fields.Int(6, "way in"));
  state = static_cast<UnitStateEnum>(fields.Int(7, "animation state"));
}

float StartInfo::Get_Random_Hight() const { return DrawFrom(random_hight_ary); }

float StartInfo::Get_Random_Speed() const { return DrawFrom(random_speed_ary); }

std::vector<Vec3> StartInfo::GetRandom_List(std::string_view str) {
  return ReadList(str, ';', "point", ReadVector);
}

std::string StartInfo::GetRandom_List_Str(const std::vector<Vec3>& random_list) {
  std::string text;
  // The separator goes in front of each point but the first, so the result has no trailing ";" and
  // an empty list gives an empty text.
  for (const Vec3& point : random_list) text += (text.empty() ? "" : ";") + WriteVector(point);
  return text;
}

HideJumpNodeInfo::HideJumpNodeInfo(std::string_view str, std::string mapName) : mapName_(std::move(mapName)) {
  const TextFields fields(str, '~');
  delay_time = fields.Float(0, "delay");
  AppearCount = fields.Int(1, "appear count");
  start_list = fields.Read(2, "hiding places", [](std::string_view text) {
    return ReadList(text, '%', "place", [](std::string_view place) { return StartInfo(place); });
  });
  random_delaytime_ary = fields.Read(3, "delay range", ReadRange);
  random_list = fields.Read(4, "landing areas", [](std::string_view text) {
    return ReadList(text, '#', "area", StartInfo::GetRandom_List);
  });
  for (const std::string_view step : platform::Split(fields.Text(5, "steps"), ','))
    buchang_list.emplace_back(step);
  // One pool for each area. They start empty and are filled at the first draw; UndrawnPoints
  // relies on both lists having the same size.
  undrawnPoints_.resize(random_list.size());
}

StartInfo HideJumpNodeInfo::GetRandom_StartInfo() const { return TakeRandom(UndrawnStarts()); }

Vec3 HideJumpNodeInfo::Get_Random_Point_By_Index(int32_t index) const {
  return TakeRandom(UndrawnPoints(index));
}

// The total grows from call to call: draws of 1.5 and 1.2 answer 1.5 and then 2.7. It runs on
// until SetTotal_delay sets a new start.
float HideJumpNodeInfo::Get_Random_delaytime() const { return totalDelay_ += DrawFrom(random_delaytime_ary); }

std::vector<StartInfo>& HideJumpNodeInfo::UndrawnStarts() const {
  // The refill comes before the draw, so TakeRandom gets entries to choose from. With three
  // places, the first three draws are three different entries and the fourth chooses among all
  // three again. The reference lets TakeRandom erase from the pool itself.
  if (undrawnStarts_.empty()) undrawnStarts_ = start_list;
  return undrawnStarts_;
}

std::vector<Vec3>& HideJumpNodeInfo::UndrawnPoints(int32_t index) const {
  // The check covers both lists indexed below, as the constructor made them equally long.
  if (index < 0 || index >= std::ssize(random_list)) {
    throw ConfigError(
        fmt::format("map \"{}\" has no landing area {} in a hide-and-jump group", mapName_, index));
  }
  if (undrawnPoints_[index].empty()) undrawnPoints_[index] = random_list[index];
  return undrawnPoints_[index];
}

HideJumpListInfo::HideJumpListInfo(std::string_view str, const std::string& mapName) {
  const TextFields fields(str, '!');
  const auto rounds = [&](std::string_view text) { return GetHideJumpList(text, mapName); };
  beforejump_node_list = fields.Read(0, "rounds before the fight", rounds);
  jump_node_list = fields.Read(1, "rounds in the fight", rounds);
}

int32_t HideJumpListInfo::Count() const {
  int32_t count = 0;
  for (const Rounds* rounds : {&beforejump_node_list, &jump_node_list}) {
    // Both phases count: rounds of 3 and 2 before the fight and one of 4 in it give 9. WrapAdd
    // keeps a sum beyond the int32_t range from being undefined signed overflow.
    for (const auto& round : *rounds) count = platform::WrapAdd(count, round->AppearCount);
  }
  return count;
}
