/*
 * Checks the script bindings of animation, audio and physics. A test builds a node from JSON,
 * hands it to Lua as the global `node`, and lets scripts change its components. The effects are
 * read back through `Eval` or from the engine itself.
 */
#include "bindings/bindings.h"
#include "platform/animation/animation_components.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_components.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_components.h"
#include "support/bridge/script_test.h"

using namespace platform;

namespace {

struct WorldScripts : ScriptTest {
  WorldScripts() : ScriptTest(BindAll) {
    // The components have to be registered before `Build` meets their type names in the JSON.
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterPhysicsComponents();
  }

  // Passes the node through a script function, because that converts the handle to a script value;
  // the function stores it in the global `node`.
  void Offer(std::string_view json) {
    Node& node = Build(json);
    Run("function Take(given) node = given end");
    Lua().GetFunction("Take").Call(Handle<Node>(node));
  }
};

TEST_F(WorldScripts, DriveAnAnimator) {
  Offer(R"({"components": [{"type": "Animator", "controller": {
    "states": {"in": {"length": 1}, "out": {"length": 2}}, "transitions": [{"to": "out", "when": {"out": true}}]}}]})");
  // At speed 2 an update of 0.5 s advances the state by 1 s, which is half of the 2 s that "out"
  // lasts.
  Run("animator = node:GetComponent('Animator') animator.speed = 2 animator:SetBool('out', true) "
      "animator:Update(0.5)");
  EXPECT_EQ(Eval("animator.stateName .. ' ' .. animator.normalizedTime .. ' ' .. animator.clips[2].length"),
            "out 0.5 2");
  // Without a controller, playing and updating must do nothing rather than fail.
  Run("animator.controller = nil animator:Play('in') animator:Update(1)");
  EXPECT_EQ(Eval("#animator.clips"), "0");
}

TEST_F(WorldScripts, PlaySoundsAndShapeColliders) {
  // 4000 samples at 8000 per second last 0.5 s, so the sound is over after the 0.6 s below. It
  // must outlive the clearing of `source.clip`, as it was started as a one-shot.
  assets["beep.wav"] = std::make_shared<AudioClip>(std::vector<int16_t>(4000), 1, 8000);
  Offer(R"({"components": [{"type": "AudioSource", "clip": "beep.wav"}]})");
  Run(R"(source = node:GetComponent(AudioSource)
         source:PlayOneShot(source.clip)
         source.clip = nil
         local box = node:AddComponent(BoxCollider)
         box.center = {x = 0, y = 0, z = 5})");
  EXPECT_EQ(Eval("source.isPlaying"), "true");
  RunSeconds(0.6f);
  EXPECT_EQ(Eval("source.isPlaying"), "false");
  // The box is centred at z = 5 and reaches 0.5 to each side, so the ray from the origin meets it
  // at 4.5.
  EXPECT_EQ(Physics::Raycast({}, 10).value().distance, 4.5f);
  EXPECT_EQ(Eval("node:GetComponent(Collider).isTrigger"), "false");
}

}  // namespace
