#pragma once

#include "bridge/script/lua_types.h"

/// The logger as the scripts use it.
namespace ScriptLogging {

/// The text form of `message`; with further values it is a format whose {0}, {1} ... they fill.
std::string Line(const LuaValue& message, const lua::Rest& values);

/// A script's exception is its error message, with or without a trace. It comes alone or behind a text.
void LogException(std::string text, const std::optional<std::string>& exception);

/// The function that stands in Debugger::logger; empty when there is none or a native one.
LuaFunction Logger();
/// The function gets each line, its stack text and its kind. An empty one removes the logger.
void SetLogger(LuaFunction logger);

}  // namespace ScriptLogging
