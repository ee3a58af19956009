#pragma once

#include <string>

#include "platform/device/java.h"

/// Registers a class and answers it, for its class-wide methods to be defined.
platform::JavaObject& AddJavaClass(std::string name);

/// Writes "Plug-in <call>(<arguments>)" to the log.
void LogPluginCall(const std::string& call, const platform::JavaArguments& arguments = {});

/// For a method whose real effect lies outside the game, on the phone's screen or at a server.
void DefineLogged(platform::JavaObject& object, const std::string& method, size_t argumentCount);
