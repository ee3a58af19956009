/*
 * Sends messages to standard error and to one receiver. They all pass through Emit, which prints
 * on the calling thread and delivers on the main thread, posting the message when it comes from
 * another. Ordinary messages count as wanted only while the log is enabled; unhandled errors,
 * faults and notices always do. The switches are atomic and the warned texts have a lock, but the
 * receiver has neither, so only the main thread may set it.
 */
#include "platform/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>

#include "platform/core/main_thread.h"

namespace platform::Log {
namespace {

std::atomic<bool> enabled = true;
std::atomic<Echo> echo = Echo::WhileEnabled;
std::atomic<int> unhandledCount = 0;

std::mutex warnedLock;
std::set<std::string> warned;

// Main thread only.
std::function<void(const LogMessage&)> receiver;
bool receiving = false;

void Print(const LogMessage& message) {
  std::string line = "[" + EnumName(message.kind) + "] " + message.text + "\n";
  if (!message.trace.empty()) line += "    in " + message.trace + "\n";
  // One call for the whole text keeps messages from several threads from mixing within a line.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

/// What the receiver itself logs or throws does not come back to it.
void Deliver(const LogMessage& message) {
  if (!receiver || receiving) return;
  receiving = true;
  // The receiver may replace itself while it runs, so a copy is called to keep the running
  // function alive.
  RunGuarded(Activity{"the log receiver"}, [&message, current = receiver] { current(message); });
  receiving = false;
}

void Emit(LogMessage message, bool isWanted) {
  // Always prints even unwanted messages and Never holds back even faults; neither affects the
  // receiver.
  if (echo == Echo::Always || (isWanted && echo == Echo::WhileEnabled)) Print(message);
  if (!isWanted) return;
  if (MainThread::IsCurrent()) return Deliver(message);
  MainThread::Post([message = std::move(message)] { Deliver(message); });
}

}  // namespace

void Write(LogMessage message) { Emit(std::move(message), enabled); }
void Info(std::string text) { Write({LogKind::Log, std::move(text)}); }
void Warning(std::string text) { Write({LogKind::Warning, std::move(text)}); }
void Error(std::string text) { Write({LogKind::Error, std::move(text)}); }

void WarningOnce(std::string text) {
  // The guard ends with this if statement. Held any longer, it would deadlock when the receiver
  // itself calls WarningOnce.
  if (const std::lock_guard guard(warnedLock); !warned.insert(text).second) return;
  Warning(std::move(text));
}

void Unhandled(std::string text, std::string where) {
  ++unhandledCount;
  Emit({LogKind::Exception, std::move(text), std::move(where)}, true);
}

int UnhandledCount() { return unhandledCount; }
void Fault(std::string text) { Emit({LogKind::Error, std::move(text)}, true); }
void Notice(std::string text) { Emit({LogKind::Log, std::move(text)}, true); }
void SetEnabled(bool value) { enabled = value; }
bool IsEnabled() { return enabled; }
void SetEcho(Echo value) { echo = value; }
void SetReceiver(std::function<void(const LogMessage&)> value) { receiver = std::move(value); }

void Reset() {
  enabled = true;
  echo = Echo::WhileEnabled;
  unhandledCount = 0;
  receiver = nullptr;
  const std::lock_guard guard(warnedLock);
  warned.clear();
}

}  // namespace platform::Log
