// The text and the binary form of "allasset.dep".

#include <fmt/core.h>

#include <algorithm>

#include "platform/assets/little_endian.h"
#include "platform/core/numbers.h"
#include "resources/bundles/asset_bundle_data.h"
#include "resources/versions/version.h"

namespace Wexmar::Quorbel {
namespace {

// Walks the text form without copying it; the text must outlive the cursor. A line may end in
// "\r", "\n" or "\r\n".
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }

  /// Empty at the end.
  std::string TakeLine() {
    std::string line(rest_.substr(0, rest_.find_first_of("\r\n")));
    rest_.remove_prefix(line.size());
    // At most one of each is taken, so "\r\n" counts as one line end and a blank line stays
    // visible: "a\r\n\r\nb" gives "a", "" and "b".
    if (rest_.starts_with('\r')) rest_.remove_prefix(1);
    if (rest_.starts_with('\n')) rest_.remove_prefix(1);
    return line;
  }

  /// 0 at the end.
  int32_t TakeNumber() {
    if (AtEnd()) return 0;
    const std::string line = TakeLine();
    const auto number = platform::ParseNumber<int32_t>(line);
    if (!number) throw FormatError(fmt::format("\"{}\" is not a number", line));
    return *number;
  }

 private:
  std::string_view rest_;
};

std::string TakeString(platform::ByteCursor& cursor) { return std::string(cursor.TakeText()); }

// The binary form stores each repeated name once and refers to it by index. With 3 names, index 3
// is already an error.
const std::string& TakeName(platform::ByteCursor& cursor, const std::vector<std::string>& names) {
  const uint32_t index = cursor.TakeUint32();
  if (index >= names.size()) throw FormatError(fmt::format("there is no name with the index {}", index));
  return names[index];
}

AssetBundleData TakeRecord(platform::ByteCursor& cursor, const std::vector<std::string>& names) {
  // A braced list is evaluated from left to right, so the reads follow the field order. Reordering
  // the fields of AssetBundleData would change how the file is read.
  AssetBundleData record{TakeString(cursor), TakeName(cursor, names), TakeString(cursor), TakeString(cursor),
                         static_cast<AssetBundleExportType>(cursor.TakeUint32())};
  for (uint32_t left = cursor.TakeUint32(); left > 0; --left) {
    record.dependencies.push_back(TakeName(cursor, names));
  }
  return record;
}

}  // namespace

std::vector<AssetBundleData> AssetBundleDataReader::ReadRecords(std::string_view bytes) const {
  constexpr std::string_view kFirstLine = "ABDT\r\n";
  // The first line is skipped by its length and not compared. The minimum keeps substr from
  // throwing on a text of fewer than 6 bytes, which gives no records.
  LineCursor lines(bytes.substr(std::min(kFirstLine.size(), bytes.size())));
  std::vector<AssetBundleData> records;
  // Each record is followed by one separator line, which the loop step drops. An empty name ends
  // the list, and so does the end of the text, where TakeLine gives an empty line.
  for (std::string debugName; !(debugName = lines.TakeLine()).empty(); lines.TakeLine()) {
    AssetBundleData record{debugName, lines.TakeLine(), lines.TakeLine(), lines.TakeLine(),
                           AssetBundleExportType{lines.TakeNumber()}};
    for (int32_t left = lines.TakeNumber(); left != 0; --left) {
      // Tested before each line is taken. Otherwise a count of 5 with only 2 lines left would add
      // three empty names, and a negative count would keep counting down.
      if (left < 0 || lines.AtEnd())
        throw FormatError(fmt::format("{} has a wrong dependency count", debugName));
      record.dependencies.push_back(lines.TakeLine());
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<AssetBundleData> AssetBundleDataBinaryReader::ReadRecords(std::string_view bytes) const {
  constexpr std::string_view kMagic = "ABDB";
  std::vector<AssetBundleData> records;
  // Bytes of another kind give an empty list and no error; FormatError is kept for a file that has
  // the mark but faulty contents.
  if (!bytes.starts_with(kMagic)) return records;
  try {
    platform::ByteCursor cursor(bytes.substr(kMagic.size()));
    std::vector<std::string> names;
    // The name table has to be complete before the first record, since records hold only indexes
    // into it. Records have no count and run to the end of the bytes.
    for (uint32_t left = cursor.TakeUint32(); left > 0; --left) names.push_back(TakeString(cursor));
    while (!cursor.AtEnd()) records.push_back(TakeRecord(cursor, names));
  } catch (const std::out_of_range& pastTheEnd) {
    // Running out of bytes is reported as FormatError, the same type that the text form throws.
    throw FormatError(pastTheEnd.what());
  }
  return records;
}

}  // namespace Wexmar::Quorbel
