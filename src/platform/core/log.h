#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/enum_names.h"

namespace platform {

NAMED_ENUM(LogKind, Error, Assert, Warning, Log, Exception);

struct LogMessage {
  LogKind kind;
  std::string text;
  std::string trace;  ///< Where it happened, when that is known.
};

/// The engine log, written to standard error. Any thread may write.
namespace Log {

void Write(LogMessage message);
void Info(std::string text);
void Warning(std::string text);
void Error(std::string text);
/// Warns the first time a run meets this text; for a missing asset, font or device.
void WarningOnce(std::string text);
/// An error that nobody handled. It is counted, and shown even while the log is off.
void Unhandled(std::string text, std::string where);
int UnhandledCount();
/// A fault that the game goes on without, such as a damaged bundle or a request that cannot be made. It
/// is shown even while the log is off, as an unhandled error is, but not counted as one.
void Fault(std::string text);
/// News for whoever runs the game that is no fault, such as an answer given for a player who is not
/// there. It is shown even while the log is off.
void Notice(std::string text);

/// The game's switch. While it is off, messages reach neither standard error nor the receiver.
void SetEnabled(bool enabled);
bool IsEnabled();

enum class Echo { WhileEnabled, Always, Never };
/// The host's say over standard error.
void SetEcho(Echo echo);

/// The one receiver. It is called on the main thread: at once for that thread's messages, and at the
/// start of the next frame for the others.
void SetReceiver(std::function<void(const LogMessage&)> receiver);

/// For the engine's tear-down.
void Reset();

}  // namespace Log

/// Runs one step of the frame on behalf of `who` (anything with a Name()). An exception ends the
/// step and is reported as unhandled.
template <class Who, class Step>
void RunGuarded(const Who& who, Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Unhandled(error.what(), who.Name());
  }
}

/// The `who` of work that belongs to no object.
struct Activity {
  const char* name;
  std::string Name() const { return name; }
};

}  // namespace platform
