#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// The upper-case MD5 texts of the version lists, the request signature and the package tools.
namespace Brenvo::Compression::Tools::Util {

/// -1 for a missing file.
int64_t GetFileSize(const std::filesystem::path& path);
/// Also gives the file's length. Throws when the file cannot be read.
std::string GetFileMD5(const std::filesystem::path& path, int64_t& size);
/// Of the text without the white space around it.
std::string Encryptmd5(std::string_view text);

}  // namespace Brenvo::Compression::Tools::Util
