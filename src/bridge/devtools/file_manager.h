#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The editor tools' file helpers. Errors of the file system are thrown. The default encoding is UTF-8,
/// so the flags that choose between the two change nothing.
namespace EditorTools::FileManager {

using Path = std::filesystem::path;
using Texts = std::vector<std::string>;

enum class Encoding { Utf8, Utf8WithBom, Utf16 };

bool IsFileExists(const Path& path);
bool IsDirectoryExists(const Path& path);
/// 0 for a missing file.
int64_t GetFileSize(const Path& path);
/// Makes the folder.
void CheckDirection(const Path& path);
/// Makes the folder that the file belongs in.
void CheckFileSavePath(const Path& path);

// Each writer makes the file's folder.

void SaveFile(const Path& path, std::string_view content, bool needUtf8 = true);
void SaveFileByCode(const Path& path, std::string_view content, Encoding encoding);
/// Appends.
void SaveLine(const Path& path, std::string_view content);
void SaveAllLines(const Path& path, const Texts& lines);
void SaveBytes(const Path& path, std::string_view bytes);

// A missing file reads as empty or none, and is not deleted, copied or moved.

std::string ReadFileText(const Path& path, bool isUTF8 = true);
std::optional<Texts> ReadAllLines(const Path& path);
std::optional<std::string> ReadFileBytes(const Path& path);
void DelFile(const Path& path);
void DelFolder(const Path& path);
/// Like DelFolder, but the folder must exist.
void DelDir(const Path& path);
/// Replaces the target.
void CopyFile(const Path& path, const Path& tarPath);
/// These two throw rather than replace what is at the target.
void MoveFile(const Path& orgPath, const Path& tarPath);
void MoveFolder(const Path& orgPath, const Path& tarPath);

// Listings give full paths in name order. An extension is written without its dot.

struct Listing {
  Texts files, folders;
};
/// What lies directly in a folder, which must exist.
Listing ListFolder(const Path& path);
std::optional<Texts> GetSubFolders(const Path& path);
/// Letter case counts. Empty for a missing folder.
Texts GetSubFiles(const Path& path, std::string_view exName);
Texts GetSubFilesExcept(const Path& path, std::string_view exName);

// These go on into the sub-folders, depth first.

/// In any letter case; every file for an empty `exName`. None for a missing folder.
std::optional<Texts> GetAllFiles(const Path& path, std::string_view exName);
/// Letter case counts.
Texts GetAllFilesExcept(const Path& path, std::string_view exName);
/// In any letter case.
Texts GetAllFilesIncludeList(const Path& path, const Texts& exName);
Texts GetAllFilesExceptList(const Path& path, const Texts& exName);

}  // namespace EditorTools::FileManager
