#pragma once

#include <variant>

#include "host/options.h"
#include "resources/versions/version.h"

struct PackOptions {
  std::filesystem::path content;
  std::filesystem::path out;
  Version version;
};

/// The command lines of the two programs. A status instead of options means that the help or the fault has
/// been printed and the program should end.
std::variant<HostOptions, ExitStatus> ParseHostOptions(int argc, const char* const* argv);
std::variant<PackOptions, ExitStatus> ParsePackOptions(int argc, const char* const* argv);
