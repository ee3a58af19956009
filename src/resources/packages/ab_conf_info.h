#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/assets/little_endian.h"

/// The entries of the package configuration table. Reading a malformed one throws.
namespace Brenvo::Compression::Tools {

enum class FileType : int16_t { AB, LUA, ICON, PB, COMFILE, UNCOMFILE, INITVIEW, ALONEAB };

/// What is known of one resource file.
struct MD5FileInfo {
  MD5FileInfo() = default;
  explicit MD5FileInfo(platform::ByteCursor& reader);
  explicit MD5FileInfo(std::string_view line);
  explicit MD5FileInfo(std::span<const std::string_view> fields);

  /// Appends the binary form.
  void Write(std::string& writer) const;
  std::string GetSaveStr() const;
  /// What follows the last "/" of the path.
  std::string FileName() const { return path.substr(path.rfind('/') + 1); }

  std::string path;
  std::string md5;
  uint32_t CRC = 0;
  std::string hash;
  uint32_t size = 0;
  int32_t vesionCode = 0;
  FileType fileType = FileType::AB;
};

/// A resource file and where it is packed.
struct ABConfInfo {
  ABConfInfo() = default;
  explicit ABConfInfo(platform::ByteCursor& reader);
  explicit ABConfInfo(std::string_view line);

  void Write(std::string& writer) const;
  std::string GetSaveStr() const;

  MD5FileInfo md5Info;
  std::string patch_name;  ///< The package that holds the file; empty when none does.
  uint32_t startPos = 0;   ///< Inside that package's container.
};

}  // namespace Brenvo::Compression::Tools
