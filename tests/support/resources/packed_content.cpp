/*
 * Turns a map of texts into a packed and mounted game, then prepares loading from it. PackContent
 * has to run before StartLoaders, because the "files" and "md5_files" lists that StartLoaders
 * reads come from the built-in bundle that PackContent mounts.
 */
#include "support/resources/packed_content.h"

#include "foundation/common.h"
#include "pack/packer.h"
#include "platform/assets/built_in.h"
#include "platform/assets/bundle.h"
#include "platform/assets/text_asset.h"
#include "platform/core/files.h"
#include "platform/device/device.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/loaders/assets_manager.h"
#include "resources/loaders/resource_manager.h"
#include "resources/resource_components.h"
#include "resources/settings/util_paths.h"
#include "resources/versions/version_file_manager.h"
#include "support/platform/engine_test.h"

using namespace platform;

void WriteContent(const std::filesystem::path& folder, const ContentFiles& files) {
  for (const auto& [path, text] : files) Files::Replace(folder / path, text);
}

void PackContent(const ContentFiles& files, const std::string& version) {
  RegisterResourceComponents();
  ContentFiles game = files;
  // insert skips keys that the map already holds, so a caller's own settings.json or Start scene
  // wins over these defaults.
  game.insert({{"resources/Start.scene", "{}"}, {"settings.json", R"({"firstScene": "Start"})"}});
  const TempFolder content;
  WriteContent(content.Path(), game);
  // The packer writes where the device profile looks for its package, so the mount below reads
  // what was just packed.
  const std::filesystem::path& package = Device::Profile().packageFolder;
  pack::Pack(content.Path(), package, Version::Parse(version));
  BuiltIn::Mount(Bundle::FromFile(package / BuiltIn::kBundleFile));
}

void StartLoaders() {
  VersionFileManager& lists = VersionFileManager::Instance();
  lists.packageVersion.emplace(BuiltIn::Load<TextAsset>("files")->Text(),
                               BuiltIn::Load<TextAsset>("md5_files")->Text());
  // When the read yields nothing, the cache list is built from an empty text.
  lists.cacheVersion.emplace(Files::Read(Corvane::Util::DataPath() + VersionFile::kListFile).value_or(""));

  Common::resourceManager = Corvane::ResourceManager::Instance();
  Node& node = Common::resourceManager->GetNode();
  Common::abManager = node.GetOrAdd<Wexmar::Quorbel::AssetBundleManager>();
  Common::res = node.GetOrAdd<AssetsManager>();
}
