/*
 * Packs small scenes into bundles, enters them as a game's scripts would and checks what becomes
 * of their components and assets. One test has a script light a component that destroys itself,
 * its neighbours and their parent, once during the frame step and once from a routine. The other
 * lets the sweeps for unused assets run while a scene and a clone still hold clips, a controller
 * and a sound. Both go through PackedScene::Enter, which registers Fuse, packs, launches and waits
 * for the scene, so Lua can be used only after it.
 */
#include "bridge/script/lua_manager.h"
#include "platform/animation/animator.h"
#include "platform/assets/built_in.h"
#include "platform/audio/audio_source.h"
#include "platform/core/files.h"
#include "platform/lua/binder.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "support/host/game_test.h"

using namespace platform;

namespace {

/// Once lit, it takes itself, the other fuses and their common parent with it.
class Fuse : public Component {
 public:
  void DeclareFields(Fields& fields) override { fields("neighbours", neighbours); }

  // Sets a flag and no more, so the destruction happens in the frame step and not inside the call
  // from Lua.
  void LightForAStep() { lit_ = true; }
  void LightForARoutine() { StartRoutine(Burn()); }

  void OnFrameStep() override {
    if (lit_) Blow();
  }
  // Reports each component as it goes, so the order of the names shows the order of destruction.
  void OnDestroyed() override { onGone(Name()); }

  std::vector<Handle<Fuse>> neighbours;
  Event<std::string> onGone;

 private:
  // Blow destroys the component that owns this routine, so the routine must not be resumed after
  // the next co_await. The line after it is reached only if that rule is broken.
  Routine Burn() {
    co_await Seconds{0.05f};
    Blow();
    co_await NextFrame{};
    ADD_FAILURE() << "a routine outlived its component";
  }

  // The parent is fetched first, while the node can still be asked for it. The list of neighbours
  // is read after DestroyNow, so the object has to stay in memory until the running method
  // returns. The handles are tested because a neighbour or the parent may be gone already.
  void Blow() {
    const Handle<Node> parent = GetNode().Parent();
    DestroyNow();
    for (const Handle<Fuse>& neighbour : neighbours) {
      if (neighbour) neighbour->GetNode().DestroyNow();
    }
    if (parent) parent->DestroyNow();
  }

  bool lit_ = false;
};

class PackedScene : public GameTest {
 protected:
  /// Packs the scene "Stage" and enters it the way a game's scripts do.
  void Enter(const std::string& nodes, ContentFiles files = {}) {
    // The type is made known before the launch, so that the "Fuse" entries of a scene can be
    // turned into components.
    RegisterComponents<Fuse>();
    files["Assets/Art/Scene/Stage.scene"] = R"({"nodes": )" + nodes + "}";
    Pack("package", "1.0.0", "", std::move(files));
    Launch();
    ASSERT_TRUE(RunUntilScriptsRun());
    Run("LuaHelper.GetPageManager():EnterFightScene(1, 'Stage', function() end)");
    // The scene loads over several frames and the script's callback is empty, so the wait looks
    // for the scene itself.
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find("Stage")); }));
  }

  void Run(const std::string& source) { Common::luaManager->Lua()->DoString(source); }
};

TEST_F(PackedScene, AScriptLightsAComponentThatDestroysItselfAndItsNeighbours) {
  Enter(R"([{"name": "LightForAStep", "template": "Assets/fuses.template"},
            {"name": "LightForARoutine", "template": "Assets/fuses.template"}])",
        {{"Assets/fuses.template", R"({"children": [
           {"name": "before", "components": [{"type": "Fuse"}]},
           {"name": "lit", "components": [{"type": "Fuse", "neighbours": ["../before", "../after"]}]},
           {"name": "after", "components": [{"type": "Fuse"}]}]})"}});
  // The binding has to follow Enter, because the Lua state belongs to the launched game.
  Common::luaManager->Lua()
      ->Class<Fuse>("Fuse")
      .Method("LightForAStep", &Fuse::LightForAStep)
      .Method("LightForARoutine", &Fuse::LightForARoutine)
      .Event("onGone", &Fuse::onGone);

  for (const std::string how : {"LightForAStep", "LightForARoutine"}) {
    // The fuses come in the order of the template, so fuses[2] is "lit" and fuses[3] is "after".
    // Blow goes first for itself and then through its neighbours in their listed order, which
    // gives "lit before after".
    Run("local how = '" + how + R"('
      gone, fuses = {}, Scenes.FindNode(how):GetComponentsInChildren(Fuse)
      for _, fuse in ipairs(fuses) do fuse.onGone = function(name) gone[#gone + 1] = name end end
      -- The last one is lit too, but its turn never comes.
      fuses[2][how](fuses[2])
      fuses[3][how](fuses[3]))");
    // Ten frames are enough for the routine too, as 0.05 s is about three frames at 60 a second.
    RunFrames(10);
    EXPECT_EQ(Eval("table.concat(gone, ' ')"), "lit before after") << how;
    EXPECT_FALSE(Scenes::FindNode(how));
    // The Lua table still refers to the destroyed component. A call on it has to end in a Lua
    // error that names the type.
    EXPECT_THAT(Eval("select(2, pcall(fuses[2].LightForAStep, fuses[2]))"),
                testing::HasSubstr("Fuse.LightForAStep: self: expected Fuse, found a destroyed Fuse"));
  }
}

TEST_F(PackedScene, ClipsControllersAndSoundsArriveFromBundlesOfTheirOwn) {
  Enter(
      R"([{"name": "bell", "components": [
              {"type": "Animator", "controller": "Assets/bell.controller"},
              {"type": "AudioSource", "clip": "Assets/ring.wav", "playOnEnable": true, "loop": true}]},
            {"name": "rope", "components": [{"type": "SimpleAnimation", "clip": "Assets/lift.clip"}]}])",
      {{"Assets/lift.clip", R"({"tracks": {"position.y": [[0, 0], [0.5, 3]]}})"},
       {"Assets/bell.controller", R"({"states": {"rise": "Assets/lift.clip"}})"},
       {"Assets/ring.wav", Files::Read(SAMPLE_CONTENT "/Assets/GameRes/BuildRes/Sound/bgm_main.wav").value()},
       {"resources/hall.mixer", R"({"Master": 0.5, "Master/bells": 0.5})"}});
  // The clone shares the controller, clip and sound with the original, so it shows whether shared
  // assets survive as well.
  const Handle<Node> bell = Await("bell"), clone = bell->Clone();
  // Long enough for the sweeps of unused bundles and assets, which must spare what the scene holds.
  Run("Resources.ReleaseUnused()");
  RunFrames(12 * 60);

  // The track ends at 0.5 s with y at 3. The bells get there through the controller's state, the
  // rope by playing the clip directly.
  for (const Handle<Node>& node : {bell, clone, Await("rope")})
    EXPECT_EQ(node->Position().y, 3) << node->Name();
  // The clip is asked for by the name of its file, "lift", and not by the controller's state,
  // "rise".
  EXPECT_EQ(clone->Get<Animator>()->ClipLength("lift"), 0.5f);
  EXPECT_TRUE(clone->Get<AudioSource>()->IsPlaying());
  EXPECT_FALSE(clone->Get<AudioSource>()->Clip()->IsDestroyed());
  // A group's gain is multiplied by that of its parent: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(BuiltIn::Load<AudioMixer>("hall")->FindGroups("Master/bells").at(0)->Gain(), 0.25f);
}

}  // namespace
