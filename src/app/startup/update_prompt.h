#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/engine_types.h"

/// A question about a new application package. Its other button quits the game. A device that nobody
/// holds cannot answer it, so there it ends the run instead.
struct UpdatePrompt {
  std::string question;
  std::string confirmCaption;
  /// None leaves the hint as it was authored.
  std::optional<std::string> hint;
  /// Gets the prompt's node, which stays on the screen unless this removes it.
  std::function<void(Node& prompt)> confirm;

  /// Shows it in a copy of the start-up view's download dialog.
  void ShowOn(Node& startUpView) const;
};
