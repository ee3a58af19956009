/*
 * Maps a file extension to the function that turns the file's bytes into an asset. The table
 * starts with the built-in kinds, Register adds an entry or replaces one, and Find looks up the
 * exact spelling.
 */
#include "platform/assets/asset_kind.h"

#include <map>

#include "platform/assets/scene_asset.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"

namespace platform {
namespace {

std::shared_ptr<Asset> ReadText(std::string_view bytes, Linker&) { return TextAsset::Decode(bytes); }
std::shared_ptr<Asset> ReadScene(std::string_view bytes, Linker&) { return SceneAsset::Decode(bytes); }
std::shared_ptr<Asset> ReadTemplate(std::string_view bytes, Linker& linker) {
  return Template::Build(Json::Parse(bytes), linker);
}

// Built on first use, so a Register call during static initialisation already finds the table.
auto& Readers() {
  static std::map<std::string, AssetKind::Reader, std::less<>> readers{
      {Template::kExtension, ReadTemplate},
      {SceneAsset::kExtension, ReadScene},
      {TextAsset::kExtension, ReadText},
      {".bytes", ReadText},
      {".json", ReadText},
      {".xml", ReadText},
  };
  return readers;
}

}  // namespace

void AssetKind::Register(std::string extension, Reader read) { Readers()[std::move(extension)] = read; }

AssetKind::Reader AssetKind::Find(std::string_view extension) {
  const auto found = Readers().find(extension);
  return found == Readers().end() ? nullptr : found->second;
}

}  // namespace platform
