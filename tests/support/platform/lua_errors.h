#pragma once

#include <string>

#include "platform/lua/state.h"

/// The message, without its trace, of the script error that `action` throws; "no error" when it throws none.
template <class Action>
std::string ScriptErrorOf(const Action& action) {
  try {
    action();
  } catch (const platform::lua::Error& error) {
    const std::string message = error.what();
    return message.substr(0, message.find("\nstack traceback:"));
  }
  return "no error";
}

inline std::string ScriptErrorOf(platform::lua::State& state, std::string_view source) {
  return ScriptErrorOf([&] { state.DoString(source); });
}
