#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/core/handle.h"

namespace platform {

/// A call by method name, for senders that know their receivers only from data: animation events,
/// plug-ins, scripts.
struct Message {
  using Argument = std::variant<std::monostate, bool, double, std::string, Handle<Object>>;

  std::string_view name;
  Argument argument;
};

/// What the engine tells every active node. Focus and pause carry a bool.
inline constexpr std::string_view kApplicationQuit = "OnApplicationQuit";
inline constexpr std::string_view kApplicationFocus = "OnApplicationFocus";
inline constexpr std::string_view kApplicationPause = "OnApplicationPause";

}  // namespace platform
