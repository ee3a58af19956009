/*
 * Turns the arguments of two programs into filled option structs or an exit status. Each parser
 * declares its options with callbacks that write into a local struct, and Parse then runs them. A
 * reader rejects a value by throwing; AddOption's wrapper rethrows that as a CLI11 error, and
 * Parse turns it into a message and a status.
 */
#include "host/command_line.h"

#include <CLI/CLI.hpp>

#include "host/start_settings.h"
#include "platform/core/clock.h"
#include "platform/core/numbers.h"
#include "platform/text/strings.h"

namespace {

constexpr int32_t kLargestScreenSide = 16384;

template <class T>
T ReadNumber(std::string_view text, T lowest, T highest) {
  const std::optional<T> number = platform::ParseNumber<T>(text);
  // Both bounds are allowed. A text that does not parse and a number out of range end in the same
  // message.
  if (number && *number >= lowest && *number <= highest) return *number;
  throw std::invalid_argument("\"" + std::string(text) + "\" is not a whole number from " +
                              std::to_string(lowest) + " to " + std::to_string(highest));
}

void ReadScreen(const std::string& text, HostOptions& options) {
  const auto sides = platform::Split(text, 'x');
  // Counting the parts first makes both indexes valid and refuses a text such as 1x2x3.
  if (sides.size() != 2) throw std::invalid_argument("expected WIDTHxHEIGHT, such as 576x1024");
  options.screenWidth = ReadNumber(sides[0], 1, kLargestScreenSide);
  options.screenHeight = ReadNumber(sides[1], 1, kLargestScreenSide);
}

/// An option whose values go to `read`, in order, so that the last one counts. What it throws is a fault.
CLI::Option* AddOption(CLI::App& app, const std::string& name, const std::string& valueName,
                       const std::string& help, std::function<void(const std::string&)> read) {
  // Captures by value, because the callback runs in app.parse, after AddOption has returned.
  const auto readAll = [name, read](const CLI::results_t& values) {
    try {
      for (const std::string& value : values) read(value);
    } catch (const std::exception& error) {
      // Parse catches only CLI::ParseError, from which this type derives; another exception would
      // pass through it.
      throw CLI::ValidationError(name, error.what());
    }
    return true;
  };
  // take_all hands over repeated values together, which lets --set collect several while other
  // options keep the last.
  return app.add_option(name, readAll, help)->type_name(valueName)->take_all();
}

template <class Options>
std::variant<Options, ExitStatus> Parse(CLI::App& app, int argc, const char* const* argv,
                                        const Options& options) {
  try {
    app.parse(argc, argv);
    // The copy is taken after parsing, since the callbacks fill the caller's struct through
    // references.
    return options;
  } catch (const CLI::ParseError& error) {
    // exit prints the message or the help text and returns 0 for a help request, which thus counts
    // as success.
    return app.exit(error) == 0 ? ExitStatus::Success : ExitStatus::BadOptions;
  }
}

// The callback holds a reference, so the path must outlive the parsing.
std::function<void(const std::string&)> IntoPath(std::filesystem::path& path) {
  return [&path](const std::string& text) {
    if (text.empty()) throw std::invalid_argument("the path is empty");
    path = text;
  };
}

}  // namespace

std::variant<HostOptions, ExitStatus> ParseHostOptions(int argc, const char* const* argv) {
  // The time is set first and stays unless --seed replaces it.
  HostOptions options{.seed = static_cast<uint64_t>(platform::Clock::UnixMilliseconds())};
  CLI::App app("Runs a packed game on an emulated phone.", "velquorin");
  AddOption(app, "--package", "OUT", "What velquorin-pack made", IntoPath(options.package))->required();
  AddOption(app, "--data", "DIR", "The persistent data path", IntoPath(options.data))->required();
  app.add_flag_callback(
      "--headless", [&options] { options.headless = options.unattended = true; },
      "No window, no sound, nobody to ask; frames of 1/60 s as fast as they run");
  AddOption(app, "--seed", "N", "Seeds the random source; the time by default",
            [&](const std::string& text) { options.seed = ReadNumber<uint64_t>(text, 0, UINT64_MAX); });
  AddOption(app, "--frames", "N", "Quit after N frames",
            [&](const std::string& text) { options.frames = ReadNumber<int64_t>(text, 0, INT64_MAX); });
  app.add_flag("--offline", options.offline, "The device reports no network");
  AddOption(app, "--screen", "WxH", "576x1024 by default",
            [&](const std::string& text) { ReadScreen(text, options); });
  AddOption(app, "--set", "NAME=VALUE", "The start value of an AppConst setting",
            [&](const std::string& text) {
              // Checked before it is stored, so a setting that throws is reported as a fault of
              // --set.
              CheckStartSetting(text);
              options.settings.push_back(text);
            });
  app.add_flag("--verbose", options.verbose, "Show the log although start-up switches it off");
  return Parse(app, argc, argv, options);
}

std::variant<PackOptions, ExitStatus> ParsePackOptions(int argc, const char* const* argv) {
  PackOptions options{.version = {1, 0, 0}};
  CLI::App app("Makes a package of a content folder.", "velquorin-pack");
  // The Throw policy replaces take_all from AddOption, so a second value is an error instead of
  // winning over the first.
  AddOption(app, "CONTENT", "FOLDER", "The game's files", IntoPath(options.content))
      ->required()
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  AddOption(app, "OUT", "FOLDER", "Where the package goes", IntoPath(options.out))
      ->required()
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  AddOption(app, "--version", "A.B.C", "The package's version; 1.0.0 by default",
            [&](const std::string& text) { options.version = Version::Parse(text); });
  return Parse(app, argc, argv, options);
}
