#pragma once

#include <span>

#include "foundation/string_tools.h"

/// The editor tools' text helpers. Most are the game's own.
namespace EditorTools::StrTools {

using StringTools::GetAllMatchs;
using StringTools::isNeedUpdata;
using StringTools::IsNumber;
using StringTools::RemoveReturn;
using StringTools::Split;
using StringTools::Split2;

/// Empty when there is no match.
std::string GetFirstMatch(std::string_view text, std::string_view pattern);
/// The replacement may be empty.
std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement);
/// Like StringTools::Format, but a placeholder without a text stays as it is.
std::string Format(std::string_view text, std::vector<std::string> texts);

/// The integer of one part; 0 beyond the last. Throws for a part that is none.
int32_t GetValue(std::span<const std::string> parts, size_t index);
/// "int", "float", "bool" or "string".
std::string_view GetType(std::string_view value);
bool IsBool(std::string_view text);

}  // namespace EditorTools::StrTools
