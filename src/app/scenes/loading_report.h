#pragma once

#include <cstdint>
#include <memory>

#include "bridge/script/lua_types.h"
#include "foundation/engine_types.h"

/// What a script's loading screen is told during a scene change: (percent, percent / 100) as it goes,
/// ("ok", 0) when the common resources are in, and ("close", 0) at the end. A script error is reported and
/// does not stop the change.
class LoadingReport : public std::enable_shared_from_this<LoadingReport> {
 public:
  explicit LoadingReport(LuaFunction func) : func_(std::move(func)) {}

  int32_t Displayed() const { return displayed_; }
  void Show(int32_t percent);
  void Tell(const char* word) const;

  /// Counts one per cent for each of the barrier's events, until it is passed.
  Routine LoadCommonResources(bool logCount);
  /// Five per cent a frame, up to 100.
  Routine CountToEnd();
  /// Waits for the end of the frame twice, and says "close".
  Routine Close();

 private:
  LuaFunction func_;
  int32_t displayed_ = 0;
  int32_t events_ = 0;
  bool resourcesAreReady_ = false;
};

/// Calls a script's function without arguments, and reports its error rather than passing it on.
void CallDuringSceneChange(const LuaFunction& func);
