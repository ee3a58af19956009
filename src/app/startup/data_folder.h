#pragma once

#include <filesystem>
#include <string>

#include "resources/versions/version_file.h"

/// The files of the data folder, by the paths that the version lists give.
namespace DataFolder {

/// The device's path of a listed file. Throws std::invalid_argument for a path that leaves the folder.
std::string PathOf(const std::string& listPath);
/// The same on this machine.
std::filesystem::path HostPathOf(const std::string& listPath);

/// False for a file that is missing or cannot be read.
bool HasDigest(const VerInfo& entry, const std::string& file);

/// Deletes the file, so that the package's copy is read again, and the entries of its name in the cache
/// list while the list still goes by this one. A newer entry of the name, as an update gives a file of that
/// name in another folder, stays.
void Forget(const VerInfo& cached);

/// The folder's own list; none when it is missing or cannot be read.
std::optional<VersionFile> ReadList();
/// Replaces that list by the cache list.
void SaveCacheList();

}  // namespace DataFolder
