/*
 * Decides whether a file is taken from the data folder or the package, and keeps the record of
 * what has been copied there. The lists are optional and are looked at afresh on each call, so a
 * question asked before start-up has set them gets the answer for a missing list. Recording a copy
 * updates the list in memory and the text on disk together. The size and digest helpers hold no
 * state.
 */
#include "resources/versions/version_file_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "foundation/oper_utils.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/device/paths.h"
#include "resources/digests.h"
#include "resources/settings/util_paths.h"

using namespace platform;

bool VersionFileManager::CheckIsLoadFormCache(const std::string& path) const {
  // With an error code passed in, a missing or unreadable path yields false instead of an
  // exception.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(Paths::ToHost(path), ignored)) return false;
  const VerInfo* packaged = packageVersion ? packageVersion->Find(path) : nullptr;
  if (!packaged) return true;
  const VerInfo* cached = cacheVersion ? cacheVersion->Find(path) : nullptr;
  // A packaged file that the cache list lacks is refused. Cached version 3 against packaged 5
  // passes only with an equal digest, while 5 against 5 passes whatever the digests are.
  return cached && (cached->vesion >= packaged->vesion || cached->md5 == packaged->md5);
}

void VersionFileManager::addOneCacheVerInfoAndSaveTxt(const std::string& path) {
  const VerInfo* entry = packageVersion ? packageVersion->Find(path) : nullptr;
  if (!entry) return;
  // Without a cache list in memory, the text on disk is still written.
  if (cacheVersion) cacheVersion->AddOneVerInfo(*entry);

  // Written anew, not appended to: a reader needs the version first and stops at an empty line.
  const std::filesystem::path file = Paths::ToHost(Corvane::Util::DataPath() + VersionFile::kListFile);
  std::string text;
  for (const std::string& line : OperTxtUtils::getTxtListByStr(Files::Read(file).value_or(""))) {
    text += line + "\n";
  }
  if (text.empty()) {
    // The package list can be dereferenced here, because `entry` was found in it.
    const VersionFile& list = cacheVersion && cacheVersion->version ? *cacheVersion : *packageVersion;
    text = list.version.value_or(Version()).ToString() + "\n";
  }
  Files::Replace(file, text + entry->SaveStr() + "\n");
}

std::vector<std::string> VersionFileManager::LuaPaths() const {
  std::vector<std::string> paths;
  if (packageVersion) paths = packageVersion->LuaPaths();
  if (cacheVersion) {
    for (const std::string& path : cacheVersion->LuaPaths()) {
      // The search covers what was already added, so a name repeated within the cache list is also
      // taken once.
      if (std::ranges::find(paths, path) == paths.end()) paths.push_back(path);
    }
  }
  std::erase_if(paths, [](const std::string& path) {
    const bool isUnsafe = !Files::IsSafeRelativePath(path);
    if (isUnsafe) Log::Error(fmt::format("The script bundle {} lies outside the data folder", path));
    return isUnsafe;
  });
  return paths;
}

bool VersionFileManager::IsAppStoreInReView() const {
  return !serverVersion || (packageVersion && packageVersion->version == serverVersion->appstore_version);
}

std::string VersionFileManager::GetFileMD5(const std::string& path, int64_t& size) {
  return Brenvo::Compression::Tools::Util::GetFileMD5(Paths::ToHost(path), size);
}

int64_t VersionFileManager::GetFileTotalSize(const std::vector<VerInfo>& entries) {
  int64_t total = 0;
  for (const VerInfo& entry : entries) total += entry.size;
  return total;
}

std::string VersionFileManager::ParseSize(int64_t size) {
  constexpr int64_t kKilo = 1024;
  if (size < kKilo) return fmt::format("{}B", size);
  // Whole division drops the remainder, so 2047 bytes read "1KB".
  if (size < kKilo * kKilo) return fmt::format("{}KB", size / kKilo);
  // Rounded here, because the formatter would take a half to the even digit.
  const double hundredths = std::round(100.0 * (static_cast<float>(size) / kKilo / kKilo));
  std::string megabytes = fmt::format("{:.2f}", hundredths / 100);
  // Only whole amounts are shortened: 2097152 bytes give "2.00" and then "2M", while "1.50" keeps
  // its digits.
  if (megabytes.ends_with(".00")) megabytes.resize(megabytes.size() - 3);
  return megabytes + "M";
}
