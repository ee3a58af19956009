#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Texts are UTF-8; the lengths and positions that scripts see count UTF-16 code units. Nothing here
/// fails: a byte or a surrogate that is no part of a character reads as kReplacement.
namespace platform::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The character at `position`, which must lie inside the text. Moves `position` past it.
char32_t Next(std::string_view text, size_t& position);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
size_t Utf16Length(std::string_view text);

/// The text without a leading byte-order mark.
std::string_view WithoutBom(std::string_view text);

}  // namespace platform::Utf8
