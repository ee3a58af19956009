/*
 * Turns pieces of configuration text into values, and values back into text. The readers report
 * what they cannot read as a ConfigError. ReadKeyValueLines and TextFields cut a text into views
 * and run a reader on a piece inside ReadingAt, which adds the line, key or field to a fault.
 */
#include "config/text_fields.h"

#include <fmt/core.h>

#include "foundation/oper_utils.h"
#include "foundation/spatial_tools.h"
#include "platform/core/numbers.h"
#include "platform/text/utf8.h"

int32_t ReadInt(std::string_view text) {
  if (const auto value = platform::ParseNumber<int32_t>(text)) return *value;
  throw ConfigError(Quoted(text) + " is not a 32-bit integer");
}

float ReadFloat(std::string_view text) {
  if (const auto value = platform::ParseNumber<float>(text)) return *value;
  throw ConfigError(Quoted(text) + " is not a number");
}

bool ReadBool(std::string_view text) {
  // Case and surrounding blanks are dropped first, so " TRUE " reads as true.
  const std::string word = platform::ToLower(platform::Trim(text));
  if (word != "true" && word != "false") throw ConfigError(Quoted(text) + " is neither true nor false");
  return word == "true";
}

platform::Vec3 ReadVector(std::string_view text) {
  try {
    return MyTools::ParseV3(text);
  } catch (const std::invalid_argument& error) {
    // Changes the type of the error, so that a bad vector is reported like a bad number.
    throw ConfigError(error.what());
  }
}

// Negative zero equals 0 and is replaced by plain zero, which prints "0" and not "-0".
std::string WriteFloat(float value) { return fmt::format("{:.7G}", value == 0 ? 0.f : value); }

std::string WriteBool(bool value) { return value ? "True" : "False"; }

std::string WriteVector(platform::Vec3 vector) {
  return WriteFloat(vector.x) + "," + WriteFloat(vector.y) + "," + WriteFloat(vector.z);
}

std::string Quoted(std::string_view text) {
  // Counted in bytes, while the loop steps by whole characters so that none is split. A three-byte
  // character that starts at byte 119 is still taken, and the cut falls at 122.
  constexpr size_t kLongest = 120;
  size_t end = 0;
  while (end < text.size() && end < kLongest) platform::Utf8::Next(text, end);
  return fmt::format("\"{}{}\"", text.substr(0, end), end < text.size() ? "..." : "");
}

void ReadKeyValueLines(std::string_view text,
                       const std::function<void(std::string_view, std::string_view)>& read,
                       bool (*ignore)(std::string_view line)) {
  OperTxtUtils::ReadStrByPerLine(text, [&](std::string_view line, int32_t index) {
    ReadingAt(fmt::format("line {}", index + 1), [&] {
      const auto parts = platform::Split(line, '=');
      // Only the first two pieces are used: "a=b=c" gives the key "a" and the value "b".
      if (parts.size() > 1) return ReadingAt("key " + Quoted(parts[0]), [&] { read(parts[0], parts[1]); });
      // ignore is asked only about lines without "=", and without it each of them is an error.
      if (!ignore || !ignore(line)) throw ConfigError(Quoted(line) + " has no \"=\"");
    });
  });
}

TextFields::TextFields(std::string_view text, char separator)
    : text_(text), separator_(separator), fields_(platform::Split(text, separator)) {}

std::string_view TextFields::Text(size_t index, const char* name) const {
  if (index < fields_.size()) return fields_[index];
  throw ConfigError(fmt::format("{} is missing from {}, whose fields are separated by \"{}\"",
                                Place(index, name), Quoted(text_), separator_));
}

std::string TextFields::Place(size_t index, const char* name) {
  // Index 2 reads as "field 3" in messages.
  return fmt::format("field {} ({})", index + 1, name);
}
