/*
 * Checks how C++ classes, enumerations, functions and events appear to Lua scripts. The fixture
 * binds a small family of types and places one Door in the global "door"; the tests then act on it
 * from either side and compare what the other side sees. Some of the types are left unbound on
 * purpose, to show which bound class their objects fall back to. Failures are checked by their
 * text, since a script author has little else to go by.
 */
#include "platform/assets/asset.h"
#include "platform/lua/binder.h"
#include "support/platform/engine_test.h"
#include "support/platform/lua_errors.h"

using namespace platform;
using testing::HasSubstr;

namespace {

// The gap between the two values lets a test assign 4, which is a number but not a value of the
// enumeration.
NAMED_ENUM(Mood, CALM, ANGRY = 5);

struct Door : Component {
  int Open(int by) { return width += by; }

  int width = 0;
  Mood mood = Mood::CALM;
  Event<int> onKnock;
  std::function<int(int)> price;
};
struct Gate : Door {};
// Not bound, so scripts see it as a Gate, its nearest bound ancestor.
struct Portcullis : Gate {};
// Its nearest bound ancestor is Component itself.
struct Bell : Component {};
struct Poster : Asset {};

struct Padding {
  virtual ~Padding() = default;
  // If a Square's address were used for its Shape without adjustment, reading corners would likely
  // hit this -1 instead of 4.
  int unused = -1;
};
struct Shape {
  virtual ~Shape() = default;
  int corners = 0;
};
/// Its Shape does not start at its address.
struct Square : Padding, Shape {
  explicit Square(int side) : side(side) { corners = 4; }
  const int side;
};

// Bound by address, so it has to outlive the Lua state.
int volume = 0;

class LuaBinding : public EngineTest {
 public:
  LuaBinding() {
    // Gate is bound before its base Door, and Door before Component, so the order of binding must
    // not matter. Door does not even name a base here, yet the tests reach "enabled" and "name"
    // through it.
    state.Class<Gate, Door>("Gate").Method("Kind", [](Gate&) { return "gate"; });
    state.Class<Door>("Door")
        .Method("Open", &Door::Open)
        .Field("width", &Door::width)
        .Field("mood", &Door::mood)
        .Field("price", &Door::price)
        .Event("onKnock", &Door::onKnock);
    state.Class<Component>("Component").Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    state.Class<Object>("Object").Property("name", &Object::Name).Method("DestroyNow", &Object::DestroyNow);
    state.Class<Shape>("Shape").Field("corners", &Shape::corners);
    state.Class<Square, Shape>("Square").Constructor<int>().Field("side", &Square::side);
    state.Enum<Mood>("Door.Mood");
    state.Globals().Set("door", door);
  }

  // Evaluates an expression and gives its result as text, so that one comparison can cover values
  // of several types.
  std::string Text(const std::string& expression) {
    return state.DoString("return " + expression).ToString();
  }

  lua::State state;
  // Members are initialized in the order of their declaration: the node must exist before the Door
  // is added to it, and both before the constructor's body hands the door to Lua.
  Node& node = Node::Create("Front");
  Door& door = node.Add<Door>();
};

TEST_F(LuaBinding, ReachesOwnAndInheritedMembers) {
  state.DoString(
      "door.width = 2; door:Open(3); Door.Open(door, 1); door.enabled = false; door.mood = Door.Mood.ANGRY");
  // 2 from the assignment, 3 from the method call, and 1 from the same method called through the
  // class table.
  EXPECT_EQ(door.width, 6);
  EXPECT_EQ(door.mood, Mood::ANGRY);
  EXPECT_FALSE(door.IsEnabled());
  EXPECT_EQ(Text("door.name .. ' ' .. tostring(door)"), "Front Front (Door)");
}

TEST_F(LuaBinding, AnObjectIsOneValueOfItsNearestBoundClass) {
  const Handle<Component> portcullis = node.Add<Portcullis>();
  // A handle and a plain reference to the same object must produce the same Lua value, or scripts
  // could not compare objects or use them as table keys.
  state.Globals().Set("a", portcullis).Set("b", *portcullis).Set("bell", node.Add<Bell>());
  EXPECT_EQ(Text("rawequal(a, b)"), "true");
  EXPECT_EQ(Text("a:Kind() .. a:Open(2)"), "gate2");
  EXPECT_EQ(Text("tostring(bell)"), "Front (Component)");
  // Lua shows the object as a Gate, but C++ can still ask for its true type.
  EXPECT_EQ(state.Globals().Require<Handle<Portcullis>>("a").Get(), portcullis.Get());
}

TEST_F(LuaBinding, MisuseIsAnErrorThatNamesTheMember) {
  state.Namespace("Tools")
      .Function("Sum", [](std::vector<int> items) { return items.size(); })
      .Function("Move", [](Vec3) {})
      .Function("Fail", [] { throw std::out_of_range("too far"); });
  // Each pair is a script and a part of its error message. The number 2^31 is one past the largest
  // int, and 0/0 is NaN, which lies in no range. The last script destroys the door that the others
  // use, so it has to stay last.
  const std::pair<const char*, const char*> cases[] = {
      {"door:Open('wide')", "text:1: Door.Open: argument 1: expected a number, found a string"},
      {"door:Open()", "Door.Open: argument 1: expected a number, found nil"},
      {"door:Open(2^31)", "expected a number in -2147483648..2147483647, found 2147483648"},
      {"door:Open(0/0)", "Door.Open: argument 1: expected a number in"},
      {"door.Open(1)", "Door.Open: self: expected Door, found 1"},
      {"door.Open(io.stdout, 1)", "Door.Open: self: expected Door, found a userdata"},
      {"door.Open(Square(1), 1)", "Door.Open: self: expected Door, found Square"},
      {"Gate.Kind(door)", "Gate.Kind: self: expected Gate, found Door"},
      {"door.width = {}", "Door.width: expected a number, found a table"},
      {"door.mood = 4", "Door.mood: expected a value of the enumeration, found 4"},
      {"door.name = 'x'", "text:1: Door.name cannot be set"},
      {"return door.height", "text:1: Door.height does not exist"},
      {"Square(1).side = 2", "Square.side cannot be set"},
      {"Door()", "Door cannot be constructed"},
      {"Tools.Volume = 1", "Tools.Volume does not exist"},
      {"Tools.Sum{1, 'x'}", "Tools.Sum: argument 1: entry 2: expected a number, found a string"},
      {"Tools.Move{x = 1, y = 2}", "Tools.Move: argument 1: expected a table with the number 'z'"},
      {"Tools.Fail()", "Tools.Fail: too far"},
      {"door:DestroyNow() door:Open(1)", "Door.Open: self: expected Door, found a destroyed Door"},
  };
  for (const auto& [source, message] : cases) EXPECT_THAT(ScriptErrorOf(state, source), HasSubstr(message));
}

TEST_F(LuaBinding, AStaleObjectIsNotMistakenForTheOneInItsSlot) {
  // A Handle parameter accepts nil as an empty handle, which is how Has can answer false, but it
  // still refuses a destroyed object.
  state.Namespace("Tools").Function("Has", [](Handle<Door> given) { return bool(given); });
  door.DestroyNow();
  // Gives the engine a frame after the destruction, so that the new Door may take over the old
  // one's place. The old Lua value must not turn into the new object then.
  RunFrames();
  state.Globals().Set("fresh", node.Add<Door>());
  EXPECT_EQ(Text("door ~= fresh and Tools.Has(fresh) and not Tools.Has(nil)"), "true");
  EXPECT_THAT(ScriptErrorOf(state, "Tools.Has(door)"), HasSubstr("found a destroyed Door"));
}

TEST_F(LuaBinding, OverloadsAreChosenByTheArguments) {
  state.Namespace("Tools")
      .Function("Pick", [](int, int) { return "whole"; })
      .Function("Pick", [](float, float) { return "float"; })
      .Function("Pick", [](std::string_view) { return "text"; })
      .Function("Pick", [](Door&, std::optional<bool>) { return "door"; })
      .Function("Pick", [](bool, lua::Rest rest) { return rest.values.size(); });
  // Whole numbers fit both numeric overloads and get the int one, while 2.5 rules that out. A lone
  // 7 fits neither and is taken as text, as Lua converts numbers to strings. The omitted optional
  // does not stop "door" from matching, and the nil among the rest counts as a value, giving 3.
  const std::pair<const char*, const char*> cases[] = {
      {"1, 2", "whole"}, {"1, 2.5", "float"},    {"'1'", "text"},         {"door", "door"},
      {"7", "text"},     {"door, true", "door"}, {"true, 1, nil, 3", "3"}};
  for (const auto& [arguments, chosen] : cases) {
    EXPECT_EQ(Text(std::string("Tools.Pick(") + arguments + ")"), chosen) << arguments;
  }
  // The first argument fits the numeric overloads, so the message points at the second, where they
  // fail.
  EXPECT_THAT(ScriptErrorOf(state, "Tools.Pick(1, {})"),
              HasSubstr("Tools.Pick: argument 2: expected a number"));
}

TEST_F(LuaBinding, ANamespaceCanBeContinued) {
  state.Namespace("Outer.Tools").Variable("volume", &volume);
  state.Namespace("Outer.Tools").StaticProperty("twice", [] { return 2 * volume; }).Constant("unit", "dB");
  state.Namespace("Outer").Function("One", [] { return 1; });
  // Writes through the bound address into the C++ variable, so "twice" becomes 8; with One() that
  // makes the 9 checked below.
  state.DoString("Outer.Tools.volume = 4");
  EXPECT_EQ(Text("Outer.Tools.twice + Outer.One() .. Outer.Tools.unit"), "9dB");
  // The names come in the order of binding, from both openings of the namespace and without those
  // of the outer one.
  EXPECT_THAT(state.MemberNames("Outer.Tools"), testing::ElementsAre("volume", "twice", "unit"));
}

TEST_F(LuaBinding, ScriptsShareInWhatTheyHold) {
  // Held as a pointer to Shape though it is a Square; scripts must still reach "side".
  std::shared_ptr<Shape> shape = std::make_shared<Square>(3);
  auto poster = std::make_shared<Poster>();
  // Weak pointers watch the objects' lives without prolonging them.
  const std::weak_ptr<void> held[] = {shape, poster};
  state.Globals().Set("shape", shape).Set("again", shape).Set("poster", poster);
  EXPECT_EQ(state.Globals().Require<std::shared_ptr<Shape>>("shape"), shape);
  // From here on Lua's share alone keeps the objects alive, even through a collection.
  shape.reset();
  poster.reset();
  state.CollectGarbage();
  EXPECT_EQ(Text("shape == again and shape.side .. shape.corners .. poster.name"), "34");

  // Clearing both names of the shape matters, as either one would keep it alive.
  state.DoString("shape, again, poster = nil");
  state.CollectGarbage();
  for (const auto& object : held) EXPECT_TRUE(object.expired());
}

TEST_F(LuaBinding, WideIntegersCrossWithoutLoss) {
  state.Namespace("Tools").Function("Next", [](int64_t value) { return value + 1; });
  // A Lua number is a double and exact only up to 2^53, so larger integers are passed as decimal
  // text. The first argument is 2^63 - 2, and its successor is the largest int64_t.
  EXPECT_EQ(Text("Tools.Next('9223372036854775806')"), "9223372036854775807");
  EXPECT_EQ(Text("Tools.Next(1e15)"), "1000000000000001");
  // 2^63 itself no longer fits, and must be refused instead of wrapping around.
  EXPECT_THAT(ScriptErrorOf(state, "Tools.Next('9223372036854775808')"), HasSubstr("expected a number in"));
}

TEST_F(LuaBinding, FunctionsServeAsCallbacksAndListeners) {
  state.DoString(R"(
    heard = ''
    function triple(n) return 3 * n end
    door.price = triple
    first = door.onKnock:Add(function(n) heard = heard .. 'a' .. n end)
    door.onKnock:Add(function(n) heard = heard .. 'b' .. n end))");
  EXPECT_EQ(door.price(2), 6);
  // Reading the member gives back the script's own function, not a new wrapper around it.
  EXPECT_EQ(Text("door.price == triple"), "true");
  // The other direction: a native function in the same member can be called from a script.
  door.price = [](int n) { return n + 1; };
  EXPECT_EQ(Text("door.price(2)"), "3");

  door.onKnock(1);
  state.DoString("door.onKnock:Remove(first)");
  door.onKnock(2);
  // Assigning to an event replaces its listeners: 3 reaches the new one but not "b", which had
  // still heard 2. After Clear nobody hears 4.
  state.DoString("door.onKnock = function(n) heard = heard .. 'c' .. n end");
  door.onKnock(3);
  state.DoString("door.onKnock:Clear()");
  door.onKnock(4);
  EXPECT_EQ(Text("heard"), "a1b1b2c3");
}

TEST_F(LuaBinding, NativeCodeCanCallBackFromInsideACoroutine) {
  state.Namespace("Tools").Function("Apply", [](const lua::Function& f, int n) { return f.Call(n); });
  EXPECT_EQ(Text("coroutine.wrap(function() return Tools.Apply(function(n) return n + 1 end, 1) end)()"),
            "2");
  // Each level of this endless recursion also uses C++ stack, so the depth has to be limited and
  // reported before that stack runs out.
  EXPECT_THAT(ScriptErrorOf(state, "local function f(n) return Tools.Apply(f, n) end f(1)"),
              HasSubstr("too deeply"));
}

}  // namespace
