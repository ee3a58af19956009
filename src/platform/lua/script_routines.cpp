/*
 * Runs Lua coroutines as routines of a component. `Routine.Start` wraps a coroutine in a closure
 * and hands it to C++, where `Run` calls that closure once per step. A step answers a table that
 * names the next wait, which becomes a native wait for `co_await`, or nothing when the body has
 * ended. `OpenRoutines` joins the two halves by passing the start and stop functions to the
 * embedded script.
 */
#include "platform/lua/script_routines.h"

#include "platform/lua/state.h"
#include "platform/scene/component.h"

namespace platform::lua {
namespace {

// `ours` holds the coroutines made by `Routine.Start`. One that a script makes for itself is
// refused even within a routine, since its yield would reach that script's own resume instead of
// `Run`. The weak keys let finished coroutines be collected.
constexpr std::string_view kRoutines = R"lua(
return function(start, stop)
  local ours = setmetatable({}, {__mode = "k"})

  -- `level` 2 blames the caller of the function that checks.
  local function checkInside(name, level)
    if ours[coroutine.running() or false] then return end
    error("Routine." .. name .. ": not inside a routine", level + 1)
  end

  local function pause(name, seconds)
    checkInside(name, 3)
    coroutine.yield({kind = name, seconds = seconds})
  end

  Routine = {}

  function Routine.Start(body, ...)
    if type(body) ~= "function" then error("Routine.Start: expected a function, found " .. type(body), 2) end
    local arguments = {count = select("#", ...), ...}
    local thread = coroutine.create(function() body(unpack(arguments, 1, arguments.count)) end)
    ours[thread] = true
    return start(function()
      local ok, wait = coroutine.resume(thread)
      if not ok then error(debug.traceback(thread, tostring(wait)), 0) end
      if coroutine.status(thread) ~= "dead" then return type(wait) == "table" and wait or {} end
    end)
  end

  function Routine.Stop(id)
    if type(id) ~= "number" then error("Routine.Stop: expected a number, found " .. type(id), 2) end
    if not (id >= 0 and id <= 2 ^ 53 and id % 1 == 0) then
      error("Routine.Stop: " .. id .. " is no routine's id", 2)
    end
    stop(id)
  end

  for _, name in ipairs{"NextFrame", "NextFixedStep", "EndOfFrame"} do
    Routine[name] = function() pause(name) end
  end
  for _, name in ipairs{"Wait", "WaitRealTime"} do
    Routine[name] = function(seconds)
      if type(seconds) ~= "number" then error("Routine." .. name .. ": expected a number", 2) end
      pause(name, seconds)
    end
  end

  -- Both refuse a call outside a routine before they test anything.
  function Routine.Until(condition)
    local kind = type(condition)
    if kind ~= "function" then error("Routine.Until: expected a function, found " .. kind, 2) end
    checkInside("Until", 2)
    while not condition() do pause("Until") end
  end

  local function isDone(request)
    local ok, done = pcall(function() return request.isDone end)
    if not ok then error("Routine.Await: " .. tostring(done), 3) end
    return done
  end
  function Routine.Await(request)
    local kind = type(request)
    if kind ~= "table" and kind ~= "userdata" then
      error("Routine.Await: expected a request, found " .. kind, 2)
    end
    checkInside("Await", 2)
    while not isDone(request) do pause("Await") end
  end
end
)lua";

/// What the script waits for next; none when it has ended.
std::optional<Wait> Resume(const Function& resume) {
  // When the body fails, the closure raises the error again with the coroutine's traceback, so it
  // leaves through this call.
  const Table wait = resume.Call().AsTable();
  if (!wait) return std::nullopt;
  const std::string kind = wait.Get("kind").ToString();
  if (kind == "Wait") return Seconds{wait.Get("seconds", 0.f)};
  if (kind == "WaitRealTime") return RealSeconds{wait.Get("seconds", 0.f)};
  if (kind == "NextFixedStep") return NextFixedStep{};
  if (kind == "EndOfFrame") return EndOfFrame{};
  // `Until` and `Await` land here as well as `NextFrame`, so their loops test again a frame later.
  // So does a bare `coroutine.yield()`, which answers an empty table.
  return NextFrame{};
}

// Takes the function by value so that the coroutine frame owns it; a reference would dangle once
// the starting lambda returned.
Routine Run(Function resume) {
  for (std::optional<Wait> wait = Resume(resume); wait; wait = Resume(resume)) co_await *wait;
}

}  // namespace

void OpenRoutines(State& state, Component& owner) {
  // Lua keeps both lambdas after this call returns, so they hold a handle and not the reference.
  const Handle<Component> handle = owner;
  const std::function<TaskId(Function)> start = [handle](Function resume) {
    return handle->StartRoutine(Run(std::move(resume)));
  };
  const std::function<void(TaskId)> stop = [handle](TaskId task) { handle->StopTask(task); };
  state.DoString(kRoutines, "[routines]").AsFunction().Call(start, stop);
}

}  // namespace platform::lua
