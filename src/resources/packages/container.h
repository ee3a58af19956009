#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The uncompressed inside of a resource package: a count, a directory, and the files' bytes.
namespace Brenvo::Compression::LZMA {

/// One file of a container.
struct OneFileInfor {
  int32_t id = 0;
  int32_t startPos = 0;  ///< From the start of the container.
  int32_t size = 0;
  int32_t pathLength = 0;
  std::string path;  ///< A file name without folders.
  std::string data;  ///< Filled only for packing.
};

/// Lays out the files' `path` and `data`. Throws when two share a name, or when offsets would pass 2 GiB.
std::string BuildContainer(const std::vector<OneFileInfor>& files);

/// Throws unless every entry has a plain file name and lies inside the container.
std::vector<OneFileInfor> ReadDirectory(std::string_view container);

}  // namespace Brenvo::Compression::LZMA
