#pragma once

#include <string_view>

namespace platform {

/// Orders UTF-8 texts as a dictionary does ("a" < "A" < "b"), the same on every machine. Negative, zero
/// or positive. Any thread.
int Collate(std::string_view a, std::string_view b);

}  // namespace platform
