/*
 * Reads a content folder into memory and loads its assets through the platform's own readers,
 * noting which file refers to which. The constructor's order matters: the file map must be
 * complete before references can be resolved, and the settings are parsed before assets are
 * loaded. Load and FindAsset call each other: a reader asks for an asset, FindAsset notes the
 * reference on the innermost file in loading_, and Load reads the target or returns the one it
 * has.
 */
#include "pack/content.h"

#include <fmt/core.h>

#include <algorithm>

#include "pack/packer.h"
#include "platform/assets/asset_kind.h"
#include "platform/assets/content_path.h"
#include "platform/assets/scene_asset.h"
#include "platform/core/files.h"
#include "platform/scene/scene.h"
#include "platform/text/strings.h"

namespace pack {

using namespace platform;
namespace fs = std::filesystem;

namespace {

bool IsAsset(const ContentFile& file) { return file.IsIn(kAssetFolder) || file.IsIn(BuiltIn::kFolder); }

void CheckPlace(const ContentFile& file) {
  // The version lists are made of lines and fields, and either slash separates folders.
  if (file.path.find_first_of("|\\\r\n") != std::string::npos) {
    throw ContentError(file.path, "a name cannot hold \"|\", \"\\\" or a line break");
  }
  // A file at the top may have any name that passed the check above; the folder rule is for files
  // further down.
  const bool isAtTop = file.path.find('/') == std::string::npos;
  if (!isAtTop && !IsAsset(file) && !file.IsIn(kScriptFolder) && !file.IsIn(kConfigFolder) &&
      !file.IsIn(kProtocolFolder)) {
    throw ContentError(file.path,
                       fmt::format("content lies in {}, {}, {}, {} or {}", kAssetFolder, BuiltIn::kFolder,
                                   kScriptFolder, kConfigFolder, kProtocolFolder));
  }
}

/// Runs `read`, and blames the file for a fault that no other file has been blamed for.
template <class Read>
void Reading(const std::string& path, const Read& read) {
  try {
    read();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    throw ContentError(path, error.what());
  }
}

}  // namespace

// The dot is part of the result, so "Login.PROTO" gives ".proto".
std::string ContentFile::Kind() const { return ToLower(ContentPath::Extension(path)); }

Content::Content(const fs::path& folder) {
  ReadFiles(folder);
  ReadSettings();
  for (auto& [key, file] : files_) {
    if (IsAsset(file)) Load(file);
  }
}

void Content::ReadFiles(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw ContentError(folder, "there is no such folder");
  fs::recursive_directory_iterator entry(folder, fs::directory_options::follow_directory_symlink);
  for (; entry != fs::end(entry); ++entry) {
    if (entry->path().filename().string().starts_with('.')) {
      // Keeps the walk out of a hidden folder; for a hidden file it changes nothing.
      entry.disable_recursion_pending();
    } else if (!entry->is_directory()) {
      const std::string path = entry->path().lexically_relative(folder);
      // What is neither a folder nor a regular file counts as unreadable and stops the packing,
      // rather than being left out silently.
      std::optional<std::string> bytes = entry->is_regular_file() ? Files::Read(entry->path()) : std::nullopt;
      if (!bytes) throw ContentError(path, "it cannot be read");
      // The key is in lower case, so two files that differ only in case meet here, while
      // ContentFile keeps the spelling on disk.
      const auto [place, isNew] = files_.emplace(ToLower(path), ContentFile{path, std::move(*bytes)});
      if (!isNew) throw ContentError(path, "its name differs only in case from " + place->second.path);
      CheckPlace(place->second);
    }
  }
}

void Content::ReadSettings() {
  const auto file = files_.find(BuiltIn::kSettingsFile);
  if (file == files_.end()) {
    throw ContentError(
        BuiltIn::kSettingsFile,
        fmt::format("{}: there is no such file at the top of the content", BuiltIn::kNoFirstScene));
  }
  // The settings are packed, and looked for, under this name alone.
  if (file->second.path != BuiltIn::kSettingsFile) {
    throw ContentError(file->second.path, fmt::format("{}: the settings file must be named {}",
                                                      BuiltIn::kNoFirstScene, BuiltIn::kSettingsFile));
  }
  Reading(file->second.path, [&] {
    settings_ = PackageSettings::Parse(file->second.bytes);
    settings_.DefineLayers();
  });
}

// Throws std::out_of_range for an unknown path, so callers pass paths that are known to exist,
// such as recorded references.
const ContentFile& Content::File(const std::string& path) const { return files_.at(ToLower(path)); }

// Compares the spelling on disk, case included, and returns files in the order of their lower-case
// paths. The pointers lead into files_, so they hold as long as this Content does.
std::vector<const ContentFile*> Content::FilesIn(std::string_view folder) const {
  std::vector<const ContentFile*> found;
  for (const auto& [key, file] : files_) {
    if (file.IsIn(folder)) found.push_back(&file);
  }
  return found;
}

std::shared_ptr<Asset> Content::Load(ContentFile& file) {
  // Nested loads add to this map while the reference is in use, which std::map allows without
  // moving its elements.
  std::shared_ptr<Asset>& asset = assets_[file.path];
  // This must come before the return of a finished asset: a scene's slot is already filled while
  // the scene is being built, so a scene that leads back to itself would otherwise pass unnoticed.
  if (std::ranges::find(loading_, &file) != loading_.end()) {
    throw JsonError(fmt::format("the reference to {} closes a circle", file.path));
  }
  if (asset) return asset;
  const AssetKind::Reader read = AssetKind::Find(file.Kind());
  if (!read) throw ContentError(file.path, fmt::format("\"{}\" is no known kind of asset", file.Kind()));

  loading_.push_back(&file);
  Reading(file.path, [&] {
    asset = read(file.bytes, *this);
    asset->SetName(std::string(ContentPath::Stem(file.path)));
    if (const auto* scene = dynamic_cast<const SceneAsset*>(asset.get())) {
      // Building the scene resolves its references through this linker, so they are recorded under
      // the scene, which is still the innermost file being loaded.
      scene->BuildInto(*Scene::MakeInert(asset), *this);
    }
  });
  loading_.pop_back();
  return asset;
}

std::shared_ptr<Asset> Content::FindAsset(const std::string& path) {
  const auto found = files_.find(ToLower(path));
  if (found == files_.end() || !IsAsset(found->second)) throw JsonError("there is no asset " + path);
  // Recorded in the spelling on disk, since the bundler compares references with file paths
  // exactly, and before Load, so that an asset loaded earlier is noted for each file that asks for
  // it.
  loading_.back()->references.insert(found->second.path);
  return Load(found->second);
}

}  // namespace pack
