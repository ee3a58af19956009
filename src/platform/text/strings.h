#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Everyday operations on plain texts. None of them depends on the locale.
namespace platform {

/// The parts between the separators, empty ones included; an empty text has one empty part. They
/// point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Without the blanks, tabs and line breaks at both ends.
std::string_view Trim(std::string_view text);
/// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// One pass from left to right. An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace platform
