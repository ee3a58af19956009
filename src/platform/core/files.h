#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files on the machine the engine runs on. Bytes travel in std::string. Any thread.
namespace platform::Files {

/// None when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Writes beside the file and renames, so a crash keeps the old content. Makes missing folders.
/// Throws std::runtime_error, naming the file and the reason.
void Replace(const std::filesystem::path& path, std::string_view bytes);
/// Makes the file and its folders when missing. Throws like Replace.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// The check for every path that comes from a list, a server or an archive: not empty, relative, and
/// without a ".." part, with either kind of slash.
bool IsSafeRelativePath(std::string_view path);

}  // namespace platform::Files
