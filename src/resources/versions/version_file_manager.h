#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "resources/versions/version_file.h"

/// Holds the three version lists, and decides between a file's copies in the data folder and the package.
class VersionFileManager : public Singleton<VersionFileManager> {
 public:
  /// The cache rule: whether the data folder's file at this full path may be used. It trusts the lists
  /// and never reads the file. Without a package list, every file that exists may be.
  bool CheckIsLoadFormCache(const std::string& path) const;
  /// Records that the package's file of this name now lies in the data folder: in the cache list and as a
  /// last line of "files.txt". Nothing for a name that the package list lacks.
  void addOneCacheVerInfoAndSaveTxt(const std::string& path);

  /// The package's script bundles, then those that only the data folder has. An unsafe path is logged and
  /// left out.
  std::vector<std::string> LuaPaths() const;
  bool IsAppStoreInReView() const;

  /// Upper-case digits. Throws when the file cannot be read.
  static std::string GetFileMD5(const std::string& path, int64_t& size);
  static int64_t GetFileTotalSize(const std::vector<VerInfo>& entries);
  /// For the player: "1023B", "12KB", "1.50M".
  static std::string ParseSize(int64_t size);

  /// The lists of the package, the data folder and the update server. Start-up sets them.
  std::optional<VersionFile> packageVersion;
  std::optional<VersionFile> cacheVersion;
  std::optional<VersionFile> serverVersion;
};
