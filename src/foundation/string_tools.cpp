/*
 * Searches, splits, fills and measures UTF-8 texts for callers that count in UTF-16 units. Plain
 * searching works on the bytes, and positions are converted to units where they cross the
 * interface. The pattern functions build their Regex on each call, after empty inputs have been
 * turned away. Format is a thin layer over FormatTable, and isNeedUpdata reads versions through
 * VersionPart.
 */
#include "foundation/string_tools.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/numbers.h"
#include "platform/text/regex.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace StringTools {
namespace {

using platform::Regex;
namespace Utf8 = platform::Utf8;

constexpr std::string_view kDigits = "0123456789";

int32_t CountPlaceholders(std::string_view text) {
  int32_t count = 0;
  // Counts a brace pair only with at least one digit between, so "{}" and "{a}" are passed over.
  // The search resumes one character after the brace, which lets "{{0}" count once.
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    const size_t close = text.find_first_not_of(kDigits, open + 1);
    if (close != text.npos && close > open + 1 && text[close] == '}') ++count;
  }
  return count;
}

int32_t VersionPart(const std::vector<std::string_view>& parts, size_t index, std::string_view version) {
  if (index >= parts.size()) return 0;
  if (const auto part = platform::ParseNumber<int32_t>(parts[index])) return *part;
  throw std::invalid_argument(fmt::format("\"{}\" is not a version of numbers joined by dots", version));
}

}  // namespace

Text GetFirstMatch(std::string_view str, std::string_view regexStr) {
  if (str.empty() || regexStr.empty()) return std::nullopt;
  const auto match = Regex(regexStr).Find(str);
  if (!match || match->Text().empty()) return std::nullopt;
  return match->Text();
}

Texts GetAllMatchs(std::string_view str, std::string_view regexStr) {
  if (str.empty() || regexStr.empty()) return std::nullopt;
  std::vector<std::string> texts;
  for (const platform::RegexMatch& match : Regex(regexStr).FindAll(str)) texts.push_back(match.Text());
  if (texts.empty()) return std::nullopt;
  return texts;
}

Texts Split(std::string_view str, std::string_view splitStr) {
  if (str.empty() || splitStr.empty()) return std::nullopt;
  return Regex(splitStr).Split(str);
}

Texts SplitStr(std::string_view str, char16_t splitStr) {
  if (str.empty()) return std::nullopt;
  // The separator may take several bytes in UTF-8, so the loop steps over its encoded size.
  const std::string separator = Utf8::FromUtf16({&splitStr, 1});
  std::vector<std::string> parts;
  for (size_t end; (end = str.find(separator)) != str.npos; str.remove_prefix(end + separator.size())) {
    parts.emplace_back(str.substr(0, end));
  }
  // What is left after the last separator, possibly empty: "a,,b" gives "a", "" and "b".
  parts.emplace_back(str);
  return parts;
}

Text RemoveReturn(std::string_view str) {
  if (str.empty()) return std::nullopt;
  std::string text(str);
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

Text Replace(std::string_view str, std::string_view str1, std::string_view str2) {
  if (str.empty() || str1.empty() || str2.empty()) return std::nullopt;
  return Regex(str1).Replace(str, str2);
}

Text ReplaceStr(std::string_view str, std::string_view str1, std::string_view str2) {
  if (str.empty() || str1.empty() || str2.empty()) return std::nullopt;
  return platform::ReplaceAll(str, str1, str2);
}

std::string Format(std::string_view str, const std::vector<std::string>& args) {
  return FormatTable(str, static_cast<int32_t>(args.size()),
                     [&args](int32_t number) { return args[number - 1]; });
}

std::string FormatTable(std::string_view str, int32_t length,
                        const std::function<std::string(int32_t)>& element) {
  std::string text(str);
  // Counted once, before filling, so braces brought in by an argument do not raise the count.
  const int32_t count = CountPlaceholders(str);
  for (int32_t i = 0; i < count; ++i) {
    // The doubled braces print literal ones, giving "{0}" for 0. A filled-in text is searched
    // again in later passes: "{0} {1}" with "{1}" and "x" ends as "x x".
    text = platform::ReplaceAll(text, fmt::format("{{{}}}", i), i < length ? element(i + 1) : "");
  }
  return text;
}

bool isNeedUpdata(std::string_view wwwVer, std::string_view localVer) {
  if (localVer.empty()) return true;
  const auto server = platform::Split(wwwVer, '.'), local = platform::Split(localVer, '.');
  for (size_t i = 0; i < std::max(server.size(), local.size()); ++i) {
    const int32_t theirs = VersionPart(server, i, wwwVer), ours = VersionPart(local, i, localVer);
    // The first difference decides, and later parts are not read. Parts compare as numbers, so
    // 1.10 is newer than 1.9.
    if (theirs != ours) return theirs > ours;
  }
  return false;
}

Text GetExName(std::string_view str) {
  const size_t dot = str.rfind('.');
  if (dot == str.npos || dot + 1 == str.size()) return std::nullopt;
  return std::string(str.substr(dot + 1));
}

std::string RemoveExName(std::string_view str) {
  const size_t dot = str.rfind('.');
  // Without a dot, npos as the length keeps the whole text; a leading dot, as in ".cfg", would
  // otherwise leave nothing.
  return std::string(dot == 0 ? str : str.substr(0, dot));
}

std::string ChangePathFormat(std::string_view path) { return platform::ReplaceAll(path, "\\", "/"); }

int32_t String2Unicode(std::string_view str) {
  std::u16string units = Utf8::ToUtf16(str);
  // Pads a shorter text with zero units and cuts a longer one, so both indexes below exist. "AB"
  // gives 65 + 66 * 65536 = 4325441.
  units.resize(2);
  return static_cast<int32_t>(uint32_t{units[0]} | uint32_t{units[1]} << 16);
}

std::vector<int32_t> String2Unicodes(std::string_view str) {
  const std::u16string units = Utf8::ToUtf16(str);
  return std::vector<int32_t>(units.begin(), units.end());
}

bool IsNumber(std::string_view expression) {
  if (expression.starts_with('-')) expression.remove_prefix(1);
  const auto parts = platform::Split(expression, '.');
  const auto allDigits = [](std::string_view part) { return part.find_first_not_of(kDigits) == part.npos; };
  // An empty part counts as all digits, but the one before the dot must not be empty.
  return parts.size() <= 2 && !parts[0].empty() && std::ranges::all_of(parts, allDigits);
}

int32_t IndexOf(std::string_view str, std::string_view findstr) {
  // An empty text would be found at 0, so it is ruled out first.
  const size_t at = findstr.empty() ? str.npos : str.find(findstr);
  // Turns the byte offset into code units: after "é", two bytes in UTF-8, the result is 1.
  return at == str.npos ? -1 : Lenght(str.substr(0, at));
}

std::string Sub(std::string_view str, int32_t start_index, int32_t end_index) {
  const std::u16string units = Utf8::ToUtf16(str);
  // Comes before the range check, so an end beyond the text gives an empty result even with a
  // negative start.
  if (units.empty() || std::ssize(units) < end_index) return {};
  if (start_index < 0 || start_index > end_index) {
    throw std::out_of_range(fmt::format("a text has no part from {} to {}", start_index, end_index));
  }
  return Utf8::FromUtf16(units.substr(start_index, end_index - start_index));
}

int32_t Lenght(std::string_view str) { return static_cast<int32_t>(Utf8::Utf16Length(str)); }

}  // namespace StringTools
