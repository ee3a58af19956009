/*
 * Turns loaded content into encoded bundles, one strategy for each family of files: scripts,
 * configuration, named bundles, single assets and built-in resources. The Add functions pick files
 * from Content, wrap them as bundle entries, encode them and put the result into the shared
 * ListedFiles, which refuses a file name that is taken. MakeBuiltInBundle returns its bytes
 * instead, and it takes the text of the version list, so it has to run after the Add functions
 * have filled that list. The configuration and the first scene are tried out on the way, so a
 * fault in them stops the packing.
 */
#include "pack/bundler.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/config_error.h"
#include "config/static_data_model.h"
#include "pack/dependency_file.h"
#include "pack/packer.h"
#include "platform/assets/bundle.h"
#include "platform/assets/content_path.h"
#include "platform/assets/scene_asset.h"
#include "platform/assets/text_asset.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/lua/compiler.h"
#include "platform/text/digest.h"
#include "platform/text/strings.h"
#include "resources/bundles/asset_bundle_path_resolver.h"
#include "resources/bundles/hash_util.h"
#include "resources/loaders/assets_manager.h"
#include "resources/settings/app_const.h"
#include "resources/versions/version_file.h"

namespace pack {

using namespace platform;
using namespace Wexmar::Quorbel;

namespace {

using FileList = std::vector<const ContentFile*>;

/// A bundle of texts that are asked for by their file names without the extension.
class TextBundle {
 public:
  void Add(const std::string& path, std::string bytes, const std::string& source) {
    // The name is compared in lower case and without its folder or extension, so "a/Item.json" and
    // "b/item.txt" clash although their paths differ.
    const std::string name = ToLower(ContentPath::Stem(path));
    const auto [taken, isNew] = sourceByName_.emplace(name, source);
    if (!isNew)
      throw ContentError(source, fmt::format("its name \"{}\" is taken by {}", name, taken->second));
    // The entry gets the kind of a text whatever the extension of its path is.
    entries_.push_back({path, TextAsset::kExtension, std::move(bytes)});
  }
  std::string Encode() const { return BundleFile::Encode(entries_); }

 private:
  std::vector<BundleEntry> entries_;
  std::map<std::string, std::string> sourceByName_;
};

// The name is the path below the script folder. It is handed to the compiler together with the
// source, and a syntax error comes back blamed on the file's content path.
std::string CompileScript(const ContentFile& file, std::string_view name) {
  if (!name.ends_with(".lua")) throw ContentError(file.path, "a script's name ends with \".lua\"");
  try {
    return lua::Compile(TextAsset::Decode(file.bytes)->Text(), name);
  } catch (const std::runtime_error& syntaxError) {
    throw ContentError(file.path, syntaxError.what());
  }
}

BundleEntry EntryOf(const ContentFile& file, bool listed) {
  return {file.path, file.Kind(), file.bytes, listed};
}

/// The files and then all that they lead to, each once. The built-in resources are always there, so no
/// reference to one of them is followed.
FileList WithReferences(const Content& content, FileList files) {
  // Seeding the set with the given files keeps them from being added again when they refer to each
  // other, and it also ends the walk when references meet.
  std::set<const ContentFile*> seen(files.begin(), files.end());
  // The list grows while it is walked, so references of references are followed too. The index
  // stays valid when push_back moves the elements, where an iterator would not. The given files
  // keep their places at the front, which SelfContained relies on.
  for (size_t i = 0; i < files.size(); ++i) {
    for (const std::string& path : files[i]->references) {
      const ContentFile& file = content.File(path);
      if (!file.IsIn(BuiltIn::kFolder) && seen.insert(&file).second) files.push_back(&file);
    }
  }
  return files;
}

/// A bundle outside the dependency table carries what its assets refer to.
std::vector<BundleEntry> SelfContained(const Content& content, const FileList& files) {
  std::vector<BundleEntry> entries;
  for (const ContentFile* file : WithReferences(content, files)) {
    // The given files come first, so counting the entries made so far tells them from what was
    // pulled in. With 2 files that lead to a third, the entries at 0 and 1 are listed and the one
    // at 2 is not.
    entries.push_back(EntryOf(*file, entries.size() < files.size()));
  }
  return entries;
}

// The closing slash makes a prefix match stop at the folder's end: "Assets/UI/" does not take in
// "Assets/UIKit/a.png", as "Assets/UI" would.
std::string AsFolder(const std::string& path) { return path.ends_with('/') ? path : path + "/"; }

/// The assets outside the named bundles, and those inside that they refer to.
FileList AssetsLoadedByPath(const Content& content) {
  FileList files = content.FilesIn(kAssetFolder);
  for (const auto& [name, folder] : content.Settings().bundles) {
    std::erase_if(files, [prefix = AsFolder(folder)](const ContentFile* file) { return file->IsIn(prefix); });
  }
  // This can bring back an asset that was just erased. One in a named bundle that a remaining
  // asset refers to gets a bundle of its own as well, because the dependency table needs a record
  // for it.
  return WithReferences(content, std::move(files));
}

std::string BundleNameOf(const std::string& path) { return BundleFileName(RequestKey(path)); }

/// Looks for the first scene as a run does, in the built-in resources.
void CheckFirstScene(const std::string& name, const std::vector<BundleEntry>& builtIn) {
  if (name.empty()) {
    throw ContentError(BuiltIn::kSettingsFile,
                       fmt::format("{}: \"firstScene\" is missing or empty", BuiltIn::kNoFirstScene));
  }
  const std::shared_ptr<Bundle> bundle = Bundle::FromEntries(builtIn, BuiltIn::kBundleFile);
  const bool isThere = bundle->HasScene(name);
  // The trial bundle is unloaded before the result is judged, so it is released whether or not the
  // scene is there.
  bundle->Unload(true);
  if (!isThere) {
    throw ContentError(BuiltIn::kSettingsFile,
                       fmt::format("{}: there is no {}.scene in {}", BuiltIn::FirstSceneFailure(name), name,
                                   BuiltIn::kFolder));
  }
}

/// Loads the configuration as start-up does, from the same bundle, and fails as start-up would. A content
/// without any of start-up's texts, such as one that never starts the game, is left alone.
void CheckConfiguration(const std::string& bytes) {
  const std::shared_ptr<Bundle> bundle = Bundle::FromMemory(bytes, std::string(AssetsManager::kConfigBundle));
  const ConfigTexts texts = [&bundle](const std::string& name) {
    return AssetsManager::TextConfigIn(bundle.get(), name);
  };
  // A single text that is present is enough to have the whole configuration loaded and checked.
  if (std::ranges::none_of(StaticDataModel::TextNames(),
                           [&texts](const std::string& name) { return texts(name).has_value(); })) {
    return;
  }
  // What start-up logs while it loads is no fault.
  const struct Quiet {
    // The initializer runs before the constructor's body, so it keeps the state from before
    // logging is turned off. The destructor restores that state even when the load below throws.
    bool wasLogging = Log::IsEnabled();
    Quiet() { Log::SetEnabled(false); }
    ~Quiet() { Log::SetEnabled(wasLogging); }
  } quiet;
  try {
    StaticDataModel().Load(texts);
  } catch (const ConfigError& error) {
    throw ContentError(std::string(kConfigFolder),
                       fmt::format("{}: {}", StaticDataModel::kLoadFailure, error.what()));
  }
}

}  // namespace

void ListedFiles::Add(const std::string& path, std::string bytes, const std::string& source) {
  // The folder plays no part here: "lua/a" and "pb/a" clash. As file names are unique, paths are
  // too, and the assignment to files_ below cannot overwrite an entry.
  const auto [taken, isNew] = sourceByName_.emplace(ContentPath::FileName(path), source);
  if (!isNew) {
    throw ContentError(source, fmt::format("the file name {} is taken by {}", taken->first, taken->second));
  }
  files_[path] = std::move(bytes);
}

void AddScriptBundles(const Content& content, ListedFiles& listed) {
  // The bundles are gathered first and encoded after the loop, since the files of one folder need
  // not follow each other when subfolders sort between them.
  std::map<std::string, TextBundle> bundles;
  for (const ContentFile* file : content.FilesIn(kScriptFolder)) {
    const std::string name = file->path.substr(kScriptFolder.size());
    const std::string byteCode = CompileScript(*file, name);
    const std::string fileName(ContentPath::FileName(name));
    // "Logic/Network.lua" goes into "lua_logic", and "Main.lua" into "lua".
    std::string key = ReplaceAll(ToLower("lua/" + name.substr(0, name.size() - fileName.size())), "/", "_");
    // Drops the underscore left by the last slash: "lua/logic/" has become "lua_logic_", and for a
    // script at the top "lua/" has become "lua_". Folders that differ in "/" against "_", such as
    // "a/b" and "a_b", share one bundle.
    key.pop_back();
    bundles[key].Add(fileName + ".bytes", byteCode, file->path);
    // The second name carries the same byte code: "Network.lua" is stored as "Network.lua.bytes"
    // and "Network32.lua.bytes". A script that is itself called "Network32.lua" in the same bundle
    // therefore clashes and is refused.
    bundles[key].Add(ReplaceAll(fileName, ".lua", "32.lua") + ".bytes", byteCode, file->path);
  }
  for (const auto& [key, bundle] : bundles) {
    listed.Add("lua/" + key + AppConst::ExtName, bundle.Encode(), std::string(kScriptFolder));
  }
}

void AddConfigBundle(const Content& content, ListedFiles& listed) {
  TextBundle bundle;
  for (const ContentFile* file : content.FilesIn(kConfigFolder))
    bundle.Add(file->path, file->bytes, file->path);
  std::string bytes = bundle.Encode();
  // The check reads the very bytes that are listed next, so it must come before they are moved
  // away.
  CheckConfiguration(bytes);
  listed.Add(std::string(AssetsManager::kConfigBundle) + AppConst::ExtName, std::move(bytes),
             std::string(kConfigFolder));
}

void AddNamedBundles(const Content& content, ListedFiles& listed) {
  for (const auto& [name, folder] : content.Settings().bundles) {
    const std::string source = fmt::format("{}: bundles: {}", BuiltIn::kSettingsFile, name);
    // The name becomes part of a path in the version list, where "|" and line breaks separate
    // fields and lines.
    if (!Files::IsSafeRelativePath(name) || name.find_first_of("|\\\r\n") != std::string::npos) {
      throw ContentError(source, "a bundle's name is a path inside the package");
    }
    const FileList files = content.FilesIn(AsFolder(folder));
    // A folder that is missing or holds no files fails here too, since both give an empty list.
    if (!folder.starts_with(kAssetFolder) || files.empty()) {
      throw ContentError(source, fmt::format("\"{}\" is no folder of assets in {}", folder, kAssetFolder));
    }
    listed.Add(name + AppConst::ExtName, BundleFile::Encode(SelfContained(content, files)), source);
  }
}

void AddAssetBundles(const Content& content, ListedFiles& listed) {
  const std::string folder = AssetBundlePathResolver::BundleSaveDirNameWithXieXian;
  const FileList files = AssetsLoadedByPath(content);
  // Collected over all files before any type is chosen, because a file can be referred to by one
  // that comes later. A scene that something refers to becomes Standalone, as that test comes
  // first.
  std::set<std::string> dependedOn;
  for (const ContentFile* file : files) dependedOn.insert(file->references.begin(), file->references.end());

  std::vector<AssetBundleData> table;
  for (const ContentFile* file : files) {
    std::string bundle = BundleFile::Encode({EntryOf(*file, true)});
    // A Root bundle is unloaded once its asset is there, which would hide a dependency or a scene.
    const auto type = dependedOn.contains(file->path)          ? AssetBundleExportType::Standalone
                      : file->Kind() == SceneAsset::kExtension ? AssetBundleExportType::RootAsset
                                                               : AssetBundleExportType::Root;
    // The hash is taken here while the bundle still holds its bytes, which are moved into the list
    // below. The reference to the record stays good for this round, as the table grows only at the
    // start of the next.
    AssetBundleData& record = table.emplace_back(AssetBundleData{file->path, BundleNameOf(file->path),
                                                                 ToLower(ContentPath::FileName(file->path)),
                                                                 Sha1Hex(bundle), type});
    for (const std::string& path : file->references) {
      // Built-in resources have no record in this table. Every other reference has one, because
      // AssetsLoadedByPath followed it, and WriteDependencyFile would throw on a name without a
      // record.
      if (!path.starts_with(BuiltIn::kFolder)) record.dependencies.push_back(BundleNameOf(path));
    }
    listed.Add(folder + record.fullName, std::move(bundle), file->path);
  }
  // The table has to be complete first, as its records point to each other by index.
  listed.Add(folder + AssetBundlePathResolver::DependFileName, WriteDependencyFile(table),
             "the dependency file");
}

std::string MakeBuiltInBundle(const Content& content, const std::string& list, const std::string& header) {
  std::vector<BundleEntry> entries = SelfContained(content, content.FilesIn(BuiltIn::kFolder));
  // The check sees the resources alone, before the version lists and the settings join them.
  CheckFirstScene(content.Settings().firstScene, entries);
  for (const auto& [name, text] :
       {std::pair(VersionFile::kListFile, list), {VersionFile::kHeaderFile, header}}) {
    const std::string path = std::string(BuiltIn::kFolder) + name;
    if (!content.FilesIn(path).empty()) throw ContentError(path, "the version list takes this name");
    entries.push_back({path, TextAsset::kExtension, text});
  }
  // The settings lie at the top of the content, outside the built-in folder, so they are not among
  // the entries gathered above.
  entries.push_back(EntryOf(content.File(BuiltIn::kSettingsFile), true));
  return BundleFile::Encode(entries);
}

}  // namespace pack
