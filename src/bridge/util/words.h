#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Names and forbidden words, from the configuration.
namespace Corvane::Util {

/// A random first, middle and last name, joined. Throws when there are no first or no last names.
std::string getMenpaiName();

std::vector<std::string> FilterList();
/// Whether the text, without its spaces, contains a forbidden word.
bool doFilter(std::string_view filter_str);

}  // namespace Corvane::Util
