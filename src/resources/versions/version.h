#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// A version list, a version number or a dependency file that is not in its format.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Two to four numbers joined by ".". An absent one is lower than 0, so 1.2 comes before 1.2.0.
struct Version {
  static constexpr int32_t kAbsent = -1;

  int32_t major = 0;
  int32_t minor = 0;
  int32_t build = kAbsent;
  int32_t revision = kAbsent;

  /// Throws FormatError.
  static Version Parse(std::string_view text);
  std::string ToString() const;

  auto operator<=>(const Version&) const = default;
};
