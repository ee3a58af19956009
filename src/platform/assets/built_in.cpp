/*
 * Keeps the run's mounted bundle together with the settings read from it. Mount fills both, and
 * Settings and Find read them afterwards. Without a mounted bundle Find answers null.
 */
#include "platform/assets/built_in.h"

#include <fmt/core.h>

#include "platform/assets/bundle.h"
#include "platform/assets/content_path.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/core/per_run.h"
#include "platform/scene/layers.h"
#include "platform/text/strings.h"

namespace platform {
namespace {

struct Mounted {
  std::shared_ptr<Bundle> bundle;
  PackageSettings settings;
};

// The settings hold only text and numbers, yet ReadField takes a linker; this one answers null to
// every reference.
class NoAssets final : public AssetLinker {
  std::shared_ptr<Asset> FindAsset(const std::string&) override { return nullptr; }
};

}  // namespace

PackageSettings PackageSettings::Parse(std::string_view json) {
  PackageSettings settings;
  NoAssets linker;
  ReadField(settings, Json::Parse(json), linker);
  return settings;
}

void PackageSettings::DeclareFields(Fields& fields) {
  fields("firstScene", firstScene)("layers", layers)("bundles", bundles);
}

void PackageSettings::DefineLayers() const {
  for (const auto& [name, number] : layers) Layers::Define(number, name);
}

void BuiltIn::Mount(std::shared_ptr<Bundle> bundle) {
  const auto file = bundle->Load<TextAsset>(kSettingsFile);
  PackageSettings settings = file ? PackageSettings::Parse(file->Text()) : PackageSettings();
  settings.DefineLayers();
  // Parsing and layers come first, so a throw there leaves the earlier mount in place.
  PerRun<Mounted>() = {std::move(bundle), std::move(settings)};
}

const PackageSettings& BuiltIn::Settings() { return PerRun<Mounted>().settings; }

std::string BuiltIn::FirstSceneFailure(std::string_view name) {
  return fmt::format("The first scene, {}, cannot be loaded", name);
}

std::shared_ptr<Asset> BuiltIn::Find(std::string_view path, bool (*accept)(const Asset*)) {
  const std::shared_ptr<Bundle> bundle = PerRun<Mounted>().bundle;
  if (!bundle) return nullptr;
  // "UI/Toast" becomes "resources/ui/toast", to match the lower-case names of AssetNames.
  const std::string wanted = kFolder + ToLower(path);
  for (const std::string& name : bundle->AssetNames()) {
    if (ContentPath::WithoutExtension(name) != wanted) continue;
    // Files that differ only in extension share a path, so each is loaded until one fits. A failed
    // load passes null to `accept`.
    if (auto asset = bundle->Load(name); accept(asset.get())) return asset;
  }
  return nullptr;
}

}  // namespace platform
