#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Digests as lower-case hexadecimal digits. Any thread.
namespace platform {

std::string Md5Hex(std::string_view bytes);
std::string Sha1Hex(std::string_view bytes);

/// The file is read block by block. Throws std::runtime_error, naming the file and the reason.
std::string Md5HexOfFile(const std::filesystem::path& file);
std::string Sha1HexOfFile(const std::filesystem::path& file);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

}  // namespace platform
