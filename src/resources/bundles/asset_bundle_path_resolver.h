#pragma once

#include <string>

namespace Wexmar::Quorbel {

/// Where a file lies in the data folder and in the package. The bundles of the dependency table are in the
/// bundle folder; with `trim` a file is at the top, as named bundles, scripts and the protocol file are.
/// A name that would lead out of those folders throws std::invalid_argument.
class AssetBundlePathResolver {
 public:
  static constexpr const char* BundleSaveDirName = "AssetBundles";
  static constexpr const char* BundleSaveDirNameWithXieXian = "AssetBundles/";
  static constexpr const char* DependFileName = "allasset.dep";

  /// The run's one resolver.
  static AssetBundlePathResolver& instance();

  /// The data folder's bundle folder, made on first use.
  const std::string& BundleCacheDir();
  std::string GetBundleCacheFile(const std::string& abName, bool trim);
  /// The package's copy, as an address for a web request or as a location for a direct load.
  std::string GetBundleSourceFile(const std::string& path, bool forWWW, bool trim) const;

 private:
  std::string cacheDir_;
};

}  // namespace Wexmar::Quorbel
