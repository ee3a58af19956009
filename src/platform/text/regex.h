#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A malformed pattern, or a search that took too long.
class RegexError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RegexMatch {
  size_t position = 0;  ///< In bytes.
  /// The whole match, then each group; none for a group that took no part.
  std::vector<std::optional<std::string>> groups;

  const std::string& Text() const { return *groups.front(); }
  size_t End() const { return position + Text().size(); }
};

/// A compiled Perl-style pattern over UTF-8 text: \w and \d know every script, and \uXXXX names a
/// character. Bytes that are not UTF-8 match nothing. Any thread.
class Regex {
 public:
  /// Throws RegexError with the place and the reason.
  explicit Regex(std::string_view pattern);

  bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
  /// The first match that starts at or after the byte `from`.
  std::optional<RegexMatch> Find(std::string_view text, size_t from = 0) const;
  /// From left to right, without overlaps; empty matches too.
  std::vector<RegexMatch> FindAll(std::string_view text) const;
  /// The parts between the matches, empty ones too, with each match's groups between them.
  std::vector<std::string> Split(std::string_view text) const;
  /// Replaces every match. In `replacement`, $1 and ${1} are a group, ${name} a named one, $0 and $&
  /// the match, $` and $' the text before and after it, and $$ a dollar sign; all else stands for itself.
  std::string Replace(std::string_view text, std::string_view replacement) const;

 private:
  struct Code;

  std::shared_ptr<const Code> code_;
};

}  // namespace platform
