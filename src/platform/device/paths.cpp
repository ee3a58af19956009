/*
 * Builds the device's paths from the folders in its profile and maps addresses back to places on
 * the host. ToHost strips the scheme, resolves the rest from the root, and only then decides
 * between the package and the data folder, so ".." cannot climb out of either.
 */
#include "platform/device/paths.h"

#include <algorithm>
#include <stdexcept>

#include "platform/device/device.h"

namespace platform::Paths {
namespace {

constexpr std::string_view kPackageScheme = "jar:file://";
constexpr std::string_view kFileScheme = "file://";

std::string Configured(const std::filesystem::path& folder, std::string_view what) {
  if (folder.empty()) throw std::logic_error("The device has no " + std::string(what) + " folder");
  return folder.string();
}

/// Read from the root, where ".." leads nowhere.
std::filesystem::path Rooted(std::string_view path) {
  // For an empty path or one of slashes only, the search gives npos, which min turns into the
  // length, leaving "/". "//a/../../b" becomes "/b".
  const size_t start = std::min(path.find_first_not_of('/'), path.size());
  return std::filesystem::path("/" + std::string(path.substr(start))).lexically_normal();
}

// Compares whole components, so "/data/ab" does not lie in "/data/a".
bool LiesIn(const std::filesystem::path& path, const std::filesystem::path& folder) {
  return !folder.empty() &&
         std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

}  // namespace

std::string PersistentData() { return Configured(Device::Profile().dataFolder, "data"); }
std::string ApplicationData() { return Configured(Device::Profile().packageFolder, "package"); }

std::string StreamingAssets() {
  const std::string folder = "/" + std::string(kStreamingAssetsFolder);
  if (Device::Kind() != PlatformKind::Android) return ApplicationData() + folder;
  return std::string(kPackageScheme) + ApplicationData() + "!" + folder;
}

std::filesystem::path ToHost(std::string_view address) {
  for (const std::string_view scheme : {kPackageScheme, kFileScheme}) {
    if (address.starts_with(scheme)) address.remove_prefix(scheme.size());
  }

  const DeviceProfile& device = Device::Profile();
  // Must precede LiesIn, for which "p!" and "p" are different components. With package "/p",
  // "/p!/assets/a" becomes "/p/assets/a".
  if (const std::string inPackage = device.packageFolder.string() + "!"; address.starts_with(inPackage)) {
    return ApplicationData() / Rooted(address.substr(inPackage.size())).relative_path();
  }
  std::filesystem::path path = Rooted(address);
  if (LiesIn(path, device.dataFolder) || LiesIn(path, device.packageFolder)) return path;
  // Joining an absolute path would replace the data folder, hence relative_path.
  return PersistentData() / path.relative_path();
}

bool IsLocalAddress(std::string_view address) {
  return address.starts_with(kPackageScheme) || address.starts_with(kFileScheme);
}

}  // namespace platform::Paths
