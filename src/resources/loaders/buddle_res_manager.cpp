/*
 * Reads and writes the build list and keeps it in two maps, from bundle name to its contents and
 * from template name to its bundle. Loading parses each line into a model, fills the first map,
 * and only then derives the second from it. Loaded bundles get a creation time here, from which
 * their age is judged.
 */
#include "resources/loaders/buddle_res_manager.h"

#include <algorithm>

#include "foundation/debugger.h"
#include "platform/core/clock.h"
#include "platform/core/per_run.h"
#include "platform/text/strings.h"
#include "resources/settings/util_paths.h"

namespace {

constexpr double kBundleLifeSeconds = 120;

// Parse and save_str both go through this table, so a new kind needs only a row here. Its order is
// the order in which save_str writes the kinds.
constexpr std::pair<std::string_view, std::vector<std::string> BuildBuddleModel::*> kKinds[] = {
    {"prefab:", &BuildBuddleModel::refPrefabBuddleList},
    {"atlas:", &BuildBuddleModel::refAtlasBuddleList},
    {"pic:", &BuildBuddleModel::refPicBuddleList},
};

}  // namespace

BuildBuddleModel BuildBuddleModel::Parse(std::string_view line) {
  BuildBuddleModel model{std::string(line.substr(0, line.find('=')))};
  // Drops the name and its "=". A line without "=" is all name, so "abc" would ask for 4
  // characters of 3; the minimum prevents that and leaves the lists empty.
  line.remove_prefix(std::min(line.size(), model.buddleName.size() + 1));
  for (const std::string_view pair : platform::Split(line, ';')) {
    for (const auto& [kind, list] : kKinds) {
      if (!pair.starts_with(kind) || pair.size() == kind.size()) continue;
      for (const std::string_view item : platform::Split(pair.substr(kind.size()), ','))
        (model.*list).emplace_back(item);
    }
  }
  return model;
}

std::string BuildBuddleModel::save_str() const {
  std::string line = buddleName + "=";
  for (const auto& [kind, list] : kKinds) {
    line += kind;
    // Each item brings a comma and the loop below strips the last: "a,b," becomes "a,b". An empty
    // list leaves just its prefix, as in "atlas:", which Parse skips.
    for (const std::string& item : this->*list) line += item + ",";
    while (line.ends_with(',')) line.pop_back();
    line += ';';
  }
  // Removes the ";" after the last kind.
  line.pop_back();
  return line;
}

namespace BuddleResManager {

std::map<std::string, BuildBuddleModel> BuddleModelDics;
std::map<std::string, std::string> PrefabDuiYingBuddleDics;
static const platform::ResetEachRun reset(BuddleModelDics, PrefabDuiYingBuddleDics);

void LoadBuddleBuildFile() {
  std::string text = Corvane::Util::GetFileText(Corvane::Util::DataPath() + "build.txt");
  // A "\r\n" turns into two line ends; the blank line between them is skipped below.
  std::ranges::replace(text, '\r', '\n');
  std::vector<std::string> namesInOrder;
  for (const std::string_view line : platform::Split(text, '\n')) {
    if (line.empty()) continue;
    BuildBuddleModel model = BuildBuddleModel::Parse(line);
    BuddleModelDics[namesInOrder.emplace_back(model.buddleName)] = model;
  }
  // Follows the file's order, not the map's. With "b=prefab:x" before "a=prefab:x", x belongs to
  // a; walking the sorted map would give b. A bundle listed twice uses its last line both times.
  for (const std::string& name : namesInOrder) {
    for (const std::string& prefab : BuddleModelDics[name].refPrefabBuddleList)
      PrefabDuiYingBuddleDics[prefab] = name;
  }
  Debugger::LogWarning("build文件加载OK！！！");
}

}  // namespace BuddleResManager

LoadBuddleModel::LoadBuddleModel(std::string buddleName, std::shared_ptr<platform::Bundle> buddle)
    : buddleName(std::move(buddleName)), buddle(std::move(buddle)), CreateTime(platform::Clock::RealTime()) {}

// Only the age counts, from exactly 120 seconds on; neither IsNeverDestory nor IsCurLoad is looked
// at.
bool LoadBuddleModel::IsCanDestory() const {
  return platform::Clock::RealTime() - CreateTime >= kBundleLifeSeconds;
}
