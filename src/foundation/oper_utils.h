#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Both namespaces take the device's paths (see platform::Paths::ToHost). Main thread only.

/// Line-based texts. A line ends at "\n", "\r" or "\r\n", and a text ends at its first empty line.
namespace OperTxtUtils {

std::vector<std::string> getTxtListByStr(std::string_view readtxt);
/// Calls `action(line, index)`, counting from 0.
void ReadStrByPerLine(std::string_view readtxt, const std::function<void(std::string_view, int32_t)>& action);

/// Writes `info` with no line break behind it, and makes a missing folder. With `IsAppend` it goes behind
/// an existing file's content, after a line break when `IsAppendLine` is set; otherwise it replaces the
/// file in one step. Throws when it cannot.
void createORwriteConfigFile(std::string_view info, const std::string& fileName, bool IsAppend,
                             bool IsAppendLine);

}  // namespace OperTxtUtils

namespace OperFileUtils {

/// Replaces the file in one step, and makes a missing folder. Throws when it cannot.
void SaveFileByBytes(const std::string& filepath, std::string_view bytes);

}  // namespace OperFileUtils
