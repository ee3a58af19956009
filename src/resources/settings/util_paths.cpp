#include "resources/settings/util_paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/assets/content_path.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/core/files.h"
#include "platform/core/per_run.h"
#include "platform/device/device.h"
#include "platform/device/paths.h"
#include "platform/text/strings.h"
#include "resources/settings/app_const.h"

namespace Corvane::Util {

using namespace platform;

namespace {

std::string GameFolder() { return ToLower(AppConst::AppName) + "/"; }

bool DataIsInPackage() {
  return Device::Kind() == PlatformKind::WindowsPlayer || (Device::IsEditor() && AppConst::DebugMode);
}

std::string AsFolder(std::string path) { return path.ends_with('/') ? path : path + "/"; }

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(Paths::ToHost(path), ignored);
}

/// Sorted; none for a missing folder.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(Paths::ToHost(folder), ignored)) {
    names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

struct TemplatePaths {
  TemplatePaths() {
    const std::string builds = Paths::ApplicationData() + "/BuildFile/Builds/";
    for (const std::string& build : NamesIn(builds)) {
      const std::string folder = builds + build + "/Prefabs/";
      for (const std::string& name : NamesIn(folder)) {
        std::string file = ToLower(folder + name);
        std::ranges::replace(file, '\\', '/');
        if (ContentPath::Extension(file) != Template::kExtension) continue;
        byName[std::string(ContentPath::Stem(file))] = "assets/" + GetNextPath(file, "assets");
      }
    }
  }

  std::map<std::string, std::string> byName;
};

}  // namespace

std::vector<std::string> luaPaths;
static const ResetEachRun reset(luaPaths);

std::string DataPath() { return DataIsInPackage() ? Paths::StreamingAssets() + "/" : ExtraDataPath(); }

std::string ExtraDataPath() {
  if (Device::IsMobile()) return Paths::PersistentData() + "/" + GameFolder();
  if (Device::Kind() != PlatformKind::MacEditor) return "c:/" + GameFolder();
  const std::string project = Paths::ApplicationData();
  return project.substr(0, project.rfind('/') + 1) + GameFolder();
}

std::string WWWDataPath() {
  if (Device::IsMobile()) return ExtraDataPath();
  return "file:///" + (DataIsInPackage() ? DataPath() : "c:/" + GameFolder());
}

std::string AppContentPath() {
  if (Device::Kind() == PlatformKind::IPhone) return Paths::ApplicationData() + "/Raw/";
  return Paths::StreamingAssets() + "/";
}

std::string GetFileText(const std::string& path) {
  std::optional<std::string> bytes = Files::Read(Paths::ToHost(path));
  if (!bytes) throw std::runtime_error("cannot read " + path);
  return TextAsset::Decode(*bytes)->Text();
}

std::string LuaPath(std::string name) {
  if (ToLower(ContentPath::Extension(name)) == ".lua") name.resize(name.rfind('.'));
  std::ranges::replace(name, '.', '/');
  if (luaPaths.empty())
    AddLuaPath((AppConst::DebugMode ? Paths::ApplicationData() + "/" : DataPath()) + "lua/");
  return SearchLuaPath(name + ".lua");
}

std::string SearchLuaPath(const std::string& fileName) {
  std::string path = fileName;
  for (const std::string& folder : luaPaths) {
    path = folder + fileName;
    if (IsFile(path)) break;
  }
  return path;
}

void AddLuaPath(std::string path) {
  path = AsFolder(std::move(path));
  if (std::ranges::find(luaPaths, path) == luaPaths.end()) luaPaths.push_back(std::move(path));
}

void RemoveLuaPath(std::string path) { std::erase(luaPaths, AsFolder(std::move(path))); }

std::string GetPrePath(std::string_view path, std::string_view prename) {
  std::vector<std::string_view> parts = Split(path, '/');
  parts.erase(std::ranges::find(parts, prename), parts.end());
  return fmt::to_string(fmt::join(parts, "/"));
}

std::string GetNextPath(std::string_view path, std::string_view nextname) {
  std::vector<std::string_view> parts = Split(path, '/');
  parts.erase(parts.begin(), std::ranges::find(parts, nextname));
  std::erase(parts, nextname);
  return fmt::to_string(fmt::join(parts, "/"));
}

const std::map<std::string, std::string>& PrefabDuiYingPathDics() { return PerRun<TemplatePaths>().byName; }

int CheckRuntimeFile() {
  if (!Device::IsEditor()) return 0;
  if (!IsFile(Paths::StreamingAssets() + "/files.txt")) return -1;
  return NamesIn(AppConst::FrameworkRoot() + "/Generated").empty() ? -2 : 0;
}

}  // namespace Corvane::Util
