#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::Base64 {

/// The standard alphabet, padded, on one line.
std::string Encode(std::string_view bytes);
/// Blanks and line breaks are skipped. None for any other stray character and for wrong padding.
std::optional<std::string> Decode(std::string_view text);

}  // namespace platform::Base64
