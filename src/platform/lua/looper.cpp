/*
 * Looks up three script events once at the start and calls them on the fixed, frame and late
 * steps. Attach has to come before OnStarted, which does nothing without the finder function that
 * Attach compiles.
 */
#include "platform/lua/looper.h"

#include <fmt/core.h>

#include "platform/core/clock.h"
#include "platform/lua/state.h"

namespace platform::lua {
namespace {

// Scripts may put an event of their own under one of the names: it is raised by calling it.
constexpr std::string_view kFindEvent = R"lua(
return function(name)
  local event = rawget(_G, name)
  if type(event) ~= "table" then return nil end
  local metatable = debug.getmetatable(event)
  if not (metatable and metatable.__call) then return function() end end
  return function(...) event(...) end
end
)lua";

}  // namespace

void Looper::Attach(State& state) { findEvent_ = state.DoString(kFindEvent, "[looper]").AsFunction(); }

void Looper::OnStarted() {
  if (!findEvent_) return;
  // All three lookups finish before any member is assigned, so a missing event leaves the members
  // untouched.
  std::tie(update_, lateUpdate_, fixedUpdate_) =
      std::tuple{FindEvent("UpdateBeat"), FindEvent("LateUpdateBeat"), FindEvent("FixedUpdateBeat")};
}

void Looper::OnFixedStep() { fixedUpdate_.CallLittleGC(Clock::Delta()); }
void Looper::OnFrameStep() { update_.CallLittleGC(Clock::Delta(), Clock::UnscaledDelta()); }
void Looper::OnLateStep() { lateUpdate_.CallLittleGC(); }

Function Looper::FindEvent(const char* name) {
  // A table without `__call` still gives a function, one that does nothing; only a global that is
  // no table fails.
  if (Function event = findEvent_.Call(name).AsFunction()) return event;
  Destroy();
  throw Error(fmt::format("Lua table {0} not exists", name));
}

}  // namespace platform::lua
