/*
 * Converts the entries of the package table between memory and two stored forms, text split by "|"
 * and binary. A package entry is a file entry followed by the package name and start position, so
 * its code hands the first part to `MD5FileInfo` and then goes on where that ended. Reader and
 * writer must keep the same field order, since neither form names its fields.
 */
#include "resources/packages/ab_conf_info.h"

#include <fmt/core.h>

#include <utility>

#include "platform/core/numbers.h"
#include "platform/text/strings.h"

namespace Brenvo::Compression::Tools {
namespace {

using Fields = std::span<const std::string_view>;

// The fields at 0 to 6 describe the file, so in a package line the package name is at 7 and the
// start position at 8.
constexpr size_t kFileFields = 7;

// Messages count from one: index 7 is reported as field 8.
std::string_view TextAt(Fields fields, size_t index) {
  if (index >= fields.size()) throw std::runtime_error(fmt::format("field {} is missing", index + 1));
  return fields[index];
}

template <class T>
T NumberAt(Fields fields, size_t index) {
  // Parses into 64 bits first and then checks the target's range, so "-1" is refused for a
  // `uint32_t` and "70000" for the 16-bit file type instead of wrapping.
  const auto number = platform::ParseNumber<int64_t>(TextAt(fields, index));
  if (!number || !std::in_range<T>(*number)) {
    throw std::runtime_error(fmt::format("field {} cannot be \"{}\"", index + 1, fields[index]));
  }
  return static_cast<T>(*number);
}

}  // namespace

// Members are initialised in the order of their declaration, which is also the order of the bytes.
// Moving a member in the struct would change what the cursor reads into it.
MD5FileInfo::MD5FileInfo(platform::ByteCursor& reader)
    : path(reader.TakeText()),
      md5(reader.TakeText()),
      CRC(reader.TakeUint32()),
      hash(reader.TakeText()),
      size(reader.TakeUint32()),
      vesionCode(static_cast<int32_t>(reader.TakeUint32())),
      fileType(static_cast<FileType>(reader.TakeUint16())) {}

MD5FileInfo::MD5FileInfo(std::string_view line) : MD5FileInfo(platform::Split(line, '|')) {}

MD5FileInfo::MD5FileInfo(Fields fields)
    : path(TextAt(fields, 0)),
      md5(TextAt(fields, 1)),
      CRC(NumberAt<uint32_t>(fields, 2)),
      hash(TextAt(fields, 3)),
      size(NumberAt<uint32_t>(fields, 4)),
      vesionCode(NumberAt<int32_t>(fields, 5)),
      fileType(FileType{NumberAt<int16_t>(fields, 6)}) {}

void MD5FileInfo::Write(std::string& writer) const {
  platform::AppendText(writer, path);
  platform::AppendText(writer, md5);
  platform::AppendUint32(writer, CRC);
  platform::AppendText(writer, hash);
  platform::AppendUint32(writer, size);
  // A negative version is written as its unsigned bit pattern, and the reading constructor casts
  // it back.
  platform::AppendUint32(writer, vesionCode);
  platform::AppendUint16(writer, static_cast<uint16_t>(fileType));
}

// Nothing is escaped, so the text fields must not contain "|".
std::string MD5FileInfo::GetSaveStr() const {
  return fmt::format("{0}|{1}|{2}|{3}|{4}|{5}|{6}", path, md5, CRC, hash, size, vesionCode,
                     static_cast<int>(fileType));
}

ABConfInfo::ABConfInfo(platform::ByteCursor& reader)
    : md5Info(reader), patch_name(reader.TakeText()), startPos(reader.TakeUint32()) {}

ABConfInfo::ABConfInfo(std::string_view line) {
  const std::vector<std::string_view> fields = platform::Split(line, '|');
  // Takes the whole list, as the file entry reads only its first seven fields.
  md5Info = MD5FileInfo(fields);
  patch_name = TextAt(fields, kFileFields);
  startPos = NumberAt<uint32_t>(fields, kFileFields + 1);
}

void ABConfInfo::Write(std::string& writer) const {
  md5Info.Write(writer);
  platform::AppendText(writer, patch_name);
  platform::AppendUint32(writer, startPos);
}

std::string ABConfInfo::GetSaveStr() const {
  return fmt::format("{0}|{1}|{2}", md5Info.GetSaveStr(), patch_name, startPos);
}

}  // namespace Brenvo::Compression::Tools
