#pragma once

#include <gmock/gmock.h>

#include "support/host/game_test.h"

/// A game team's own scripts and tables, in place of the sample's, that fight in its `arena` with its
/// `footman`. The scripts (kScripts in own_game.cpp) write down what the battle tells them.
class OwnGame : public GameTest {
 protected:
  using Lines = std::vector<std::string>;

  void SetUp() override;

  /// Launches the game, anew if it runs.
  void Boot();
  void Run(const std::string& statements);
  /// Until the Lua expression holds; false after that many seconds of frames.
  [[nodiscard]] bool RunUntilTrue(const std::string& expression, int seconds = 120);
  /// The entries of a Lua list.
  Lines List(const std::string& expression);
};
