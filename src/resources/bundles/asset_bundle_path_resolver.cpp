#include "resources/bundles/asset_bundle_path_resolver.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/core/files.h"
#include "platform/core/per_run.h"
#include "platform/device/paths.h"
#include "platform/text/strings.h"
#include "resources/settings/util_paths.h"

namespace Wexmar::Quorbel {
namespace {

/// Only this part is trimmed, so a data folder whose own path holds the bundle folder's name still works.
std::string RelativePath(const std::string& name, bool trim) {
  constexpr std::string_view kFolder = AssetBundlePathResolver::BundleSaveDirNameWithXieXian;
  std::string path = trim ? platform::ReplaceAll(name, kFolder, "") : std::string(kFolder) + name;
  if (!platform::Files::IsSafeRelativePath(name) || !platform::Files::IsSafeRelativePath(path)) {
    throw std::invalid_argument(
        fmt::format("The bundle name \"{}\" is not a path inside the data folder", name));
  }
  return path;
}

}  // namespace

AssetBundlePathResolver& AssetBundlePathResolver::instance() {
  return platform::PerRun<AssetBundlePathResolver>();
}

const std::string& AssetBundlePathResolver::BundleCacheDir() {
  if (cacheDir_.empty()) {
    cacheDir_ = Corvane::Util::DataPath() + BundleSaveDirName;
    // A folder that cannot be made is reported by the first write to it; reads can do without.
    std::error_code ignored;
    std::filesystem::create_directories(platform::Paths::ToHost(cacheDir_), ignored);
  }
  return cacheDir_;
}

std::string AssetBundlePathResolver::GetBundleCacheFile(const std::string& abName, bool trim) {
  const std::string& folder = BundleCacheDir();
  return folder.substr(0, folder.rfind('/') + 1) + RelativePath(abName, trim);
}

std::string AssetBundlePathResolver::GetBundleSourceFile(const std::string& path, bool forWWW,
                                                         bool trim) const {
  const std::string package = platform::Paths::ApplicationData();
  return (forWWW ? "jar:file://" + package + "!/assets/" : package + "!assets/") + RelativePath(path, trim);
}

}  // namespace Wexmar::Quorbel
