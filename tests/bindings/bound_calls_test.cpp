/*
 * Calls the members that scripts can reach with fitting and unfitting values, and checks that a
 * call either works or raises a script error naming the member. The C++ side gathers bound
 * classes, assets and limits for a Lua driver, which builds a pool of live and destroyed objects
 * and answers a table of two functions. The test calls one of them per class and pass, with frames
 * in between, and the other at the end for the tallies. Pool and tallies live in the driver's
 * closure, so later passes work with what earlier ones left.
 */
#include <cstdlib>
#include <filesystem>

#include "bindings/all_components.h"
#include "bindings/bindings.h"
#include "platform/assets/bundle.h"
#include "platform/audio/audio_clip.h"
#include "platform/lua/binder.h"
#include "platform/lua/looper.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "support/bridge/script_test.h"

using testing::IsEmpty;

namespace {

/// Members whose proper work must not happen in a test; the rest of their classes is still called.
constexpr const char* kSkipped[] = {
    "Corvane.Util.restartGame",        // ends the run
    "Device.OpenUrl",                  // opens a browser
    "WebRequest.Get",                  // fetches whatever address it is given
    "WebRequest.Post",                 // the same
    "NetworkManager.SendConnect",      // opens a socket to the configured server
    "NetworkManager.SendHttpMessage",  // fetches whatever address it is given
    "ThreadManager.AddEvent",          // downloads whatever address the event names, on a thread
    "PageManager.ScreenShot",          // encodes the whole screen as a picture, a second or more
    "PageManager.ScreenShootOnClick",  // the same
};
/// Classes of which no object is made, since making one starts what kSkipped keeps from running.
constexpr const char* kNotMade[] = {
    "GameManager",  // starts the game: extraction, then downloads from the configured server
};

/// Calls every member that the scripts can reach, with every kind of value in every place: as self,
/// as arguments and as a property's new value, on live and destroyed objects. Objects come from the
/// classes' constructors, from AddComponent and from what the calls answer. A call may do its work
/// or raise a script error that names it; anything else fails the test or the sanitizers.
constexpr const char* kCaller = R"lua(
return function(classes, assets, host, skipped, notMade, prune, seed, randomLists)
math.randomseed(seed)
local faults, calls, failed = {}, 0, 0
-- The script host that runs these calls, its node and its scene stay out of their reach: destroying
-- any of them would end the calls. Held, so that their boxes stay the same ones.
local hostNode = host.node
local hostParts = {host, hostNode, hostNode.scene}
local function isHost(value)
  for _, part in ipairs(hostParts) do
    if rawequal(value, part) then return true end
  end
  return false
end
local pool, poolList, destroyed = {}, {}, {}

-- The nearest class: an object prints as "name (Class)", any other instance as its class, and a
-- destroyed one as "a destroyed Class".
local function classOf(value)
  local text = tostring(value)
  return text:match('%(([^()]*)%)$') or text:match('^a destroyed (.*)') or text
end

local function isDestroyed(value)
  return tostring(value):find('^a destroyed ') ~= nil
end

-- Up to two live objects of each class, and the list of all of them.
local function keep(value)
  if type(value) == 'table' then
    for _, item in ipairs(value) do if type(item) == 'userdata' then keep(item) end end
  end
  if type(value) ~= 'userdata' or isDestroyed(value) or isHost(value) then return end
  local name = classOf(value)
  local kept = {}
  for _, object in ipairs(pool[name] or {}) do
    if object == value then return end
    if not isDestroyed(object) then table.insert(kept, object) end
  end
  pool[name] = kept
  if #kept < 2 then
    table.insert(kept, value)
    table.insert(poolList, value)
  end
end

local function keepAll(ok, ...)
  for i = 1, select('#', ...) do keep((select(i, ...))) end
  return ok, ...
end

-- Runs f(...) and keeps what it answers; an error must name the member in its first line. Through an
-- object of a derived class, the member may be named with that class.
local alsoNamed
local function names(line, name)
  return line:find(name, 1, true) or alsoNamed and line:find(alsoNamed, 1, true)
end

local function try(name, f, ...)
  calls = calls + 1
  local ok, message = keepAll(pcall(f, ...))
  if not ok then
    failed = failed + 1
    local _, text = pcall(tostring, message)
    local line = type(text) == 'string' and text:match('[^\n]*') or 'a value that cannot be printed'
    if not names(line, name) then table.insert(faults, name .. ': ' .. line) end
  end
  return ok, message
end

local cyclic = {1}
cyclic[2], cyclic.self = cyclic, cyclic
local deep = {}
for _ = 1, 10000 do deep = {deep, x = deep} end
local hostile = setmetatable({}, {__index = error, __newindex = error, __len = error, __tostring = error,
                                  __call = error, __concat = error})
local values = {0, -1, 2.5, 1e300, -1 / 0, 0 / 0, 2 ^ 31 - 1, 2 ^ 40, '', 'x', '12', 'Node', 'a.b/../c\0',
                '\xe9\x9d', '\xff\xfe{0}{', ('long '):rep(20000), true, false, {}, {1, 2, 'a'}, cyclic, deep,
                hostile, {x = 1, y = 2, z = 3, w = 4}, {r = 1, g = 1, b = 1}, Vec3.one, function() end,
                function() error('thrown by a listener') end, function() return {} end, coroutine.yield,
                coroutine.create(function() end)}

-- The pass of the member calls; see caller.call.
local pass = 1
-- What a call that takes a function is given: see callAll.
local callback
-- The object whose member is being called in the last pass.
local victim
-- What native code hands a callback, but not the host.
local function spared(...)
  local given = {n = select('#', ...), ...}
  for i = 1, given.n do
    if isHost(given[i]) then given[i] = nil end
  end
  return unpack(given, 1, given.n)
end

-- In the last pass a listener or callback destroys the object that called it, and whatever it was given.
local function destroyer(...)
  pcall(Object.DestroyNow, victim)
  local given = {n = select('#', ...), spared(...)}
  for i = 1, given.n do pcall(Object.DestroyNow, given[i]) end
  collectgarbage()
end

local function randomValue()
  local pick = math.random(#values + 4)
  if pick <= #values then return values[pick] end
  if pick == #values + 1 then return nil end
  if pick == #values + 2 and #destroyed > 0 then return destroyed[math.random(#destroyed)].object end
  if #poolList > 0 then return poolList[math.random(#poolList)] end
end

local function randomObject(list)
  local live = {}
  for _, object in ipairs(list) do
    if not isDestroyed(object) then table.insert(live, object) end
  end
  if #live > 0 then return live[math.random(#live)] end
end

-- A value that a call's error message asks for: "argument 2: expected a number, found nil".
local function suitable(what)
  if what:find('^a table with the number') then
    return {x = 1, y = 1, z = 1, w = 1, r = 1, g = 1, b = 1, a = 1, width = 1, height = 1}
  end
  if what:find('^an? .*number') or what:find('enumeration') then return math.random(0, 2) end
  if what == 'a string' then return 'x' end
  if what == 'a boolean' then return math.random(2) == 1 end
  if what == 'a table' then return {} end
  if what == 'a function' then return callback end
  if what:find('component class') then return 'Widget' end
  return randomObject(pool[what] or {})
end

local function oneOfEachKind()
  return {-1, 2 ^ 31 - 1, 0 / 0, 'x', true, {}, hostile, callback, randomObject(poolList),
          destroyed[1] and destroyed[math.random(#destroyed)].object}
end

-- Every value in the first pass, which later ones need not repeat.
local function kinds()
  return pass == 1 and values or oneOfEachKind()
end

-- Arguments that the call takes, learnt from its errors, as far as they can be found.
local function fittingArguments(call)
  local arguments, count = {}, 0
  for _ = 1, 6 do
    local ok, message = call(unpack(arguments, 1, count))
    if ok then break end
    local position, inside, what = tostring(message):match('argument (%d+): (.-)expected (.-), found')
    local value = what and suitable(what)
    if value == nil then break end
    position = tonumber(position)
    arguments[position] = inside:find('^entry') and {value} or value
    count = math.max(count, position)
  end
  return arguments, count
end

local reentered = 0

-- No arguments, nil, the kinds of value and random lists; then arguments that fit, with each place in
-- turn given one value of each kind. After `self` when there is one.
local function callAll(name, f, hasSelf, self)
  local function call(...)
    if hasSelf then return try(name, f, self, ...) end
    return try(name, f, ...)
  end
  -- A callback that calls the member again, and so on as deep as the state lets it.
  local function reenter(...)
    reentered = reentered + 1
    if reentered > 400 then return end
    return call(spared(...))
  end
  reentered = 0
  callback = pass == 3 and destroyer or reenter
  call()
  call(nil)
  for _, value in ipairs(kinds()) do call(value) end
  for _ = 1, pass == 1 and randomLists or 0 do
    local list, count = {}, math.random(4)
    for i = 1, count do list[i] = randomValue() end
    call(unpack(list, 1, count))
  end
  local arguments, count = fittingArguments(call)
  local each = oneOfEachKind()
  for position = 1, count + 1 do
    for i = 1, #each + 1 do
      local changed = {unpack(arguments, 1, count)}
      changed[position] = each[i]
      call(unpack(changed, 1, math.max(count, position)))
    end
  end
end

-- Whether the object is of the class or of one derived from it: it has the class's own method. A class
-- without methods of its own finds none.
local function isA(object, class)
  for _, member in ipairs(class.members) do
    local ok, method = pcall(function() return rawget(class.class, member) == nil and class.class[member] end)
    if ok and type(method) == 'function' then
      local found, own = pcall(function() return object[member] end)
      return found and rawequal(own, method)
    end
  end
  return false
end

-- Objects of the class, or else of classes derived from it, and its destroyed one.
local function instancesOf(class)
  local found = {}
  for _, object in ipairs(pool[class.name] or {}) do table.insert(found, object) end
  for _, object in ipairs(#found == 0 and poolList or {}) do
    if #found == 2 then break end
    if not isDestroyed(object) and isA(object, class) then table.insert(found, object) end
  end
  for _, entry in ipairs(destroyed) do
    if entry.class == class.name then table.insert(found, entry.object) end
  end
  return found
end

-- Each value, nil, then the old value back unless `keepLast`: then frames run with the last value that
-- the property took.
local function assignAll(name, set, get, keepLast)
  local ok, old = pcall(get)
  try(name, set, nil)
  for _, value in ipairs(kinds()) do try(name, set, value) end
  if ok and not keepLast then pcall(set, old) end
end

local function callEvent(name, event)
  for _, value in ipairs(kinds()) do
    try(name, event.Add, event, value)
    try(name, event.Remove, event, value)
    local stray = setmetatable({value}, getmetatable(event))
    try(name, stray.Add, stray, function() end)
    try(name, stray.Clear, stray)
  end
  try(name, event.Clear, event)
end

-- A value type's operator, such as "__add", lies in the metatable of its values.
local function operator(T, member)
  local ok, value = pcall(T, 1, 1, 1, 1)
  local metatable = ok and type(value) == 'table' and getmetatable(value)
  return metatable and rawget(metatable, member)
end

local function callStatic(name, instances, T, member)
  local raw = rawget(T, member) or member:find('^__') and operator(T, member)
  if type(raw) == 'function' then return callAll(name, raw, false) end
  local ok, found = try(name, function() return T[member] end)
  if ok and type(found) == 'function' then
    for _, self in ipairs(instances) do
      -- A destroyed object fails before its arguments are read.
      if isDestroyed(self) then try(name, found, self, 'x') else callAll(name, found, true, self) end
    end
    for _, self in ipairs(kinds()) do try(name, found, self) end
    try(name, found, nil)
    try(name, found, randomValue())
  end
  if raw == nil then
    assignAll(name, function(value) T[member] = value end, function() return T[member] end)
    -- An open class takes a member of the script's own; that must not hide the bound one.
    if rawget(T, member) ~= nil then rawset(T, member, nil) end
  end
end

local function callMember(class, member, instances)
  local name = class.name .. '.' .. member
  if skipped[name] then return end
  callStatic(name, instances, class.class, member)
  for _, object in ipairs(instances) do
    alsoNamed = classOf(object) .. '.' .. member
    local ok, found = try(name, function() return object[member] end)
    if ok and type(found) == 'table' and getmetatable(found) and found.Add then callEvent(name, found) end
    local set = function(value) object[member] = value end
    assignAll(name, set, function() return object[member] end, pass == 2)
    alsoNamed = nil
  end
end

-- Objects of exactly that class, from its constructor and from AddComponent.
local function make(class)
  local made = {}
  local function take(ok, object)
    if ok and type(object) == 'userdata' and classOf(object) == class.name then
      table.insert(made, object)
      return true
    end
  end
  if notMade[class.name] then return made end
  if type(rawget(class.class, 'New')) == 'function' then take(pcall(class.class.New)) end
  local node = Node.New('made ' .. class.name)
  node:KeepAcrossScenes()
  if not take(pcall(node.AddComponent, node, class.name)) then node:DestroyNow() end
  return made
end

-- The runtime's own modules, which are tables of functions and not bound classes.
for _, name in ipairs{'pb', 'Routine', 'UpdateBeat', 'LateUpdateBeat', 'FixedUpdateBeat'} do
  local module = _G[name] or require(name)
  local members = {}
  for member, value in pairs(module) do
    if type(value) == 'function' then table.insert(members, member) end
  end
  table.sort(members)
  table.insert(classes, {name = name, class = module, members = members})
end

-- Two objects of every class that can make one, of which one is destroyed.
for _, asset in ipairs(assets) do
  keep(asset)
  try('Bundle.LoadAll', Bundle.LoadAll, asset)
end
for _, class in ipairs(classes) do
  for _ = 1, 2 do
    for _, object in ipairs(make(class)) do keep(object) end
  end
  local made = pool[class.name]
  if made and #made > 1 and pcall(Object.DestroyNow, made[#made]) then
    table.insert(destroyed, {object = table.remove(made), class = class.name})
  end
end

local caller = {}
-- The first pass calls the objects made so far, and the second those that the first one answered too,
-- inside a coroutine. The third calls fresh objects, and its callbacks destroy them.
function caller.call(index, passNumber)
  local class = classes[index]
  pass = passNumber
  local instances = pass < 3 and instancesOf(class) or {}
  for _, member in ipairs(class.members) do
    prune()
    if pass == 1 then
      callMember(class, member, instances)
    elseif pass == 2 then
      assert(coroutine.resume(coroutine.create(callMember), class, member, instances))
    else
      local fresh = make(class)
      victim = fresh[1]
      callMember(class, member, fresh)
      for _, object in ipairs(fresh) do
        if not pcall(function() object.node:DestroyNow() end) then pcall(Object.DestroyNow, object) end
      end
    end
  end
end
function caller.outcome()
  return {faults = faults, calls = calls, failed = failed, destroyed = #destroyed}
end
return caller
end
)lua";

// Holds what the driver is given, and remembers the working directory because the test body
// changes it.
class BoundCalls : public ScriptTest {
 public:
  BoundCalls() : ScriptTest(BindAll) {
    RegisterAllComponents();
    // As the script host has once the game's scripts run: the per-frame events raise their listeners.
    Lua().Start();
    manager->GetNode().Add<platform::lua::Looper>().Attach(Lua());
  }
  // The working directory belongs to the whole process, so leaving it changed would move later
  // tests in the same run. This body runs before the base class is destroyed, so the directory is
  // back before anything the base owns goes.
  ~BoundCalls() override { std::filesystem::current_path(startFolder_); }

  /// From the environment, for a longer run by hand: VELQUORIN_BOUND_CALLS_<NAME>.
  static int Setting(const std::string& name, int fallback) {
    const char* value = std::getenv(("VELQUORIN_BOUND_CALLS_" + name).c_str());
    // Only an unset variable gives the fallback. One that is set but empty or not a number becomes
    // 0 through atoi, so RANDOM_LISTS set to x runs the first pass without random lists.
    return value ? std::atoi(value) : fallback;
  }

  // Turns a list of names into a set, so that the driver's lookup answers true for a listed name
  // and nil for another. Members are looked up as class, dot, member, such as Device.OpenUrl, and
  // classes by their bare name. The spelling must match exactly: after a renaming, the old entry
  // would no longer hold the member back and its real work would run.
  LuaTable Names(std::span<const char* const> names) const {
    const LuaTable set = Lua().NewTable();
    for (const char* name : names) set.Set(name, true);
    return set;
  }

  /// Two of each kind of asset that scripts cannot make themselves.
  std::vector<std::shared_ptr<platform::Asset>> assets = {
      std::make_shared<platform::Texture>(platform::Image(4, 4)),
      std::make_shared<platform::Texture>(platform::Image(1, 1)),
      std::make_shared<platform::AudioClip>(std::vector<int16_t>(800), 1, 8000),
      std::make_shared<platform::AudioClip>(std::vector<int16_t>(2), 2, 44100),
      MadeBundle(),
      MadeBundle()};

  // Holds one text entry and one template, so that Bundle.LoadAll, which the driver tries on each
  // asset during setup, has both sorts to load. Textures and clips go through the same call, where
  // an error naming Bundle.LoadAll is as good as a result. There are two bundles because the
  // driver tries to destroy one object of a pair and keep the other alive.
  static std::shared_ptr<platform::Bundle> MadeBundle() {
    return platform::Bundle::FromEntries(
        {{"note.txt", ".txt", "text"}, {"row.template", ".template", R"({"name": "row"})"}}, "made");
  }

  /// Every bound class with its table and its own members.
  LuaTable Classes() const {
    // The list is a Lua array from 1, and its positions are the indexes that the driver's call
    // function takes.
    const LuaTable classes = Lua().NewTable();
    for (const std::string& name : Lua().ClassNames()) {
      const LuaTable entry = Lua().NewTable();
      // The driver reads these three fields by name. An inherited member is listed under the class
      // that declares it; when that class has no object in the pool, the first two passes borrow
      // up to two from derived classes, whose errors may name the member with either class.
      entry.Set("name", name).Set("class", Lua().FindClass(name)).Set("members", Lua().MemberNames(name));
      classes.Set(classes.Length() + 1, entry);
    }
    return classes;
  }

 private:
  std::filesystem::path startFolder_ = std::filesystem::current_path();
};

// A member is tried first through its class table, as a static function, an operator or a method
// that gets each object as self. Then it is read and assigned on the objects themselves, and an
// event is also given listeners and rid of them. An error that does not name the member is noted
// and the run goes on, while a crash ends it before any tally is read.
TEST_F(BoundCalls, EveryMemberTakesAnyValuesAndGivesAResultOrAScriptErrorThatNamesIt) {
  // Members that write the files they are given write them here.
  std::filesystem::current_path(folder.Path());
  // A member that clones a tree into itself doubles it; a frame over thousands of script hosts, each
  // binding every class as it starts, would take the test's time.
  const std::function<void()> prune = [this] {
    // The driver calls this before each member. Inactive nodes count too, so a hidden tree cannot
    // grow unseen. A single node that is cloned into itself again and again goes 1, 2, 4 and so
    // on: after eight clones its 256 nodes are left alone, after nine its 512 are destroyed.
    // Pooled objects may go with the tree, which is why the driver checks for destroyed ones
    // before it keeps a new object or picks a live one.
    for (const Handle<Node>& root : platform::Scenes::Roots()) {
      // The script host runs the driver itself, so its tree is spared whatever its size. Testing
      // manager first avoids following the handle once the host is gone.
      const bool isHost = manager && root == &manager->GetNode();
      if (!isHost && root->Tree(platform::Inactive::Include).size() > 500) root->DestroyNow();
    }
  };
  const LuaTable classes = Classes();
  // The chunk answers a function, and calling that does the setup: it seeds the random numbers,
  // fills the pool with up to two objects per class and destroys one of a pair. The arguments go
  // by position, so they must stay in the order of the Lua parameter list. The fixed default seed
  // lets a failing run be repeated with the same sequence of random numbers.
  const LuaTable caller = Lua()
                              .DoString(kCaller, "caller")
                              .AsFunction()
                              .Call(classes, assets, manager, Names(kSkipped), Names(kNotMade), prune,
                                    Setting("SEED", 20260101), Setting("RANDOM_LISTS", 8))
                              .AsTable();
  // Frames between the classes run what the calls started, such as timers, tweens and delayed calls.
  for (int pass = 1; pass <= 3; ++pass) {
    // The length is read after the setup, which appended five runtime modules, such as pb and
    // UpdateBeat, to this same Lua table. Counting the classes beforehand would leave those out.
    for (int index = 1; index <= classes.Length(); ++index) {
      // The driver learns a function's arguments from its errors. Told "argument 2: expected a
      // number, found nil", it puts a number from 0 to 2 in place 2 and calls again, for at most
      // six tries. Then it spoils one place at a time and also one past the end: two arguments,
      // with ten kinds of value and nil, make 3 times 11, or 33 calls. If the wording of those
      // messages changed, its pattern would no longer match and it would stop finding arguments
      // that fit.
      caller.Get("call").AsFunction().Call(index, pass);
      // The second pass leaves each property at the last value it took, so these frames also
      // update objects in odd states. Running them after each class keeps a crash close to the
      // calls that led to it.
      RunFrames();
    }
  }
  // Stops the test here, because the outcome below is fetched through the script state that the
  // host runs.
  ASSERT_TRUE(manager) << "the calls destroyed the script host that runs them";
  const LuaTable outcome = caller.Get("outcome").AsFunction().Call().AsTable();
  // A fault is the member's name with the first line of its error. "Node.parent: expected Node,
  // found a destroyed Node" is a proper refusal and no fault, because it contains Node.parent.
  // Matching the list, and not its length, makes a failure print the faults themselves.
  EXPECT_THAT(outcome.Get("faults", std::vector<std::string>()), IsEmpty());
  const int calls = outcome.Get("calls", 0);
  const int failed = outcome.Get("failed", 0);
  // These two bounds catch a driver that no longer tests anything: without failures the unfitting
  // values are not getting through, and with nothing but failures no call did its work. A tally
  // missing from the outcome reads as 0 and breaks one of the bounds too.
  EXPECT_GT(failed, 0);
  EXPECT_LT(failed, calls);
  // Most classes that scripts can make have a live object and a destroyed one to call.
  const int destroyed = outcome.Get("destroyed", 0);
  // The driver makes objects under pcall and passes over a class that cannot be made, so without
  // this bound a broken registration could shrink the test unnoticed. A class counts only if it
  // had two objects and destroying one succeeded.
  EXPECT_GT(destroyed, 60);
  // Recorded properties go into the test report, where a drop in the number of calls shows even
  // when the test passes.
  RecordProperty("calls", calls);
  RecordProperty("scriptErrors", failed);
  RecordProperty("destroyedObjects", destroyed);
  // Some listeners throw on purpose, and work that runs later in the frames can fail as well.
  // Errors left unhandled by then are taken and dropped, since they are not answers to a call.
  TakeUnhandled();
}

}  // namespace
