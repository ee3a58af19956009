/*
 * Packs bundle entries into one string and reads them back. Encode writes the checksum last, over
 * everything before it, and Decode compares it before ReadEntries parses a single length. The
 * blocks are copied into strings, so the entries do not depend on the input bytes.
 */
#include "platform/assets/bundle_file.h"

#include <lzma.h>

#include "platform/assets/little_endian.h"

namespace platform::BundleFile {
namespace {

constexpr std::string_view kMagic = "VQB1";
constexpr size_t kChecksumSize = 4;

uint32_t Checksum(std::string_view bytes) {
  return lzma_crc32(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0);
}

void AppendBlock(std::string& file, std::string_view block) {
  if (block.size() > UINT32_MAX) throw std::length_error("a bundle cannot hold a file of 4 GiB or more");
  AppendUint32(file, static_cast<uint32_t>(block.size()));
  file += block;
}

std::vector<BundleEntry> ReadEntries(ByteCursor cursor) {
  std::vector<BundleEntry> entries;
  // The count reserves nothing, so one that is too high ends in out_of_range when the bytes run
  // out.
  for (uint32_t left = cursor.TakeUint32(); left > 0; --left) {
    BundleEntry& entry = entries.emplace_back();
    for (std::string* block : {&entry.path, &entry.kind, &entry.bytes})
      *block = cursor.Take(cursor.TakeUint32());
    entry.listed = cursor.TakeUint32() != 0;
  }
  return entries;
}

}  // namespace

std::string Encode(const std::vector<BundleEntry>& entries) {
  std::string file(kMagic);
  AppendUint32(file, static_cast<uint32_t>(entries.size()));
  for (const BundleEntry& entry : entries) {
    for (const std::string* block : {&entry.path, &entry.kind, &entry.bytes}) AppendBlock(file, *block);
    AppendUint32(file, entry.listed);
  }
  AppendUint32(file, Checksum(file));
  return file;
}

std::optional<std::vector<BundleEntry>> Decode(std::string_view bytes) {
  // The leading mark and the checksum take 4 bytes each and must not overlap, so anything under 8
  // is refused. An empty bundle takes 12, with its count.
  if (!bytes.starts_with(kMagic) || bytes.size() < kMagic.size() + kChecksumSize) return std::nullopt;
  const std::string_view checked = bytes.substr(0, bytes.size() - kChecksumSize);
  if (ByteCursor(bytes.substr(checked.size())).TakeUint32() != Checksum(checked)) return std::nullopt;
  try {
    return ReadEntries(ByteCursor(checked.substr(kMagic.size())));
  } catch (const std::out_of_range&) {
    // A matching checksum does not prove that the lengths fit, so such a file is refused the same
    // way.
    return std::nullopt;
  }
}

}  // namespace platform::BundleFile
