/*
 * Puts a script function into the native logger slot and prepares the texts that scripts log.
 * SetLogger wraps the function in an ILogger held by Debugger::logger, and Logger gets it back by
 * testing the dynamic type of what stands there.
 */
#include "bridge/script/script_logging.h"

#include <fmt/args.h>

#include "foundation/debugger.h"

namespace ScriptLogging {
namespace {

struct ScriptLogger : ILogger {
  explicit ScriptLogger(LuaFunction function) : function(std::move(function)) {}

  void Log(const std::string& msg, const std::string& stack, platform::LogKind type) override {
    // Native code logs anywhere, also where it cannot take an exception.
    platform::RunGuarded(platform::Activity{"Debugger.logger"},
                         [&] { function.CallLittleGC(msg, stack, type); });
  }

  LuaFunction function;
};

}  // namespace

std::string Line(const LuaValue& message, const lua::Rest& values) {
  // Without values the message is not read as a format, so braces in it come out unchanged.
  if (values.values.empty()) return message.ToString();
  fmt::dynamic_format_arg_store<fmt::format_context> texts;
  // The arguments are strings, so a numeric format such as {0:d} makes vformat throw.
  for (const LuaValue& value : values.values) texts.push_back(value.ToString());
  return fmt::vformat(message.ToString(), texts);
}

void LogException(std::string text, const std::optional<std::string>& exception) {
  text += exception.value_or("");
  // "boom\nstack traceback:..." is split into "boom" and a stack text that starts at "stack
  // traceback:".
  const size_t trace = text.find("\nstack traceback:");
  Debugger::LogException(text.substr(0, trace), trace == text.npos ? "" : text.substr(trace + 1));
}

LuaFunction Logger() {
  const auto* logger = dynamic_cast<const ScriptLogger*>(Debugger::logger.get());
  return logger ? logger->function : LuaFunction();
}

void SetLogger(LuaFunction logger) {
  Debugger::logger = logger ? std::make_shared<ScriptLogger>(std::move(logger)) : nullptr;
}

}  // namespace ScriptLogging
