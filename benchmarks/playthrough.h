#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/lua/value.h"
#include "support/platform/engine_test.h"
#include "support/resources/packed_content.h"

/// Packs the sample, with these files added or replaced, into `package`.
void PackSample(const std::filesystem::path& package, const ContentFiles& changes,
                const std::string& version = "1.0.0");

/// The first start of a package on the headless host. It is offline unless settings are given.
class Playthrough {
 public:
  explicit Playthrough(const std::filesystem::path& package, std::vector<std::string> settings = {});

  void RunFrame() { host_.RunFrame(); }
  void RunFrames(int count);
  /// Throws when the game ends first, or after a minute.
  void RunUntil(const std::function<bool()>& condition);

  /// Runs start-up until the sample's home page is in its idle fight, and loads battles.lua.
  void ReachHomePage();
  /// Calls a function of battles.lua.
  platform::lua::Value Call(const std::string& function, platform::lua::Arguments arguments = {});
  /// Runs until the battle that was last asked for is in its fight.
  void AwaitFight();

  /// Throws when the run had an error, since its figures would then be worthless.
  void Finish();

 private:
  TempFolder data_;
  Host host_;
};
