#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/host.h"
#include "support/platform/engine_test.h"
#include "support/resources/packed_content.h"

/// Whole games on the real host: the sample's content with the test's own scripts. `folder` holds the
/// packages by name, and the data folder "data".
class GameTest : public testing::Test {
 protected:
  ~GameTest() override;

  /// Packs the sample's assets and tables with these further files. `script` becomes "Logic/GameManager".
  /// Files that hold "config/client_role.txt" replace the sample's configuration whole.
  void Pack(const std::string& name, const std::string& version, const std::string& script,
            ContentFiles files = {});

  /// Ends the game that runs, if any, and starts the package "package". Offline unless settings are given.
  void Launch(std::vector<std::string> settings = {});
  void RunFrames(int count);
  /// False when the game ends first, or after a minute of wall-clock time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
  [[nodiscard]] bool RunUntilScriptsRun();

  /// The first active node of that name, once there is one.
  platform::Handle<platform::Node> Await(const std::string& name);
  /// A real touch on that node.
  void Tap(const std::string& name);
  std::string TextOf(const std::string& label);
  /// The text form of a script expression.
  std::string Eval(const std::string& expression);
  /// How often `part` stands in `text`, as in what a run wrote to standard error.
  static int Count(std::string_view text, std::string_view part);

  uint64_t seed = 0;  ///< Of the next launch.
  TempFolder folder;
  std::optional<Host> host;
};
