/*
 * Splits text into lines and writes text or bytes to files. getTxtListByStr collects what
 * ReadStrByPerLine passes to its callback, and both writers turn the given name into a host path
 * first.
 */
#include "foundation/oper_utils.h"

#include "platform/core/files.h"
#include "platform/device/paths.h"

namespace OperTxtUtils {

std::vector<std::string> getTxtListByStr(std::string_view readtxt) {
  std::vector<std::string> lines;
  ReadStrByPerLine(readtxt, [&lines](std::string_view line, int32_t) { lines.emplace_back(line); });
  return lines;
}

void ReadStrByPerLine(std::string_view readtxt,
                      const std::function<void(std::string_view, int32_t)>& action) {
  for (int32_t index = 0;; ++index) {
    // The first empty line ends the walk: "a\r\nb\n\nc" yields a with index 0 and b with index 1,
    // and c is not reached.
    const std::string_view line = readtxt.substr(0, readtxt.find_first_of("\r\n"));
    if (line.empty()) return;
    action(line, index);
    readtxt.remove_prefix(line.size());
    if (readtxt.starts_with('\r')) readtxt.remove_prefix(1);
    if (readtxt.starts_with('\n')) readtxt.remove_prefix(1);
  }
}

void createORwriteConfigFile(std::string_view info, const std::string& fileName, bool IsAppend,
                             bool IsAppendLine) {
  const std::filesystem::path path = platform::Paths::ToHost(fileName);
  // A missing file is created with `info` alone, without a leading line break.
  if (!IsAppend || !std::filesystem::exists(path)) return platform::Files::Replace(path, info);
  // The break goes before the new text, so appending "b" as a line to "a" gives "a\nb".
  platform::Files::Append(path, (IsAppendLine ? "\n" : "") + std::string(info));
}

}  // namespace OperTxtUtils

void OperFileUtils::SaveFileByBytes(const std::string& filepath, std::string_view bytes) {
  platform::Files::Replace(platform::Paths::ToHost(filepath), bytes);
}
