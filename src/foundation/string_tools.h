#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The text helpers that the scripts use. An absent text is passed as an empty one. Lengths and
/// positions count UTF-16 code units. A malformed pattern throws.
namespace StringTools {

using Text = std::optional<std::string>;
using Texts = std::optional<std::vector<std::string>>;

// Each of these gives none when one of its texts is empty.

/// None also when there is no match or it is empty.
Text GetFirstMatch(std::string_view str, std::string_view regexStr);
/// None also when there is no match.
Texts GetAllMatchs(std::string_view str, std::string_view regexStr);
/// Splits at every match of a pattern.
Texts Split(std::string_view str, std::string_view splitStr);
/// Splits at one character and keeps the empty parts.
Texts SplitStr(std::string_view str, char16_t splitStr);
/// Drops every line break.
Text RemoveReturn(std::string_view str);
/// Replaces the matches of the pattern `str1` by `str2`, in which "$1" names a group.
Text Replace(std::string_view str, std::string_view str1, std::string_view str2);
/// Replaces plain text.
Text ReplaceStr(std::string_view str, std::string_view str1, std::string_view str2);

inline constexpr auto GetAllMatchs2 = GetAllMatchs;
inline constexpr auto Split2 = Split;

/// Counts the placeholders, repeats included, and then fills {0} up to {count - 1} one after another,
/// with the empty text where `args` has run out. So the {5} of "{0} {5}" stays.
std::string Format(std::string_view str, const std::vector<std::string>& args);
/// The same for a script table of that length. `element` gives the text of element 1, 2 ... and is
/// asked only for those that are used.
std::string FormatTable(std::string_view str, int32_t length,
                        const std::function<std::string(int32_t)>& element);

/// Whether the dotted version `localVer` is empty or older than `wwwVer`. A missing part counts as 0.
/// Throws std::invalid_argument when a part that it has to compare is not a number.
bool isNeedUpdata(std::string_view wwwVer, std::string_view localVer);

/// What follows the last "."; none when nothing does.
Text GetExName(std::string_view str);
/// What precedes the last "."; the whole text when there is no "." after its first character.
std::string RemoveExName(std::string_view str);
/// With "/" for every "\".
std::string ChangePathFormat(std::string_view path);

/// The first code unit in the low half and the second in the high half.
int32_t String2Unicode(std::string_view str);
std::vector<int32_t> String2Unicodes(std::string_view str);
/// An optional minus, digits, and optionally a "." with any number of digits.
bool IsNumber(std::string_view expression);

/// -1 when it does not occur or either text is empty.
int32_t IndexOf(std::string_view str, std::string_view findstr);
/// From `start_index` up to, not including, `end_index`; empty when the text is empty or shorter than
/// that. Otherwise throws std::out_of_range unless 0 <= start_index <= end_index.
std::string Sub(std::string_view str, int32_t start_index, int32_t end_index);
int32_t Lenght(std::string_view str);

}  // namespace StringTools
