/*
 * Converts between UTF-8, code points and UTF-16. Next is the one decoder, behind Decode, ToUtf16
 * and Utf16Length; Append is the one encoder, behind Encode and FromUtf16. Both turn invalid
 * values into kReplacement, so their callers need no checks. Next consumes at least one byte even
 * on bad input, which is why the loops over it end.
 */
#include "platform/text/utf8.h"

namespace platform::Utf8 {
namespace {

constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kEndOfSurrogates = 0xE000;
constexpr char32_t kFirstPaired = 0x10000, kLastCharacter = 0x10FFFF;

bool IsCharacter(char32_t value) {
  return value < kHighSurrogates || (value >= kEndOfSurrogates && value <= kLastCharacter);
}

int TrailingBytes(char32_t character) {
  return character < 0x80 ? 0 : character < 0x800 ? 1 : character < kFirstPaired ? 2 : 3;
}

}  // namespace

char32_t Next(std::string_view text, size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;
  // A continuation byte without a lead, or a byte that can start no sequence: one byte is
  // consumed.
  if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // Keeps the lead byte's payload: the mask is 0x1F, 0x0F or 0x07 for one, two or three trailing
  // bytes.
  char32_t character = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    // The byte that breaks a sequence is not consumed, so E2 82 41 reads as one replacement and
    // then "A".
    if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text[position++] & 0x3F);
  }
  // The length check rejects overlong forms: C0 80 yields 0, which needs no trailing byte.
  return IsCharacter(character) && TrailingBytes(character) == trailing ? character : kReplacement;
}

void Append(std::string& text, char32_t character) {
  constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  if (!IsCharacter(character)) character = kReplacement;
  const int trailing = TrailingBytes(character);
  // U+20AC has two trailing bytes: the lead is E0 | 2 = E2, then 82 and AC follow.
  text += static_cast<char>(kLeadMarks[trailing] | character >> (6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t position = 0; position < text.size();) characters += Next(text, position);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (size_t position = 0; position < text.size();) {
    const char32_t character = Next(text, position);
    if (character < kFirstPaired) {
      units += static_cast<char16_t>(character);
    } else {
      // U+1F600 less 0x10000 is 0xF600, whose upper ten bits give D83D. The subtraction leaves the
      // lower ten bits alone, so the next line can take them from `character`: DE00.
      units += static_cast<char16_t>(kHighSurrogates + ((character - kFirstPaired) >> 10));
      units += static_cast<char16_t>(kLowSurrogates + (character & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    // After the last unit `next` is 0, which is no low surrogate, so a high one at the end counts
    // as unpaired and Append replaces it.
    const char32_t unit = units[i], next = i + 1 < units.size() ? units[i + 1] : 0;
    const bool isPair = (unit & 0xFC00) == kHighSurrogates && (next & 0xFC00) == kLowSurrogates;
    Append(text, isPair ? kFirstPaired + ((unit & 0x3FF) << 10 | (next & 0x3FF)) : unit);
    if (isPair) ++i;
  }
  return text;
}

size_t Utf16Length(std::string_view text) {
  size_t length = 0;
  // Must agree with ToUtf16: a bad sequence counts as one unit, since its replacement lies below
  // 0x10000.
  for (size_t position = 0; position < text.size();) length += Next(text, position) < kFirstPaired ? 1 : 2;
  return length;
}

std::string_view WithoutBom(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  return text.starts_with(kBom) ? text.substr(kBom.size()) : text;
}

}  // namespace platform::Utf8
