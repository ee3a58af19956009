/*
 * Wraps PCRE2 for patterns over byte views. The constructor compiles the pattern into a shared
 * `Code`, which copies of a Regex then use together. Find runs one search with match data of its
 * own, so searches share nothing that they write to. FindAll repeats Find from the end of the last
 * match, and Split and Replace walk its matches and copy the text in between. Replace also has
 * `Code` expand the dollar signs anew for each match.
 */
#include "platform/text/regex.h"

// Must stand before pcre2.h is included: it makes the plain pcre2_ names mean the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include "platform/core/numbers.h"

namespace platform {
namespace {

PCRE2_SPTR Raw(std::string_view text) {
  // An empty view may hold a null pointer, so a real empty string takes its place.
  return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string ErrorText(int code) {
  PCRE2_UCHAR text[256] = {};
  pcre2_get_error_message(code, text, sizeof text);
  return reinterpret_cast<const char*>(text);
}

size_t NextCharacter(std::string_view text, size_t position) {
  do {
    // Moves at least one byte, so a position at the end becomes size + 1, which Find turns down;
    // that is what ends FindAll. From 0 in "é" (C3 A9) the result is 2.
    ++position;
  } while (position < text.size() && (text[position] & 0xC0) == 0x80);
  return position;
}

/// What follows a dollar sign in a replacement, and how many bytes of it that took.
struct Substitution {
  std::string text;
  size_t length;
};

}  // namespace

struct Regex::Code {
  /// The group of that number or name; none when the pattern has no such group.
  std::optional<std::string> Group(const RegexMatch& match, std::string_view name) const {
    // A name that is no number is looked up in the pattern; an unknown one gives a negative code,
    // which the range check below rejects. The copy supplies the closing zero that PCRE2 needs.
    const int32_t index = ParseNumber<int32_t>(name).value_or(
        pcre2_substring_number_from_name(compiled.get(), Raw(std::string(name))));
    if (index < 0 || index >= std::ssize(match.groups)) return std::nullopt;
    // A group that exists but took no part is empty text, not none, so its reference vanishes from
    // the result.
    return match.groups[static_cast<size_t>(index)].value_or("");
  }

  Substitution Substitute(std::string_view rest, std::string_view text, const RegexMatch& match) const {
    if (rest.starts_with('$')) return {"$", 1};
    if (rest.starts_with('&')) return {match.Text(), 1};
    if (rest.starts_with('`')) return {std::string(text.substr(0, match.position)), 1};
    if (rest.starts_with('\'')) return {std::string(text.substr(match.End())), 1};

    // Without a closing brace the name comes out empty. Unbraced digits are taken greedily: "$12"
    // means group 12, never group 1 and a "2".
    const bool braced = rest.starts_with('{') && rest.find('}') != rest.npos;
    const std::string_view name =
        braced ? rest.substr(1, rest.find('}') - 1) : rest.substr(0, rest.find_first_not_of("0123456789"));
    if (auto group = Group(match, name)) return {std::move(*group), name.size() + (braced ? 2 : 0)};
    // Length 0 leaves the characters after the dollar sign to be copied as plain text.
    return {"$", 0};
  }

  std::string Expand(std::string_view replacement, std::string_view text, const RegexMatch& match) const {
    std::string result;
    for (size_t dollar; (dollar = replacement.find('$')) != replacement.npos;) {
      const Substitution substitution = Substitute(replacement.substr(dollar + 1), text, match);
      result.append(replacement.substr(0, dollar)).append(substitution.text);
      // Drops what was read, so inserted text is not searched for dollar signs. With group 1 as
      // "x", "a$1b" adds "a" and "x", drops 1 + 1 + 1 bytes and leaves "b".
      replacement.remove_prefix(dollar + 1 + substitution.length);
    }
    return result.append(replacement);
  }

  std::shared_ptr<pcre2_code> compiled;
};

Regex::Regex(std::string_view pattern) {
  // NEVER_BACKSLASH_C refuses \C, which matches a single byte and could end a match inside a
  // character.
  constexpr uint32_t kOptions =
      PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX | PCRE2_NEVER_BACKSLASH_C;
  int error = 0;
  size_t place = 0;
  pcre2_code* compiled = pcre2_compile(Raw(pattern), pattern.size(), kOptions, &error, &place, nullptr);
  if (!compiled)
    throw RegexError(fmt::format("Bad pattern \"{}\" at {}: {}", pattern, place, ErrorText(error)));
  code_ = std::make_shared<Code>(Code{{compiled, pcre2_code_free}});
}

std::optional<RegexMatch> Regex::Find(std::string_view text, size_t from) const {
  if (from > text.size()) return std::nullopt;
  const pcre2_code* compiled = code_->compiled.get();
  const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
      pcre2_match_data_create_from_pattern(compiled, nullptr), pcre2_match_data_free);
  // Passes the whole text with an offset, not a shortened view, so that lookbehinds, \b and ^
  // still see what comes before `from`.
  const int result = pcre2_match(compiled, Raw(text), text.size(), from, 0, data.get(), nullptr);
  if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
  if (result < 0) throw RegexError("The search failed: " + ErrorText(result));

  const size_t* spans = pcre2_get_ovector_pointer(data.get());
  RegexMatch match{.position = spans[0]};
  match.groups.resize(pcre2_get_ovector_count(data.get()));
  // `result` is one more than the highest group that took part; later groups stay none. For
  // (a)|(b)|(c) on "b" it is 3 of 4 pairs, and group 1 is unset.
  for (size_t i = 0; i < static_cast<size_t>(result); ++i) {
    const size_t start = spans[2 * i], end = spans[2 * i + 1];
    if (start != PCRE2_UNSET) match.groups[i] = text.substr(start, end - start);
  }
  return match;
}

std::vector<RegexMatch> Regex::FindAll(std::string_view text) const {
  std::vector<RegexMatch> matches;
  for (size_t from = 0; auto match = Find(text, from);) {
    // An empty match would be found again at the same place, so the search moves on by a
    // character. This must come before the match is moved from.
    from = match->Text().empty() ? NextCharacter(text, match->End()) : match->End();
    matches.push_back(std::move(*match));
  }
  return matches;
}

std::vector<std::string> Regex::Split(std::string_view text) const {
  std::vector<std::string> parts;
  size_t start = 0;
  for (const RegexMatch& match : FindAll(text)) {
    parts.emplace_back(text.substr(start, match.position - start));
    for (size_t i = 1; i < match.groups.size(); ++i) {
      // Splitting "a,b" at (,) gives "a", "," and "b"; a group that took no part adds nothing.
      if (match.groups[i]) parts.push_back(*match.groups[i]);
    }
    start = match.End();
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  std::string result;
  size_t start = 0;
  for (const RegexMatch& match : FindAll(text)) {
    result.append(text.substr(start, match.position - start)).append(code_->Expand(replacement, text, match));
    start = match.End();
  }
  return result.append(text.substr(start));
}

}  // namespace platform
