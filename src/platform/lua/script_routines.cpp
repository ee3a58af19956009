#include "platform/lua/script_routines.h"

#include "platform/lua/state.h"
#include "platform/scene/component.h"

namespace platform::lua {
namespace {

constexpr std::string_view kRoutines = R"lua(
return function(start, stop)
  local ours = setmetatable({}, {__mode = "k"})

  local function pause(name, seconds)
    if not ours[coroutine.running() or false] then error("Routine." .. name .. ": not inside a routine", 3) end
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

  function Routine.Until(condition)
    while not condition() do pause("Until") end
  end
  function Routine.Await(request)
    while not request.isDone do pause("Await") end
  end
end
)lua";

/// What the script waits for next; none when it has ended.
std::optional<Wait> Resume(const Function& resume) {
  const Table wait = resume.Call().AsTable();
  if (!wait) return std::nullopt;
  const std::string kind = wait.Get("kind").ToString();
  if (kind == "Wait") return Seconds{wait.Get("seconds", 0.f)};
  if (kind == "WaitRealTime") return RealSeconds{wait.Get("seconds", 0.f)};
  if (kind == "NextFixedStep") return NextFixedStep{};
  if (kind == "EndOfFrame") return EndOfFrame{};
  return NextFrame{};
}

Routine Run(Function resume) {
  for (std::optional<Wait> wait = Resume(resume); wait; wait = Resume(resume)) co_await *wait;
}

}  // namespace

void OpenRoutines(State& state, Component& owner) {
  const Handle<Component> handle = owner;
  const std::function<TaskId(Function)> start = [handle](Function resume) {
    return handle->StartRoutine(Run(std::move(resume)));
  };
  const std::function<void(TaskId)> stop = [handle](TaskId task) { handle->StopTask(task); };
  state.DoString(kRoutines, "[routines]").AsFunction().Call(start, stop);
}

}  // namespace platform::lua
