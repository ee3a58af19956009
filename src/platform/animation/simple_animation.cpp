/*
 * Plays a single clip on the component's node through its own clip player. Enabling rewinds the
 * player, binds the clip and joins the list that is stepped in the animation phase; disabling only
 * leaves that list and does not touch the pose.
 */
#include "platform/animation/simple_animation.h"

#include "platform/animation/clip_player.h"
#include "platform/core/clock.h"
#include "platform/core/frame_phase.h"
#include "platform/core/per_run.h"
#include "platform/scene/fields.h"
#include "platform/scene/live_list.h"

namespace platform {
namespace {

struct LiveAnimations : LiveList<SimpleAnimation> {
  LiveAnimations() {
    EveryFrame(FramePhase::Animation,
               [this] { StepEach([](SimpleAnimation& animation) { animation.Update(Clock::Delta()); }); });
  }
};

}  // namespace

SimpleAnimation::SimpleAnimation() : player_(std::make_unique<ClipPlayer>()) {}
SimpleAnimation::~SimpleAnimation() = default;

void SimpleAnimation::DeclareFields(Fields& fields) { fields("clip", clip_); }

void SimpleAnimation::OnEnabled() {
  player_->Rewind();
  // Now rather than at the first frame, which may be one that otherwise allocates nothing.
  if (clip_) player_->Prepare(GetNode(), clip_);
  PerRun<LiveAnimations>().Add(*this);
}

void SimpleAnimation::OnDisabled() { PerRun<LiveAnimations>().Remove(*this); }

bool SimpleAnimation::IsPlaying() const {
  // A clip of length 0 that does not loop never counts as playing, as time 0 is not below it.
  return IsLive() && clip_ && (clip_->IsLooping() || player_->Time() < clip_->Length());
}

void SimpleAnimation::Update(float seconds) {
  if (clip_) player_->Advance(GetNode(), clip_, seconds);
}

}  // namespace platform
