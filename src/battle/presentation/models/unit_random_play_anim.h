#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/engine_types.h"
#include "foundation/random_models.h"

namespace platform {
class AnimationClip;
class Animator;
}  // namespace platform

class DelayToInvoke;

/// Makes a displayed model play its idle clip a random number of times, then one of its extra clips, and
/// so on. A clip is played as the animator's state of the same name.
class UnitRandomPlayAnim final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;

  std::shared_ptr<platform::AnimationClip> qishi_clip;  ///< The idle clip.
  std::vector<std::shared_ptr<platform::AnimationClip>> ran_clips;
  RandomIntModel rm{2, 5};  ///< Idle plays between two extra clips; the maximum is never drawn.

 private:
  void StartRound();
  void CountIdlePlay();
  void Play(const platform::AnimationClip& clip, void (UnitRandomPlayAnim::*afterwards)());

  Handle<DelayToInvoke> act;
  Handle<platform::Animator> animator;
  int32_t t_count = 0;
  int32_t index = 0;
  std::string _clipName;
};
