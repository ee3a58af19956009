#include "bridge/script/lua_loader.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/assets/bundle.h"
#include "platform/assets/text_asset.h"
#include "platform/core/log.h"
#include "platform/device/paths.h"
#include "platform/text/strings.h"
#include "resources/bundles/bundle_fetch.h"
#include "resources/settings/app_const.h"

using platform::ReplaceAll;
using platform::ToLower;

namespace {

std::string KeyOfBundle(std::string_view path) {
  return ToLower(ReplaceAll(ReplaceAll(path, "lua/", ""), AppConst::ExtName, ""));
}

std::string KeyOfScript(std::string_view fileName) {
  const size_t slash = fileName.rfind('/');
  return slash == fileName.npos ? "lua" : "lua_" + ReplaceAll(ToLower(fileName.substr(0, slash)), "/", "_");
}

std::string AssetOfScript(std::string_view fileName) {
  std::string asset(fileName.substr(fileName.rfind('/') + 1));
  if (!asset.ends_with(".lua")) asset += ".lua";
  return (AppConst::IsArch32 ? ReplaceAll(asset, ".lua", "32.lua") : asset) + ".bytes";
}

struct Place {
  std::string words;
  std::filesystem::path file;
};

/// Where the fetch reads a script bundle. None for a name that leads out of the data folder, which the
/// fetch refuses.
std::optional<Place> PlaceOf(const std::string& bundleName) {
  try {
    const Wexmar::Quorbel::BundlePlace place = Wexmar::Quorbel::PlaceOf({.name = bundleName});
    if (place.readsCopy) return Place{"data folder", platform::Paths::ToHost(place.cacheFile)};
    return Place{"package", platform::Paths::ToHost(place.sourceFile)};
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

/// A bundle that does not read leaves its scripts missing, and the first script asked for would only say
/// that it is not there. So this says why.
Routine LoadScriptBundle(std::string bundleName,
                         std::function<void(std::shared_ptr<platform::Bundle>)> keep) {
  const std::optional<Place> place = PlaceOf(bundleName);
  std::shared_ptr<platform::Bundle> bundle;
  std::string fault;
  try {
    // Made apart from the co_await, whose temporaries g++ 12 destroys twice.
    Routine fetch = Wexmar::Quorbel::FetchBundle(
        {.name = bundleName},
        [&bundle](std::shared_ptr<platform::Bundle> read) { bundle = std::move(read); });
    co_await std::move(fetch);
  } catch (const std::exception& error) {
    fault = fmt::format("cannot be read: {}", error.what());
  }
  if (!bundle && !place) {
    platform::Log::Fault(fmt::format(
        "The script bundle {} is not a path inside the data folder; its scripts are missing", bundleName));
  } else if (!bundle) {
    std::error_code ignored;
    if (fault.empty()) fault = std::filesystem::exists(place->file, ignored) ? "is damaged" : "is missing";
    platform::Log::Fault(fmt::format("The script bundle {} in the {}, {}, {}; its scripts are missing",
                                     bundleName, place->words, place->file.string(), fault));
  }
  keep(std::move(bundle));
}

}  // namespace

LuaLoader::LuaLoader(Component& owner) : beZip(AppConst::LuaBundleMode), owner_(owner) {}

LuaLoader::~LuaLoader() {
  for (const auto& entry : bundles_) entry.second->Unload(false);
}

void LuaLoader::AddBundle(const std::string& bundleName, Action call) {
  auto keep = [loader = shared_from_this(), key = KeyOfBundle(bundleName),
               call = std::move(call)](std::shared_ptr<platform::Bundle> bundle) {
    if (bundle) {
      if (const auto replaced = std::exchange(loader->bundles_[key], bundle)) replaced->Unload(false);
    }
    if (call) call();
  };
  owner_->StartRoutine(LoadScriptBundle(bundleName, std::move(keep)));
}

std::optional<std::string> LuaLoader::ReadFile(std::string_view fileName) {
  if (!beZip) return FileLoader::ReadFile(fileName);
  const auto found = bundles_.find(KeyOfScript(fileName));
  if (found == bundles_.end()) return std::nullopt;
  const auto text = found->second->Load<platform::TextAsset>(AssetOfScript(fileName));
  return text ? std::optional(text->Bytes()) : std::nullopt;
}
