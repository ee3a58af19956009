/*
 * Tests the Lua side of behaviours, click handlers, timers and sounds, using a node named Shop and
 * a spied Lua module of the same name. Calls into the module are recorded as text with their
 * arguments, and TakeCalls hands over those made since it was last asked. The global shop is the
 * node, while Shop is the module. Several tests check changes made during a callback, such as a
 * timer that removes itself or a script that destroys its own host.
 */
#include "bindings/bindings.h"
#include "bridge/bridge_components.h"
#include "bridge/script/lua_behaviour.h"
#include "platform/assets/bundle.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/device/stored_settings.h"
#include "platform/scene/scene.h"
#include "platform/widgets/events/event_listener.h"
#include "support/bridge/script_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ScriptHostBindings : public ScriptTest {
 public:
  ScriptHostBindings() : ScriptTest(BindAll) {
    RegisterBridgeComponents();
    Spy("Shop");
    Lua().Globals().Set("shop", shop);
  }

  // Invokes the listener directly, so no collider, camera or touch is needed.
  static void Click(Node& node) { platform::EventListener::Get(node).OnClick(); }

  // Created after the ScriptTest base and before the constructor body, which hands it to Lua.
  Node& shop = Node::Create("Shop");
};

TEST_F(ScriptHostBindings, TheGamesClassesStandUnderTheirNamesAndLeaveOtherModulesNamesFree) {
  // loadstring resolves dotted names through their nested tables, and GetType must return that
  // very same table, not a copy.
  Run(R"(
    for name in ([[
      Corvane.Util GameManager Corvane.ResourceManager Corvane.UIManager LuaHelper LuaManager
      LuaBehaviour TimerManager AppConst ByteBuffer NetworkManager ThreadManager SoundManager PageManager
      PageBehaviour InputManager AudioManager AutoFindWidget UIBetterGrid UILongPress UIDragItem
      SkillUIDragItem SpinWithMouse GuideEventListener UIMutiDragObject UIDragMutiObject SubItemOnClick
      SubItemOnSelect DrawScoreLine BrenvoSlider PlayAnimation UnitResource Base Manager Debugger StringTools
    ]]):gmatch('%S+') do
      local class = loadstring('return ' .. name)()
      assert(type(class) == 'table' and LuaHelper.GetType(name) == class, name)
    end)");
  // The or chain yields the first of the three names that is set, so nil proves that none of them
  // is taken.
  EXPECT_EQ(Eval("SDKManager or Network or Main"), "nil");
}

TEST_F(ScriptHostBindings, ABehaviourCallsItsModuleOnlyOnceTheScriptsAreReady) {
  // This behaviour is added before initialize is set, so neither its Awake nor its click reaches
  // the module, and it does not catch up later.
  shop.Add<LuaBehaviour>().OnClick();
  EXPECT_THAT(TakeCalls(), IsEmpty());
  Run(R"(
    LuaBehaviour.initialize = true
    local behaviour = shop:AddComponent(LuaBehaviour)
    behaviour:OnClick()
    behaviour:OnClickEvent(shop)
    behaviour:CallMethod('Buy', nil, 3)
    behaviour:DestroyNow())");
  // The nil given to CallMethod is left out of the call, so Buy receives just 3.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("Shop.Awake(Shop)", "Shop.OnClick()", "Shop.OnClick(Shop)", "Shop.Buy(3)"));
  EXPECT_EQ(Logged("~Shop was destroy!"), 1);
}

TEST_F(ScriptHostBindings, ABehaviourLoadsFromTheBundleItWasGiven) {
  Lua().Globals().Set("bundle", platform::Bundle::FromEntries({{"row.template", ".template", "{}"}}, "shop"));
  Run("behaviour = shop:AddComponent('LuaBehaviour')");
  // Without a bundle the load gives nil rather than an error. OnInit supplies both the bundle and
  // the data.
  EXPECT_EQ(Eval("behaviour:LoadAsset('row')"), "nil");
  EXPECT_EQ(Eval("behaviour.data"), "");
  Run("behaviour:OnInit(bundle, 'sale')");
  EXPECT_EQ(Eval("behaviour.Cur_Bundle == bundle and behaviour:LoadAsset('row').isTemplate"), "true");
  EXPECT_EQ(Eval("behaviour.data"), "sale");
  EXPECT_EQ(Logged("OnInit---->>>Shop text:>sale"), 1);
  Run("behaviour.data = 'closed'");
  EXPECT_EQ(Eval("behaviour.data"), "closed");
}

TEST_F(ScriptHostBindings, UtilAddsClickHandlersAndABehaviourReplacesThem) {
  // Handlers added through Util pile up, run in the order they were added and receive no
  // arguments.
  Run("Corvane.Util.AddClick(shop, Shop.First) Corvane.Util.AddClick(shop, Shop.Second)");
  Click(shop);
  EXPECT_THAT(TakeCalls(), ElementsAre("Shop.First()", "Shop.Second()"));

  // AddClick on a behaviour drops the handlers already on the node, including those from Util, so
  // of the first four just Fourth remains. It receives the node, and the nil call after it changes
  // nothing.
  Run(R"(
    behaviour = shop:AddComponent(LuaBehaviour)
    behaviour:AddClick(shop, Shop.Third)
    behaviour:AddClick(shop, Shop.Fourth)
    behaviour:AddClick(shop, nil))");
  Click(shop);
  EXPECT_THAT(TakeCalls(), ElementsAre("Shop.Fourth(Shop)"));
  Run("function buy() end behaviour:AddClick(Node('Buy'), buy)");
  EXPECT_EQ(Eval("behaviour.buttons.Buy == buy and type(behaviour.buttons.Shop)"), "function");
  // Handlers are filed under the node's name, so a different node that is also called Buy removes
  // the entry.
  Run("behaviour:RemoveClick(Node('Buy'))");
  EXPECT_EQ(Eval("behaviour.buttons.Buy"), "nil");

  // Each entry ends the handler added just before it. The third does so by giving another node
  // named Shop the same entry. DestroyNow has to come last because each pass still uses the
  // behaviour.
  for (const char* silence : {"behaviour:RemoveClick(shop)", "behaviour:ClearClick()",
                              "behaviour:AddClick(Node('Shop'), Shop.Namesake)", "behaviour:DestroyNow()"}) {
    Run(std::string("behaviour:AddClick(shop, Shop.Fifth) ") + silence);
    Click(shop);
    EXPECT_THAT(TakeCalls(), IsEmpty()) << silence;
  }
}

TEST_F(ScriptHostBindings, TheHelperFindsClassesAndWrapsFunctions) {
  EXPECT_EQ(Eval("LuaHelper.GetType('TimerManager') == TimerManager"), "true");
  EXPECT_EQ(Eval("LuaHelper.GetType('Nothing')"), "nil");
  // GetType also finds a component class by its registered name, and AddComponent accepts the
  // result.
  EXPECT_EQ(Eval("shop:AddComponent(LuaHelper.GetType('TestCheck')).className"), "TestCheck");
  // Action drops the argument it is called with, while VoidDelegate passes its node on. A nil
  // function is accepted by OnJsonCallFunc.
  Run(R"(
    LuaHelper.Action(Shop.Plain)(1)
    LuaHelper.VoidDelegate(Shop.WithNode)(shop)
    LuaHelper.OnCallLuaFunc('héllo', Shop.Bytes)
    LuaHelper.OnJsonCallFunc('héllo', nil))");
  EXPECT_THAT(TakeCalls(), ElementsAre("Shop.Plain()", "Shop.WithNode(Shop)", "Shop.Bytes(héllo)"));
  // The two logs count differently: é takes two bytes, so héllo is 6 bytes here and 5 characters
  // in the next line.
  EXPECT_EQ(Logged("OnCallLuaFunc length:>>6"), 1);
  EXPECT_EQ(Logged("OnJsonCallback data:>>héllo lenght:>>5"), 1);
}

TEST_F(ScriptHostBindings, TimersTickStopResumeAndLeave) {
  Run(R"(
    timers = shop:AddComponent(TimerManager)
    keptTarget = {TimerUpdate = function() end}
    kept = TimerInfo('kept', keptTarget)
    leaving = TimerInfo('leaving', {TimerUpdate = function() timers:RemoveTimerEvent(leaving) end})
    for _, info in ipairs{leaving, kept, kept} do timers:AddTimerEvent(info) end)");
  RunSeconds(2.5);
  // The ticks are joined as text: 3 for kept and 1 for leaving. Adding kept twice does not double
  // its ticks, and leaving can remove itself during an update without disturbing kept.
  EXPECT_EQ(Eval("kept.tick .. leaving.tick"), "31");
  // leaving has already been removed, so resuming it does not bring it back, while kept is merely
  // paused.
  Run("timers:StopTimerEvent(kept) timers:ResumeTimerEvent(leaving)");
  RunSeconds(1);
  EXPECT_EQ(Eval("kept.tick .. leaving.tick"), "31");
  Run("timers:ResumeTimerEvent(kept) timers:StartTimer(10)");
  RunSeconds(5);
  // Starting the timer ticks once straight away, taking 3 to 4, and the next tick at an interval
  // of 10 lies beyond the five seconds.
  EXPECT_EQ(Eval("kept.tick"), "4");
  Run("timers:StopTimer()");
  RunSeconds(10);
  EXPECT_EQ(Eval("kept.tick"), "4");
  EXPECT_THAT(ErrorOf("TimerInfo('bad', {})"), HasSubstr("TimerUpdate"));
  EXPECT_EQ(Eval("kept.target == keptTarget"), "true");

  // No frames run before the check, so StartTimer must call the new target immediately.
  Run("kept.target = {TimerUpdate = function(self) self.ticked = true end} timers:StartTimer(1)");
  EXPECT_EQ(Eval("kept.target.ticked"), "true");
  EXPECT_THAT(ErrorOf("kept.target = {}"), HasSubstr("TimerUpdate"));
}

TEST_F(ScriptHostBindings, TheSoundManagerKeepsAPlayingBackgroundClip) {
  // 8000 samples in one channel at 8000 per second make a clip of exactly one second.
  const auto theme = std::make_shared<platform::AudioClip>(std::vector<int16_t>(8000), 1, 8000);
  theme->SetName("theme");
  const auto& source = shop.Add<platform::AudioSource>();
  Lua().Globals().Set("theme", theme);
  Run("sounds = shop:AddComponent(SoundManager) sounds:Add('music/theme', theme)");
  RunFrames();
  Run("sounds:PlayBacksound('music/theme', true)");
  RunSeconds(1.5);
  Run("sounds:PlayBacksound('music/theme', true)");
  EXPECT_TRUE(source.IsPlaying());
  // 1.5 seconds into a looping one-second clip is 0.5. A restart by the repeated call would have
  // put the time back near 0.
  EXPECT_NEAR(source.Time(), 0.5, 0.05);
  // Asking for an unknown clip with false clears the source instead of leaving the old clip in
  // place.
  Run("sounds:PlayBacksound('other', false)");
  EXPECT_EQ(source.Clip(), nullptr);

  const auto sourceCount = [] { return platform::Scenes::FindComponents<platform::AudioSource>().size(); };
  Run("sounds:Play(theme, Vec3.zero)");
  EXPECT_EQ(sourceCount(), 2u);
  platform::StoredSettings::SetInt("velquorin_SoundEffect", 0);
  Run("sounds:Play(theme, Vec3.zero)");
  // The first Play added one source beside the background one. With the stored sound effect
  // setting at 0, the second Play adds none.
  EXPECT_EQ(sourceCount(), 2u);
}

TEST_F(ScriptHostBindings, AScriptMayDestroyItsOwnHost) {
  Lua().Globals().Set("host", manager);
  // Waiting a frame makes the destruction happen inside a resumed routine. The collection then
  // tries to free what the routine may still need, and the rename proves that it ran on to its
  // end.
  Run("Routine.Start(function() Routine.NextFrame() host.node:DestroyNow() collectgarbage() shop.name = "
      "'after' end)");
  RunFrames(3);
  EXPECT_FALSE(manager);
  EXPECT_EQ(shop.Name(), "after");
}

}  // namespace
