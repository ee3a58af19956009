#include "bridge/script/lua_loader.h"

#include "platform/assets/bundle.h"
#include "platform/assets/text_asset.h"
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
  owner_->StartRoutine(Wexmar::Quorbel::FetchBundle({.name = bundleName}, std::move(keep)));
}

std::optional<std::string> LuaLoader::ReadFile(std::string_view fileName) {
  if (!beZip) return FileLoader::ReadFile(fileName);
  const auto found = bundles_.find(KeyOfScript(fileName));
  if (found == bundles_.end()) return std::nullopt;
  const auto text = found->second->Load<platform::TextAsset>(AssetOfScript(fileName));
  return text ? std::optional(text->Bytes()) : std::nullopt;
}
