#include "bridge/devtools/str_tools.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/text/regex.h"
#include "platform/text/strings.h"

namespace EditorTools::StrTools {

std::string GetFirstMatch(std::string_view text, std::string_view pattern) {
  return StringTools::GetFirstMatch(text, pattern).value_or("");
}

std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
  return platform::Regex(pattern).Replace(text, replacement);
}

std::string Format(std::string_view text, std::vector<std::string> texts) {
  // Each missing text is given as its own placeholder.
  const size_t mostPlaceholders = std::ranges::count(text, '{');
  while (texts.size() < mostPlaceholders) texts.push_back("{" + std::to_string(texts.size()) + "}");
  return StringTools::Format(text, texts);
}

int32_t GetValue(std::span<const std::string> parts, size_t index) {
  if (index >= parts.size()) return 0;
  const auto value = platform::ParseNumber<int32_t>(parts[index]);
  if (!value) throw std::invalid_argument("\"" + parts[index] + "\" is not an integer");
  return *value;
}

std::string_view GetType(std::string_view value) {
  if (IsNumber(value)) return value.find('.') == std::string_view::npos ? "int" : "float";
  return IsBool(value) ? "bool" : "string";
}

bool IsBool(std::string_view text) {
  const std::string lower = platform::ToLower(text);
  return lower == "true" || lower == "false";
}

}  // namespace EditorTools::StrTools
