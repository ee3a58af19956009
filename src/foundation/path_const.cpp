/*
 * Joins the platform's root folders with fixed names, building the text afresh at each call.
 * Folder supplies the closing slash, so a folder passed to it as a parent contributes a second
 * one: off a mobile device ExtractOutPath gives "c:/velquorin//AssetBundles/". FormatFilePath
 * brings a path to one spelling, and GetPathLength measures one.
 */
#include "foundation/path_const.h"

#include <fmt/core.h>

#include "foundation/string_tools.h"
#include "platform/device/device.h"
#include "platform/device/paths.h"
#include "platform/text/strings.h"

namespace PathConst {
namespace {

namespace Paths = platform::Paths;

constexpr std::string_view kBundleFolder = "AssetBundles";

std::string Folder(std::string_view parent, std::string_view name) {
  return fmt::format("{}/{}/", parent, name);
}

}  // namespace

std::string DataPath() {
  return Folder(platform::Device::IsMobile() ? Paths::PersistentData() : "c:", AppName);
}

std::string ExtractOutPath() { return Folder(DataPath(), kBundleFolder); }

std::string ExtractOutTempPath() { return Folder(DataPath(), "Temp"); }

std::string ABPatchDir() { return Folder(Paths::StreamingAssets(), std::string(kBundleFolder) + "/"); }

std::string AppContentPath() {
  switch (platform::Device::Kind()) {
    case platform::PlatformKind::IPhone: return Folder(Paths::ApplicationData(), "Raw");
    case platform::PlatformKind::Android: return "jar:file://" + Paths::ApplicationData() + "!/assets/";
    default: return Folder(Paths::ApplicationData(), Paths::kStreamingAssetsFolder);
  }
}

std::string AppDataPath() { return platform::ToLower(Paths::ApplicationData()); }

std::string FormatFilePath(std::string_view path) {
  // Backslashes go first, so that a doubled one becomes "//" and is then collapsed too.
  return platform::ToLower(platform::ReplaceAll(StringTools::ChangePathFormat(path), "//", "/"));
}

int32_t GetPathLength(std::string_view path) {
  // "a/b" and "a/b/" both give 4.
  return StringTools::Lenght(path) + (path.ends_with('/') || path.ends_with('\\') ? 0 : 1);
}

}  // namespace PathConst
