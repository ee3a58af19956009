#include "platform/lua/runtime.h"

namespace platform::lua {

// Member look-up is written in Lua because the JIT compiler turns it into a few loads, where a C
// function would double the cost of every method call.
const std::string_view kSupportScript = R"lua(
local collectBox, boxToString = ...
local error, rawget, rawset, setmetatable, tostring, type = error, rawget, rawset, setmetatable, tostring, type
local support = {}

function support.get(t, key) return t[key] end
function support.set(t, key, value) t[key] = value end
support.collect = collectgarbage

-- Classes ---------------------------------------------------------------------------------------------

local inherited = {"methods", "getters", "setters", "staticGetters", "staticSetters"}
support.classNames = {}

function support.newClass(name)
  local class, methods, getters, setters, staticGetters, staticSetters = {}, {}, {}, {}, {}, {}
  local record = {name = name, class = class, methods = methods, getters = getters, setters = setters,
                  staticGetters = staticGetters, staticSetters = staticSetters}

  local function refuse(key, exists)
    error(record.name .. "." .. tostring(key) .. (exists and " cannot be set" or " does not exist"), 3)
  end

  record.metatable = {
    __metatable = false,
    __gc = collectBox,
    __tostring = boxToString,
    __index = function(object, key)
      local method = methods[key]
      if method then return method end
      local get = getters[key]
      if get then return get(object) end
      refuse(key, false)
    end,
    __newindex = function(object, key, value)
      local set = setters[key]
      if set then return set(object, value) end
      refuse(key, getters[key] or methods[key])
    end,
  }

  setmetatable(class, {
    __index = function(_, key)
      local get = staticGetters[key]
      if get then return get() end
      if methods[key] then return methods[key] end
      if record.base and key ~= "New" then return record.base.class[key] end
    end,
    __newindex = function(_, key, value)
      local set = staticSetters[key]
      if set then return set(value) end
      if record.isOpen and not staticGetters[key] then return rawset(class, key, value) end
      refuse(key, staticGetters[key])
    end,
    __call = function(_, ...)
      local new = rawget(class, "New")
      if new then return new(...) end
      error(record.name .. " cannot be constructed", 2)
    end,
  })
  return record
end

function support.setBase(record, base)
  record.base = base
  for _, part in ipairs(inherited) do setmetatable(record[part], {__index = base[part]}) end
end

function support.open(record) record.isOpen = true end

function support.makeValueType(record)
  local metatable = record.metatable
  metatable.__metatable, metatable.__gc, metatable.__tostring, metatable.__newindex = nil
  metatable.__index = record.class
end

function support.define(record, part, name, value)
  rawset(name:find("^__") and record.metatable or record[part], name, value)
end

function support.defineEvent(record, name, add, remove, replace)
  local event = {
    Add = function(self, listener) return add(self[1], listener) end,
    Remove = function(self, id) return remove(self[1], id) end,
    Clear = function(self) return replace(self[1], nil) end,
  }
  event.__index = event
  record.getters[name] = function(object) return setmetatable({object}, event) end
end

-- Puts a table at a dotted path. What was bound below that path before moves into it.
function support.place(path, value)
  local parent = _G
  for part in path:gmatch("([^.]+)%.") do
    if not rawget(parent, part) then rawset(parent, part, {}) end
    parent = rawget(parent, part)
  end
  local name = path:match("[^.]+$")
  local earlier = rawget(parent, name)
  if type(earlier) == "table" then
    for key, member in pairs(earlier) do rawset(value, key, member) end
  end
  rawset(parent, name, value)
end

function support.placeClass(path, record)
  record.name = path
  support.classNames[record.class] = path
  support.place(path, record.class)
end

-- Files -----------------------------------------------------------------------------------------------

-- `load` answers a file's chunk, or nothing when there is no such file.
function support.useLoader(load)
  package.loaders = {package.loaders[1], function(name)
    return load(name) or "\n\tno script file '" .. name .. "'"
  end}
  function loadfile(name)
    local ok, chunk = pcall(load, name)
    if ok and chunk then return chunk end
    return nil, chunk or "cannot open " .. name
  end
  function dofile(name)
    return (load(name) or error("cannot open " .. name, 2))()
  end
end

-- A reader of the output, such as a pipe, sees each line when it is printed.
local write, output = print, io.stdout
function print(...)
  write(...)
  output:flush()
end

-- Per-frame events ------------------------------------------------------------------------------------

local function newEvent(name, report)
  -- Changes replace the list, so a listener may make them while the event is being raised.
  local listeners = {}
  local event = {}

  local function keepOnly(wanted)
    local kept = {}
    for _, listener in ipairs(listeners) do
      if wanted(listener) then kept[#kept + 1] = listener else listener.removed = true end
    end
    listeners = kept
  end

  function event:Add(call, object)
    if type(call) ~= "function" then error(name .. ".Add: expected a function, found " .. type(call), 2) end
    keepOnly(function() return true end)
    listeners[#listeners + 1] = {call = call, object = object}
  end
  function event:Remove(call, object)
    keepOnly(function(listener) return listener.call ~= call or listener.object ~= object end)
  end
  function event:Clear()
    keepOnly(function() return false end)
  end

  return setmetatable(event, {__call = function(_, ...)
    for _, listener in ipairs(listeners) do
      if not listener.removed then
        local ok, message
        if listener.object == nil then
          ok, message = xpcall(listener.call, debug.traceback, ...)
        else
          ok, message = xpcall(listener.call, debug.traceback, listener.object, ...)
        end
        if not ok then report(tostring(message), name) end
      end
    end
  end})
end

function support.defineFrameEvents(report)
  for _, name in ipairs{"UpdateBeat", "LateUpdateBeat", "FixedUpdateBeat"} do
    rawset(_G, name, newEvent(name, report))
  end
end

return support
)lua";

}  // namespace platform::lua
