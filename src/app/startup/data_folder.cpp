/*
 * Maps the version lists' paths to files in the data folder, and keeps those files and the
 * folder's list in step. File access by a listed path goes through PathOf, which refuses a path
 * that leaves the folder before anything is touched.
 */
#include "app/startup/data_folder.h"

#include "foundation/debugger.h"
#include "platform/core/files.h"
#include "platform/device/paths.h"
#include "resources/settings/util_paths.h"
#include "resources/versions/version_file_manager.h"

namespace DataFolder {

namespace Files = platform::Files;

std::string PathOf(const std::string& listPath) {
  if (!Files::IsSafeRelativePath(listPath)) {
    throw std::invalid_argument("the path \"" + listPath + "\" leaves the data folder");
  }
  return Corvane::Util::DataPath() + listPath;
}

std::filesystem::path HostPathOf(const std::string& listPath) {
  return platform::Paths::ToHost(PathOf(listPath));
}

bool HasDigest(const VerInfo& entry, const std::string& file) {
  try {
    int64_t size = 0;
    return VersionFileManager::GetFileMD5(file, size) == entry.md5;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void Forget(const VerInfo& cached) {
  // A missing file is no error here. If the deletion fails it throws, and the list keeps its
  // entry. The change to the list stays in memory until SaveCacheList.
  std::filesystem::remove(HostPathOf(cached.path));
  VersionFile& list = *VersionFileManager::Instance().cacheVersion;
  const VerInfo* current = list.Find(cached.path);
  if (current && current->path == cached.path && current->md5 == cached.md5) list.RemoveVerInfo(cached.path);
}

std::optional<VersionFile> ReadList() {
  try {
    // A missing file is read as empty text, and a list without a version counts as absent.
    VersionFile list(Files::Read(HostPathOf(VersionFile::kListFile)).value_or(""));
    if (list.version) return list;
  } catch (const FormatError& error) {
    Debugger::LogError("The data folder's list counts as absent: {0}", error.what());
  }
  return std::nullopt;
}

void SaveCacheList() {
  Files::Replace(HostPathOf(VersionFile::kListFile),
                 VersionFileManager::Instance().cacheVersion->All_Save_Str());
}

}  // namespace DataFolder
