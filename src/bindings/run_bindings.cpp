/*
 * Gives Lua the clock readings, the quit call and a read-only view of a request's progress, all
 * registered in one call on the given state.
 */
#include "bindings/bindings.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/request.h"
#include "platform/lua/binder.h"

using namespace platform;

void BindRun(lua::State& lua) {
  // Only scale is registered with a setter function; delta, time, frame and the other readings
  // have just a getter.
  lua.Namespace("Clock")
      .StaticProperty("delta", &Clock::Delta)
      .StaticProperty("unscaledDelta", &Clock::UnscaledDelta)
      .StaticProperty("time", &Clock::Time)
      .StaticProperty("realTime", &Clock::RealTime)
      .StaticProperty("frame", &Clock::Frame)
      .StaticProperty("scale", &Clock::Scale, &Clock::SetScale)
      .Variable("fixedStep", &Clock::kFixedStep);

  lua.Namespace("Application").Function("Quit", &Application::Quit);

  lua.Class<Request>("Request").Property("isDone", &Request::IsDone).Property("progress", &Request::Progress);
}
