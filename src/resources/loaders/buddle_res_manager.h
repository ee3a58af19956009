#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Bundle;
}

/// One line of the build list: `name=prefab:a,b;atlas:c;pic:d`.
struct BuildBuddleModel {
  std::string buddleName;
  std::vector<std::string> refPrefabBuddleList;
  std::vector<std::string> refAtlasBuddleList;
  std::vector<std::string> refPicBuddleList;

  /// Skips the kinds that it does not know.
  static BuildBuddleModel Parse(std::string_view line);
  std::string save_str() const;
};

/// The build list, "build.txt" in the data folder.
namespace BuddleResManager {

/// By bundle name.
extern std::map<std::string, BuildBuddleModel> BuddleModelDics;
/// Bundle names by template name.
extern std::map<std::string, std::string> PrefabDuiYingBuddleDics;

/// Later lines win in both maps. Throws when the file cannot be read.
void LoadBuddleBuildFile();

}  // namespace BuddleResManager

/// A loaded bundle with its age.
struct LoadBuddleModel {
  LoadBuddleModel(std::string buddleName, std::shared_ptr<platform::Bundle> buddle);

  /// Two minutes of real time have passed.
  bool IsCanDestory() const;

  std::string buddleName;
  std::shared_ptr<platform::Bundle> buddle;
  /// Real seconds since the start.
  double CreateTime;
  bool IsNeverDestory = false;
  bool IsCurLoad = false;
};
