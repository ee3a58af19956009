#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class ExitStatus { Success = 0, CannotGoOn = 1, BadOptions = 2, UnhandledError = 3 };

struct HostOptions {
  /// What velquorin-pack made.
  std::filesystem::path package;
  /// The persistent data path.
  std::filesystem::path data;
  /// No window and no sound; frames of 1/60 s as fast as they run.
  bool headless = false;
  /// Nobody plays: start-up confirms what it would ask the player, or ends the run where a prompt would
  /// stop it, and says so on standard error. --headless sets it; a test that plays the player leaves it off.
  bool unattended = false;
  uint64_t seed = 0;
  /// Quit after this many.
  std::optional<int64_t> frames;
  /// The device reports no network.
  bool offline = false;
  int32_t screenWidth = 576;
  int32_t screenHeight = 1024;
  /// Start values of AppConst settings, each as NAME=VALUE.
  std::vector<std::string> settings;
  /// Show the log although the game switches it off.
  bool verbose = false;
};
