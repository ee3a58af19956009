/*
 * Checks the general engine bindings from Lua: value types, node trees, text helpers and logging.
 * Most checks are tables of a Lua expression and the text it must give, evaluated one by one after
 * a short script has set up globals. Misuse is checked through the error text, which has to tell
 * the script's writer what was wrong.
 */
#include "bindings/bindings.h"
#include "bridge/bridge_components.h"
#include "foundation/debugger.h"
#include "support/bridge/script_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class EngineBindings : public ScriptTest {
 public:
  EngineBindings() : ScriptTest(BindAll) { RegisterBridgeComponents(); }
};

TEST_F(EngineBindings, ValueTypesComputeAndCrossAsCopies) {
  const std::pair<const char*, const char*> cases[] = {
      {"tostring(2 * Vec3(1, 2, 3) - Vec3.one / 2)", "(1.5, 3.5, 5.5)"},
      {"Vec2(3, 4):Length()", "5"},
      {"Vec3.Cross(Vec3.right, Vec3.up) == Vec3.forward", "true"},
      {"Vec3.Distance(Quat.FromEuler(0, 90, 0) * Vec3.forward, {x = 1, y = 0, z = 0}) < 1e-5", "true"},
      {"(Quat.identity * Quat(0, 1, 0, 0)).y", "1"},
      {"tostring(Color.Lerp(Color.clear, {r = 1, g = 0, b = 1}, 0.5))", "(0.5, 0, 0.5, 0.5)"},
      {"Bounds(Vec3.zero, Vec3.one):Contains(Ray(Vec3.up, -Vec3.up):PointAt(1))", "true"},
  };
  for (const auto& [expression, value] : cases) EXPECT_EQ(Eval(expression), value) << expression;
  // Reading position gives a copy: writing p.x leaves the node at 0, while assigning p as the
  // scale carries the 4 over, hence "04".
  Run("node = Node('n') local p = node.position p.x = 4 node.localScale = p");
  EXPECT_EQ(Eval("node.position.x .. node.localScale.x"), "04");
}

TEST_F(EngineBindings, ScriptsBuildSearchAndDestroyTrees) {
  Run(R"(
    top = Node('Top')
    top.position = Vec3(1, 0, 0)
    child = Node('Child')
    child:SetParent(top, false)
    timers = child:AddComponent('TimerManager')
    child:SetActive(false)
    copy = top:Clone(Vec3(5, 0, 0), Quat.identity))");
  // The timer's node is inactive, so a search through children finds it only when told to include
  // inactive nodes; Manager and Base match it as base classes. The child stands at its parent's x,
  // 1 and then 5 in the copy, because SetParent was told not to keep its world position.
  const std::pair<const char*, const char*> cases[] = {
      {"top:Find('Child') == child and child.position.x", "1"},
      {"copy:Child(0).position.x", "5"},
      {"top:GetComponentInChildren(TimerManager)", "nil"},
      {"top:GetComponentInChildren(Manager, true) == timers", "true"},
      {"#copy:GetComponentsInChildren('Base', true)", "1"},
      {"Node('Leaf', child):GetComponentInParents(Component) == timers", "true"},
      {"timers:GetComponent(LuaBehaviour)", "nil"},
  };
  for (const auto& [expression, value] : cases) EXPECT_EQ(Eval(expression), value) << expression;
  EXPECT_THAT(ErrorOf("top:AddComponent('Nothing')"),
              HasSubstr("Node.AddComponent: argument 1: Nothing is not a"));
  EXPECT_THAT(ErrorOf("top:AddComponent(Node)"), HasSubstr("cannot be made"));

  // Destroy takes effect only once frames run. It takes the children along, which is why child is
  // a destroyed node in the assignment below.
  Run("top:Destroy()");
  EXPECT_EQ(Eval("Object.IsAlive(timers)"), "true");
  RunFrames();
  EXPECT_EQ(Eval("Object.IsAlive(timers)"), "false");
  EXPECT_THAT(ErrorOf("copy.parent = child"),
              HasSubstr("Node.parent: expected Node, found a destroyed Node"));
}

TEST_F(EngineBindings, TextHelpersTakeNilAndScriptValues) {
  // A value left out formats as empty text, while a nil passed outright is an error, as checked
  // below. Sub counts whole characters from 0, not bytes, and splitting keeps the empty piece in
  // "a,,b".
  const std::pair<const char*, const char*> cases[] = {
      {"StringTools.Format('{0}-{1}-{2}', 1, 'b')", "1-b-"},
      {"StringTools.FormatTable('{0}{1}', {2.5, 'x'})", "2.5x"},
      {"table.concat(StringTools.SplitStr('a、b', '、'), '+')", "a+b"},
      {"#StringTools.SplitStr('a,,b', 44)", "3"},
      {"StringTools.Split(nil, ',')", "nil"},
      {"StringTools.Sub('青龙门', 1, 3)", "龙门"},
  };
  for (const auto& [expression, value] : cases) EXPECT_EQ(Eval(expression), value) << expression;
  EXPECT_THAT(ErrorOf("StringTools.Format('{0}{1}', 1, nil)"), HasSubstr("the value for {1} is nil"));
  EXPECT_THAT(ErrorOf("StringTools.Format(nil)"), HasSubstr("expected a string"));
}

TEST_F(EngineBindings, ScriptsLogAndCanBeTheLogger) {
  Run("Debugger.LogWarning('{1} of {0}', 3, 'two') Debugger.Log('{raw}')");
  EXPECT_EQ(Logged("two of 3") + Logged("{raw}"), 2);
  Run(R"(
    Debugger.useLog = false
    Debugger.logger = function(line, stack, kind) got = line:match('while.*') .. '|' .. stack .. '|' .. kind end
    Debugger.LogException('while buying: ', 'no gold\nstack traceback: here'))");
  EXPECT_EQ(Eval("got"), "while buying: no gold|stack traceback: here|4");
  // This text has no "while", so the match gives nil and the logger itself fails. Its error must
  // land among the unhandled ones and not reach the caller of Log.
  Debugger::Log("no match");
  EXPECT_THAT(TakeUnhandled(), ElementsAre(HasSubstr("concatenate")));
}

}  // namespace
