/*
 * Shows the animation classes to Lua: clips, the controller that lists them, and the animator that
 * plays them. Clips and their lengths can be reached from the controller and from the animator
 * alike.
 */
#include "bindings/bindings.h"
#include "platform/animation/animator.h"
#include "platform/lua/binder.h"

using namespace platform;

void BindAnimation(lua::State& lua) {
  lua.Class<AnimationClip>("AnimationClip")
      .Property("length", &AnimationClip::Length)
      .Property("isLooping", &AnimationClip::IsLooping);

  lua.Class<AnimatorController>("AnimatorController")
      .Property("clips", &AnimatorController::Clips)
      .Method("ClipLength", &AnimatorController::ClipLength);

  // Only the controller and the speed have a setter. The state's name, length and normalized time
  // come with a getter alone, so scripts influence them through methods such as Play,
  // PlayFromStart and SetInteger.
  lua.Class<Animator>("Animator")
      .Property("controller", &Animator::Controller, &Animator::SetController)
      .Property("clips", &Animator::Clips)
      .Method("ClipLength", &Animator::ClipLength)
      .Property("speed", &Animator::Speed, &Animator::SetSpeed)
      .Method("Play", &Animator::Play)
      .Method("PlayFromStart", &Animator::PlayFromStart)
      .Method("Update", &Animator::Update)
      .Method("HasState", &Animator::HasState)
      .Property("stateName", &Animator::StateName)
      .Property("stateLength", &Animator::StateLength)
      .Property("normalizedTime", &Animator::NormalizedTime)
      .Method("GetInteger", &Animator::GetInteger)
      .Method("SetInteger", &Animator::SetInteger)
      .Method("GetBool", &Animator::GetBool)
      .Method("SetBool", &Animator::SetBool);
}
