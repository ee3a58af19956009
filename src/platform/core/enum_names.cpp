/*
 * Turns the text of an enumerator list into names and values, numbering as the language does: 0
 * first, then one more than the entry before. The names are views into the declaration, which must
 * outlive the entries.
 */
#include "platform/core/enum_names.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/numbers.h"

namespace platform {

std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration) {
  std::vector<EnumEntry> entries;
  for (size_t start = 0; (start = declaration.find_first_not_of(", ", start)) != std::string_view::npos;) {
    // After the last comma the count is npos minus start, and substr cuts that at the end.
    const std::string_view item = declaration.substr(start, declaration.find(',', start) - start);
    const size_t equals = item.find('=');
    std::optional<int32_t> value = entries.empty() ? 0 : WrapAdd(entries.back().value, 1);
    if (equals != std::string_view::npos) value = ParseNumber<int32_t>(item.substr(equals + 1));
    if (!value) throw std::logic_error("not a decimal literal: " + std::string(item));
    entries.push_back({item.substr(0, item.find_first_of(" =")), *value});
    start += item.size();
  }
  return entries;
}

}  // namespace platform
