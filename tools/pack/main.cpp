/*
 * Runs the packer from the command line and turns its outcome into an exit status, with a summary
 * on success and the error on stderr otherwise.
 */
#include <fmt/core.h>

#include "bindings/all_components.h"
#include "host/command_line.h"
#include "pack/packer.h"
#include "platform/scene/engine.h"

int main(int argc, char** argv) {
  const auto parsed = ParsePackOptions(argc, argv);
  if (const auto* status = std::get_if<ExitStatus>(&parsed)) return static_cast<int>(*status);
  const auto& options = std::get<PackOptions>(parsed);

  try {
    // Components are registered and the engine is made before Pack, which loads assets and builds
    // scenes; the engine lives until Pack has returned.
    RegisterAllComponents();
    const platform::Engine engine;
    const pack::Summary summary = pack::Pack(options.content, options.out, options.version);
    fmt::print("Packed version {} into {}: {} files, {} bytes\n", options.version.ToString(),
               options.out.string(), summary.files, summary.bytes);
    return static_cast<int>(ExitStatus::Success);
  } catch (const std::exception& error) {
    fmt::print(stderr, "velquorin-pack: {}\n", error.what());
    return static_cast<int>(ExitStatus::CannotGoOn);
  }
}
