#include "foundation/debugger.h"

#include <iterator>

#include "foundation/string_builder_cache.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/main_thread.h"
#include "platform/core/per_run.h"
#include "platform/core/stack_trace.h"
#include "platform/device/device.h"
#include "platform/device/paths.h"

namespace Debugger {

std::atomic<bool> useLog = true;
std::atomic<bool> IsWriteFile = false;
std::shared_ptr<ILogger> logger;
std::string threadStack;

namespace {

using platform::LogKind;

const platform::ResetEachRun reset(useLog, IsWriteFile, logger, threadStack);

/// The device's paths and the installed logger belong to the main thread. Going through it also keeps
/// two threads' lines apart in the file.
template <class Work>
void OnMainThread(Work work) {
  if (platform::MainThread::IsCurrent()) return work();
  platform::MainThread::Post(std::move(work));
}

void AppendToFile(const std::string& line) {
  try {
    createORwriteConfigFile(line, DataPath() + "log.txt", true);
  } catch (const std::exception& error) {
    // A full disk must not turn every log call into a failure of its caller.
    platform::Log::WarningOnce(error.what());
  }
}

std::string StackFor(LogKind kind) {
  if (kind == LogKind::Exception) return threadStack;
  return kind == LogKind::Log ? "" : platform::StackTrace();
}

void Write(LogKind kind, std::string_view str) {
  std::string line = GetLogFormat(str);
  const bool toConsole = useLog;
  // An engine log that is switched off drops the line itself, unless the host has been told to show all.
  if (toConsole || !platform::Log::IsEnabled()) {
    platform::Log::Write({kind == LogKind::Exception ? LogKind::Error : kind, line});
  }
  if (toConsole) return;

  OnMainThread([kind, line = std::move(line)] {
    if (const auto receiver = logger) receiver->Log(line, StackFor(kind), kind);
  });
}

}  // namespace

void Log(std::string_view str) { Write(LogKind::Log, str); }

void LogWarning(std::string_view str) { Write(LogKind::Warning, str); }

void LogError(std::string_view str) { Write(LogKind::Error, str); }

void LogException(const std::exception& e) { LogException("", e); }

void LogException(std::string_view str, const std::exception& e) {
  LogException(std::string(str) + e.what(), platform::StackTrace());
}

void LogException(std::string_view message, std::string stack) {
  OnMainThread([stack = std::move(stack)] { threadStack = stack; });
  Write(LogKind::Exception, message);
}

std::string GetLogFormat(std::string_view str) {
  std::string builder = StringBuilderCache::Acquire(256);
  const platform::DateTime now = platform::Clock::LocalTime();
  fmt::format_to(std::back_inserter(builder), "{}:{}:{}.{}: {}", now.hour, now.minute, now.second,
                 now.millisecond, str);
  std::string line = StringBuilderCache::GetStringAndRelease(std::move(builder));
  if (IsWriteFile) OnMainThread([line] { AppendToFile(line); });
  return line;
}

std::string DataPath() {
  return platform::Device::IsMobile() ? platform::Paths::PersistentData() + "/Thalmeric/"
                                      : platform::Paths::StreamingAssets() + "/";
}

void createORwriteConfigFile(std::string_view info, const std::string& fileName, bool IsAppend) {
  const auto write = IsAppend ? platform::Files::Append : platform::Files::Replace;
  write(platform::Paths::ToHost(fileName), std::string(info) + "\n");
}

}  // namespace Debugger
