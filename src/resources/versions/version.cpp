#include "resources/versions/version.h"

#include <fmt/core.h>

#include <array>

#include "platform/core/numbers.h"
#include "platform/text/strings.h"

Version Version::Parse(std::string_view text) {
  const auto parts = platform::Split(text, '.');
  std::array<int32_t, 4> numbers{kAbsent, kAbsent, kAbsent, kAbsent};
  bool isValid = parts.size() >= 2 && parts.size() <= numbers.size();
  for (size_t i = 0; isValid && i < parts.size(); ++i) {
    numbers[i] = platform::ParseNumber<int32_t>(parts[i]).value_or(kAbsent);
    isValid = numbers[i] >= 0;
  }
  if (!isValid) throw FormatError(fmt::format("\"{}\" is not a version number", text));
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Version::ToString() const {
  std::string text = fmt::format("{}.{}", major, minor);
  for (const int32_t number : {build, revision}) {
    if (number != kAbsent) text += fmt::format(".{}", number);
  }
  return text;
}
