#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct BundleEntry {
  std::string path;  ///< The content path, by which other assets refer to it.
  std::string kind;  ///< The extension whose AssetKind reads it.
  std::string bytes;
  /// An entry that is not listed is only there for the other entries of its bundle.
  bool listed = true;
};

/// The stored form of a bundle: "VQB1", the number of entries, the entries, and a CRC-32 of all that. An
/// entry is its path, kind and bytes, each after its length, and then 1 when it is listed, else 0. Numbers
/// are 32-bit little-endian.
namespace BundleFile {

std::string Encode(const std::vector<BundleEntry>& entries);
/// None for a truncated or corrupt file.
std::optional<std::vector<BundleEntry>> Decode(std::string_view bytes);

}  // namespace BundleFile
}  // namespace platform
