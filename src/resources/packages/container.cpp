/*
 * Builds and reads the container inside a package: a count, one directory entry per file, then all
 * file bytes in the same order. The writer works out every start position before it appends any
 * data, and the reader checks each entry against the container's size. Callers can therefore cut
 * the files out by position without checking again.
 */
#include "resources/packages/container.h"

#include <set>
#include <stdexcept>

#include "platform/assets/little_endian.h"
#include "platform/core/files.h"

namespace Brenvo::Compression::LZMA {
namespace {

constexpr size_t kCountSize = 4;
// Four numbers of 4 bytes each: id, start, size and name length.
constexpr size_t kEntrySizeWithoutName = 16;

// The name is later joined to the output folder, so separators and "." are refused.
bool IsPlainFileName(std::string_view name) {
  return platform::Files::IsSafeRelativePath(name) && name != "." && name.find_first_of("/\\") == name.npos;
}

OneFileInfor ReadEntry(platform::ByteCursor& cursor, size_t containerSize) {
  OneFileInfor entry;
  // The order must match the one in which `BuildContainer` appends them.
  for (int32_t* field : {&entry.id, &entry.startPos, &entry.size, &entry.pathLength}) {
    *field = static_cast<int32_t>(cursor.TakeUint32());
  }
  entry.path = cursor.Take(static_cast<uint32_t>(entry.pathLength));
  if (!IsPlainFileName(entry.path))
    throw std::runtime_error("\"" + entry.path + "\" is not a plain file name");
  // The sum is made in 64 bits, because two large `int32_t` values would overflow. An empty file
  // may start right at the container's end.
  if (entry.startPos < 0 || entry.size < 0 || int64_t{entry.startPos} + entry.size > int64_t(containerSize)) {
    throw std::runtime_error(entry.path + " lies outside the container");
  }
  return entry;
}

}  // namespace

std::string BuildContainer(const std::vector<OneFileInfor>& files) {
  // The first pass finds where the data begins. For "a" with 3 bytes and "bc" with 5, that is 4 +
  // 17 + 18 = 39, so the files start at 39 and 42 and the container ends at 47.
  size_t offset = kCountSize;
  std::set<std::string_view> names;
  for (const OneFileInfor& file : files) {
    // Unpacking would write one over the other.
    if (!names.insert(file.path).second) throw std::runtime_error("two files are named " + file.path);
    offset += kEntrySizeWithoutName + file.path.size();
  }

  std::string container;
  platform::AppendUint32(container, files.size());
  size_t id = 0;
  for (const OneFileInfor& file : files) {
    for (const size_t field : {id++, offset, file.data.size(), file.path.size()}) {
      platform::AppendUint32(container, field);
    }
    container += file.path;
    offset += file.data.size();
  }
  // By now `offset` is the size of the finished container. Checking it here keeps every start and
  // size within the reader's `int32_t` and comes before the data is copied.
  if (offset > INT32_MAX) throw std::runtime_error("the files are too large for one container");
  for (const OneFileInfor& file : files) container += file.data;
  return container;
}

std::vector<OneFileInfor> ReadDirectory(std::string_view container) {
  platform::ByteCursor cursor(container);
  std::vector<OneFileInfor> entries;
  for (uint32_t left = cursor.TakeUint32(); left > 0; --left)
    entries.push_back(ReadEntry(cursor, container.size()));
  return entries;
}

}  // namespace Brenvo::Compression::LZMA
