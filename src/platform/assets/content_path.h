#pragma once

#include <string_view>

/// The parts of a path whose folders are joined by "/".
namespace platform::ContentPath {

/// What follows the last "/".
std::string_view FileName(std::string_view path);
/// From the file name's last "." on; empty when it has none.
std::string_view Extension(std::string_view path);
std::string_view WithoutExtension(std::string_view path);
/// The file name without its extension.
std::string_view Stem(std::string_view path);

}  // namespace platform::ContentPath
