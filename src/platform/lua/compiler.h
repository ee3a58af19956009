#pragma once

#include <string>
#include <string_view>

namespace platform::lua {

/// Byte code with line numbers; the same source and name always give the same bytes. Error messages of
/// the script name `fileName`. A syntax error throws std::runtime_error: "<fileName>:<line>: <reason>".
std::string Compile(std::string_view source, std::string_view fileName);

}  // namespace platform::lua
