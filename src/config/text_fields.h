#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_error.h"
#include "platform/core/math.h"
#include "platform/text/strings.h"

// The values of the configuration's texts, which nest by one-character separators, with no trimming
// and no escapes. Whatever does not read throws ConfigError.

int32_t ReadInt(std::string_view text);
float ReadFloat(std::string_view text);
/// "true" or "false" in any letter case.
bool ReadBool(std::string_view text);
/// "x,y,z"; further pieces are ignored.
platform::Vec3 ReadVector(std::string_view text);

/// With at most seven significant digits.
std::string WriteFloat(float value);
/// "True" or "False".
std::string WriteBool(bool value);
std::string WriteVector(platform::Vec3 vector);

/// In quotes, and cut short when it is long; for messages.
std::string Quoted(std::string_view text);

/// One value from each part of a list. An error names the part as `item` and its number.
template <class Read>
auto ReadList(std::string_view text, char separator, const std::string& item, Read&& read) {
  std::vector<decltype(read(text))> values;
  for (const std::string_view part : platform::Split(text, separator)) {
    values.push_back(ReadingAt(item + " " + std::to_string(values.size() + 1), [&] { return read(part); }));
  }
  return values;
}

/// Calls `read(key, value)` for each line "key=value" before the first empty line. The value ends at
/// a second "=". A line without "=" is an error, unless `ignore` is given and accepts it.
void ReadKeyValueLines(std::string_view text,
                       const std::function<void(std::string_view, std::string_view)>& read,
                       bool (*ignore)(std::string_view line) = nullptr);

/// The fields of one record's text, which must outlive this. Indexes count from 0, messages from 1.
class TextFields {
 public:
  TextFields(std::string_view text, char separator);

  size_t Count() const { return fields_.size(); }
  /// Throws when the text has no such field. `name` says what the field is, for messages.
  std::string_view Text(size_t index, const char* name) const;
  int32_t Int(size_t index, const char* name) const { return Read(index, name, ReadInt); }
  float Float(size_t index, const char* name) const { return Read(index, name, ReadFloat); }
  bool Bool(size_t index, const char* name) const { return Read(index, name, ReadBool); }
  platform::Vec3 Vector(size_t index, const char* name) const { return Read(index, name, ReadVector); }

  template <class Reader>
  std::invoke_result_t<Reader, std::string_view> Read(size_t index, const char* name, Reader&& read) const {
    const std::string_view field = Text(index, name);
    return ReadingAt(Place(index, name), [&] { return read(field); });
  }

 private:
  static std::string Place(size_t index, const char* name);

  std::string_view text_;
  char separator_;
  std::vector<std::string_view> fields_;
};
