/*
 * Plays the idle clip a drawn number of times, then one extra clip, and starts over. Each Play
 * sets a delayed call for the clip's length, and that call picks the next step, so the chain needs
 * no update method.
 */
#include "battle/presentation/models/unit_random_play_anim.h"

#include "foundation/delay_to_invoke.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"

void UnitRandomPlayAnim::DeclareFields(Fields& fields) {
  fields("qishi_clip", qishi_clip)("ran_clips", ran_clips)("rm", rm);
}

void UnitRandomPlayAnim::OnStarted() {
  animator = GetNode().Get<platform::Animator>();
  if (!animator || !qishi_clip) return;
  // Not the node's first service, which belongs to the model and runs in the unit's time.
  act = GetNode().Add<DelayToInvoke>();
  StartRound();
}

void UnitRandomPlayAnim::StartRound() {
  t_count = platform::Random().Range(rm.最小值, rm.最大值);
  index = 0;
  Play(*qishi_clip, &UnitRandomPlayAnim::CountIdlePlay);
}

void UnitRandomPlayAnim::CountIdlePlay() {
  // The idle clip has already run once when this is first called. With rm at 2 and 5 the count is
  // 2, 3 or 4; for 3, index 1 and 2 play it again and 3 moves on to an extra clip.
  if (++index != t_count) return Play(*qishi_clip, &UnitRandomPlayAnim::CountIdlePlay);
  if (ran_clips.empty()) return StartRound();
  const auto& extra = ran_clips[platform::Random().Range(0, static_cast<int32_t>(ran_clips.size()))];
  Play(extra ? *extra : *qishi_clip, &UnitRandomPlayAnim::StartRound);
}

void UnitRandomPlayAnim::Play(const platform::AnimationClip& clip, void (UnitRandomPlayAnim::*afterwards)()) {
  if (!animator) return;
  if (std::exchange(_clipName, clip.Name()) != clip.Name()) animator->Play(_clipName);
  act->DelayToInvokeNoGcDo(
      [self = Handle(this), afterwards] {
        if (self) (self.Get()->*afterwards)();
      },
      clip.Length());
}
