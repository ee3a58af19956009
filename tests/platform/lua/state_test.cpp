/*
 * Checks the Lua state itself: calls by name, tables and references held by C++, script files,
 * compiled code, JSON, frame events and routines. The fixture gives the state a loader that
 * searches the test's temporary folder, so scripts written there can be required. The tests of
 * events and routines run engine frames and then read a trace that the scripts leave in a global.
 * Errors raised inside a frame have no caller to catch them and are collected with TakeUnhandled.
 */
#include "platform/core/files.h"
#include "platform/lua/binder.h"
#include "platform/lua/compiler.h"
#include "platform/lua/file_loader.h"
#include "platform/lua/looper.h"
#include "platform/lua/script_routines.h"
#include "support/platform/engine_test.h"
#include "support/platform/lua_errors.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LuaState : public EngineTest {
 public:
  LuaState() { loader->AddSearchPath(folder.Path()); }

  std::string Text(const std::string& expression) {
    return state.DoString("return " + expression).ToString();
  }

  std::shared_ptr<lua::FileLoader> loader = std::make_shared<lua::FileLoader>();
  // Takes the loader declared above it, so the two must keep this order.
  lua::State state{loader};
};

TEST_F(LuaState, CallsByDottedNameAndLeavesNilArgumentsOut) {
  state.DoString(R"(
    A = {B = setmetatable({}, {__index = {Join = function(...) return table.concat({...}, ',') end}}), n = 1}
    function Fail() error('broken') end
    setmetatable(_G, {__index = function(_, name) error('no global ' .. name) end}))");
  // The null pointer, the empty handle and the empty optional are dropped, not passed as nil, so
  // Join sees two arguments.
  EXPECT_EQ(state.Call("A.B.Join", {nullptr, 5, Handle<Node>(), std::optional<int>(), "x"}).ToString(),
            "5,x");
  for (const char* missing : {"Nothing", "Nothing.F", "A.n", "A.n.F", "A.B.F", ""}) {
    EXPECT_TRUE(state.Call(missing).IsNil()) << missing;
  }
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ScriptErrorOf([&] { state.Call("Fail"); }), "text:3: broken");
  // Unlike Call, which stays silent, GetFunction logs the name it could not find.
  EXPECT_FALSE(state.GetFunction("A.n"));
  EXPECT_EQ(Logged("A.n"), 1);
}

TEST_F(LuaState, TablesAreReadAndBuilt) {
  const lua::Table unit =
      state.DoString("return setmetatable({id = 7, attrs = {1, 2}, guid = 1e15}, {__index = {level = 3}})")
          .AsTable();
  // 7 is the table's own, 3 comes through the metatable and 10 is the fallback: 20.
  EXPECT_EQ(unit.Get("id", 0) + unit.Get("level", 0) + unit.Get("absent", 10), 20);
  EXPECT_EQ(unit.Require<std::string>("guid"), "1000000000000000");
  EXPECT_THAT(unit.Require<std::vector<int>>("attrs"), ElementsAre(1, 2));
  // The fallback is for absent entries; a value of the wrong type is an error.
  EXPECT_EQ(ScriptErrorOf([&] { unit.Get("attrs", 0); }), "\"attrs\": expected a number, found a table");
  EXPECT_EQ(ScriptErrorOf([&] { unit.Require<int>("pet"); }), "the table has no \"pet\"");

  const lua::Table report = state.Globals().NewTable("report");
  // Set returns the same table, but NewTable returns the new inner one, so "index" ends up in
  // report[1].
  report.Set("b", true).Set(2, "two").Set("a", Vec3{1, 2, 3}).NewTable(1).Set("index", 9);
  EXPECT_EQ(Text("#report .. report[1].index .. report.a.z"), "293");
  std::string keys;
  for (const auto& entry : report.Entries()) keys += entry.first.ToString();
  // Entries come sorted, numbers before strings, whatever the order of insertion.
  EXPECT_EQ(keys, "12ab");
  EXPECT_THAT(ScriptErrorOf([&] { report.Set(nullptr, 1); }), HasSubstr("index is nil"));
}

TEST_F(LuaState, ReferencesOutliveAStateThatAScriptCloses) {
  auto doomed = std::make_unique<lua::State>();
  int afterwards = 0;
  // The first function destroys the state from inside a script that is still running on it.
  doomed->Globals().Set("close", Action([&] { doomed.reset(); })).Set("count", Action([&] { ++afterwards; }));
  const lua::Table table = doomed->NewTable().Set("n", 1);
  const lua::Function run = doomed->DoString("return function() close() count() end").AsFunction();
  // The script gets to finish, so count runs once even after close. The second call finds the
  // state gone and does nothing.
  run.Call();
  run.Call();
  EXPECT_EQ(afterwards, 1);
  EXPECT_FALSE(run);
  // On a closed state Set is ignored and Get returns its fallback.
  EXPECT_EQ(table.Set("n", 2).Get("n", 0), 0);
  EXPECT_TRUE(state.Globals().Set("foreign", table).Get("foreign").IsNil());
}

TEST_F(LuaState, FilesComeThroughTheLoader) {
  // The leading bytes are a UTF-8 byte order mark, which the loader must skip because Lua would
  // not parse it.
  Files::Replace(folder / "Logic/Counter.lua", "\xEF\xBB\xBFruns = (runs or 0) + 1 return runs");
  Files::Replace(folder / "Broken.lua", "\nlocal = 1");
  // The second require returns the cached 1, while dofile runs the script again and gets 2.
  EXPECT_EQ(Text("require 'Logic.Counter' .. require 'Logic.Counter' .. dofile 'Logic/Counter.lua'"), "112");
  EXPECT_EQ(state.DoFile("Logic/Counter").ToString(), "3");
  EXPECT_THAT(ScriptErrorOf(state, "require 'Broken'"), HasSubstr("Broken.lua:2:"));
  EXPECT_THAT(ScriptErrorOf(state, "require 'Absent'"), HasSubstr("no script file 'Absent'"));
  EXPECT_THAT(ScriptErrorOf([&] { state.DoFile("Absent"); }), HasSubstr("Absent"));
}

TEST_F(LuaState, ByteCodeIsRepeatableAndKeepsItsLines) {
  // Mixed kinds of keys and a large number of entries, since a table constant is where the order
  // of the output could vary between compilations.
  std::string source = "local t = {10, 20, [2.5] = true, [300] = -1, wide = 5LL, ";
  for (int i = 0; i < 200; ++i) source += "key" + std::to_string(i) + " = " + std::to_string(i) + ".5, ";
  source += "}\nfunction Fail() error(({a = 'x', b = 'y', c = 'z'}).b) end\nreturn t.key199 + t[2] + t[300]";
  const std::string code = lua::Compile(source, "Data.lua");
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(lua::Compile(source, "Data.lua") == code);
  // 199.5 + 20 - 1.
  EXPECT_EQ(state.DoString(code).AsNumber(), 218.5);
  // The name and line given at compile time must survive in the byte code.
  EXPECT_EQ(ScriptErrorOf(state, "Fail()"), "Data.lua:2: y");
  EXPECT_THAT([] { lua::Compile("\n\nx = = 1", "Bad.lua"); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("Bad.lua:3:")));
}

TEST_F(LuaState, OffersJsonInBothForms) {
  state.OpenJson();
  EXPECT_EQ(Text("require('cjson').encode(require('cjson').decode('{\"a\":[1,2]}'))"), "{\"a\":[1,2]}");
  EXPECT_EQ(Text("require('cjson.safe').decode('{')"), "nil");
}

TEST_F(LuaState, TheLooperRaisesTheFrameEventsPastAFailingListener) {
  state.Start();
  // The first listener removes itself and then fails; the others must still run in that same
  // frame. The table passed to Add comes back as the listener's first argument, and a frame of
  // about 16.7 ms is traced as 16.
  state.DoString(R"(
    trace = ''
    local function once() UpdateBeat:Remove(once) error('listener failed') end
    UpdateBeat:Add(once)
    UpdateBeat:Add(function(self, delta) trace = trace .. self.mark .. math.floor(delta * 1000) end, {mark = 'U'})
    LateUpdateBeat:Add(function() trace = trace .. 'L' end)
    FixedUpdateBeat:Add(function() trace = trace .. 'F' end))");
  Node::Create("Host").Add<lua::Looper>().Attach(state);
  RunFrames(2);
  // No fixed step falls due in the first frame. In the second it comes ahead of the update.
  EXPECT_EQ(Text("trace"), "U16LFU16L");
  EXPECT_THAT(TakeUnhandled(), ElementsAre(HasSubstr("listener failed")));
}

TEST_F(LuaState, TheLooperRemovesItselfWhenAnEventIsMissing) {
  state.Start();
  state.DoString("UpdateBeat:Add(function() raised = true end) FixedUpdateBeat = nil");
  // The handle empties when the looper destroys itself, which a plain reference could not show.
  const Handle<lua::Looper> looper = Node::Create("Host").Add<lua::Looper>();
  looper->Attach(state);
  RunFrames(2);
  EXPECT_FALSE(looper);
  // The events must be checked before the first one is raised, or the update listener would have
  // run.
  EXPECT_EQ(Text("raised"), "nil");
  EXPECT_THAT(TakeUnhandled(), ElementsAre(HasSubstr("Lua table FixedUpdateBeat not exists")));
}

TEST_F(LuaState, RoutinesWaitStopAndEndWithTheirOwner) {
  // Routines need just some component as their owner; this looper is never attached.
  Component& owner = Node::Create("Host").Add<lua::Looper>();
  lua::OpenRoutines(state, owner);
  state.DoString(R"(
    trace, frames = '', 0
    Routine.Start(function(mark)
      trace = trace .. mark
      Routine.Wait(0.5)
      trace = trace .. 'b'
      Routine.Until(function() return go end)
      error('routine failed')
    end, 'a')
    Routine.Stop(Routine.Start(function() Routine.NextFrame() trace = trace .. 'stopped' end))
    Routine.Start(function() while true do Routine.NextFrame() frames = frames + 1 end end))");
  // Twenty frames last about 0.33 s, short of the wait of 0.5 s; forty last about 0.67 s.
  RunFrames(20);
  EXPECT_EQ(Text("trace"), "a");
  RunFrames(20);
  EXPECT_EQ(Text("trace"), "ab");
  state.DoString("go = true");
  RunFrames();
  EXPECT_THAT(TakeUnhandled(), ElementsAre(HasSubstr("routine failed")));
  // The awaited object raises an error when it is inspected. That must end up as the routine's
  // error and not break the frame.
  state.DoString(R"(Routine.Start(function()
      Routine.Await(setmetatable({}, {__index = function() error('unreadable', 0) end}))
    end))");
  RunFrames();
  EXPECT_THAT(TakeUnhandled(), ElementsAre(HasSubstr("Routine.Await: unreadable")));
  const std::string frames = Text("frames");
  // The counting routine would run forever; destroying the owner is what stops it, so the count
  // must stand still.
  owner.DestroyNow();
  RunFrames(2);
  EXPECT_EQ(Text("frames"), frames);
  // The condition given to Until must not be called outside a routine, or the error would read
  // "tested".
  const std::pair<const char*, const char*> misuses[] = {
      {"Routine.Wait(1)", "not inside a routine"},
      {"Routine.Until(function() error('tested') end)", "Routine.Until: not inside a routine"},
      {"Routine.Await()", "Routine.Await: expected a request, found nil"},
      {"Routine.Stop(-1)", "Routine.Stop: -1 is no routine's id"},
  };
  for (const auto& [source, message] : misuses) EXPECT_THAT(ScriptErrorOf(state, source), HasSubstr(message));
}

}  // namespace
