#pragma once

#include <fmt/core.h>

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/log.h"

/// Receives the finished lines while console output is off. Always called on the main thread.
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(const std::string& msg, const std::string& stack, platform::LogKind type) = 0;
};

/// The game layer's logger. Each line starts with the local time. Any thread may log.
namespace Debugger {

/// Console output. While it is off, lines go to `logger`.
extern std::atomic<bool> useLog;
/// Appends every line to "log.txt" in DataPath(), whatever `useLog` says.
extern std::atomic<bool> IsWriteFile;
/// Main thread only.
extern std::shared_ptr<ILogger> logger;
/// The stack text of the last exception logged. Main thread only.
extern std::string threadStack;

/// The text is taken as it is, braces included.
void Log(std::string_view str);
void LogWarning(std::string_view str);
void LogError(std::string_view str);

/// With numbered placeholders: `LogError("技能表中找不到[{0}]", id)`.
template <class First, class... Rest>
void Log(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Log(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void LogWarning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                const Rest&... rest) {
  LogWarning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first,
              const Rest&... rest) {
  LogError(fmt::format(format, first, rest...));
}

/// Logs `str` with the exception's message right behind it. An exception carries no stack, so the
/// stack of this call stands in for it.
void LogException(const std::exception& e);
void LogException(std::string_view str, const std::exception& e);
/// For an error that comes with its own stack text, as a script's does.
void LogException(std::string_view message, std::string stack);

/// The line for a text: "9:5:3.7: text". It also goes to the file while IsWriteFile is on.
std::string GetLogFormat(std::string_view str);
/// The log's folder, with its closing "/".
std::string DataPath();
/// Writes `info` and a line end, behind the file's content or in place of it. Throws when it cannot.
void createORwriteConfigFile(std::string_view info, const std::string& fileName, bool IsAppend);

}  // namespace Debugger
