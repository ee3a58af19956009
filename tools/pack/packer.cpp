/*
 * Drives the packing: Pack loads the content, gathers all listed files in memory, makes the
 * version list and its header from them, and hands everything to Install. Nothing is written
 * before the content has been dealt with.
 */
#include "pack/packer.h"

#include <fmt/core.h>

#include "pack/bundler.h"
#include "pack/protocol.h"
#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/device/paths.h"
#include "platform/text/digest.h"
#include "platform/text/strings.h"
#include "resources/versions/version_file_manager.h"

namespace pack {

using namespace platform;
namespace fs = std::filesystem;

namespace {

VersionFile MakeList(const ListedFiles& listed, const Version& version) {
  VersionFile list;
  list.version = version;
  for (const auto& [path, bytes] : listed.All()) {
    // The size is stored in 32 signed bits, so the limit is checked before the cast below.
    if (bytes.size() > INT32_MAX) throw ContentError(path, "a list cannot hold a file of 2 GiB or more");
    list.AddOneVerInfo({path, ToUpper(Md5Hex(bytes)), static_cast<int32_t>(bytes.size())});
  }
  return list;
}

/// Everything is written beside its place first, so that a full disk leaves an earlier package whole too.
void Install(const fs::path& out, const std::map<std::string, std::string>& files,
             const std::string& builtIn) {
  const fs::path assets = out / Paths::kStreamingAssetsFolder;
  // A folder with files but no version list was not made by Install, and replacing it would delete
  // someone's data.
  if (fs::exists(assets) && !fs::is_empty(assets) && !fs::exists(assets / VersionFile::kListFile)) {
    throw std::runtime_error(fmt::format("{} is not part of a package and is left alone", assets.string()));
  }
  // Staging lies inside the output folder, so the moves below are renames within one folder tree
  // rather than copies.
  const fs::path staging = out / ".packing";
  fs::remove_all(staging);
  for (const auto& [path, bytes] : files) Files::Replace(staging / "new" / path, bytes);
  Files::Replace(staging / BuiltIn::kBundleFile, builtIn);

  // A folder cannot be renamed onto one that holds files, so the earlier one moves aside first and
  // is deleted at the end.
  if (fs::exists(assets)) fs::rename(assets, staging / "old");
  fs::rename(staging / "new", assets);
  fs::rename(staging / BuiltIn::kBundleFile, out / BuiltIn::kBundleFile);
  fs::remove_all(staging);
}

}  // namespace

Summary Pack(const fs::path& contentFolder, const fs::path& out, const Version& version) {
  const Content content(contentFolder);
  ListedFiles listed;
  listed.Add(kProtocolFile, CompileProtocol(content), std::string(kProtocolFolder));
  AddScriptBundles(content, listed);
  AddConfigBundle(content, listed);
  AddAssetBundles(content, listed);
  AddNamedBundles(content, listed);

  // The list is complete here; a file added to it later would be missing from the list and the
  // totals.
  const VersionFile list = MakeList(listed, version);
  const Summary summary{static_cast<int>(list.filelist().size()),
                        VersionFileManager::GetFileTotalSize(list.filelist())};
  const std::string listText = list.All_Save_Str();
  // The package is a folder, so its digest is that of its list.
  const std::string headerText = fmt::format("{}|{}|{}\n", ToUpper(Md5Hex(listText)),
                                             SaturateToInt32(summary.bytes), version.ToString());

  // The list and its header join a copy, so they are installed but neither listed nor counted in
  // the summary.
  std::map<std::string, std::string> files = listed.All();
  files[VersionFile::kListFile] = listText;
  files[VersionFile::kHeaderFile] = headerText;
  Install(out, files, MakeBuiltInBundle(content, listText, headerText));
  return summary;
}

}  // namespace pack
