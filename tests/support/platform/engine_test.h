#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/fields.h"

/// A fresh folder that goes away with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

/// A running engine with its log captured. An unhandled error that the test has not taken fails it.
/// The device is an Android phone whose package and data lie in `folder`, under "package" and "data".
class EngineTest : public testing::Test {
 public:
  static constexpr float kFrame = 1.f / 60;

  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  /// Runs frames until the condition holds; false when it does not within that much game time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 60);
  /// The same for work on other threads: it gives up only after a minute of wall-clock time.
  [[nodiscard]] bool AwaitThreads(const std::function<bool()>& condition);

  /// Builds a tree from JSON in the active scene. Asset paths are looked up in `assets`.
  platform::Node& Build(std::string_view json);
  /// The same as a template, which later JSON can refer to by `path`.
  platform::Node& BuildTemplate(const std::string& path, std::string_view json);

  /// How many log messages contain the text.
  int Logged(std::string_view text) const;
  /// The unhandled errors so far, which then no longer fail the test.
  std::vector<std::string> TakeUnhandled();

  TempFolder folder;
  std::vector<platform::LogMessage> log;
  platform::Engine engine{1};
  std::map<std::string, std::shared_ptr<platform::Asset>> assets;

 private:
  int takenErrors_ = 0;
};
