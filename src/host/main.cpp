#include <fmt/core.h>

#include <csignal>

#include "host/command_line.h"
#include "host/host.h"

namespace {

/// The first signal quits between two frames; a second ends a game that is stuck in one.
void QuitOnce(int signal) {
  Host::Interrupt();
  std::signal(signal, SIG_DFL);
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = ParseHostOptions(argc, argv);
  if (const auto* status = std::get_if<ExitStatus>(&parsed)) return static_cast<int>(*status);

  try {
    Host host(std::get<HostOptions>(parsed));
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, QuitOnce);
    return static_cast<int>(host.Run());
  } catch (const std::exception& error) {
    fmt::print(stderr, "velquorin: {}\n", error.what());
    return static_cast<int>(ExitStatus::CannotGoOn);
  }
}
