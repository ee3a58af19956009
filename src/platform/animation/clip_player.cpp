/*
 * Turns elapsed time into poses and events for one tree. Advance binds the clip, lets new
 * properties take their resting values, adds the time, shows the pose and then sends the events
 * that were passed. Poses and events may call back into Rewind, so the steps compare the rewind
 * count with the one they started from and stop when it differs.
 */
#include "platform/animation/clip_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace platform {

void ClipPlayer::Rewind() {
  time_ = lap_ = 0;
  nextEvent_ = 0;
  // Makes the next pose show even if its time is the same. shown_ stays, so that this pose can
  // still restore what the last clip drove.
  shownTime_.reset();
  ++rewinds_;
}

bool ClipPlayer::Advance(Node& root, const std::shared_ptr<AnimationClip>& clip, float seconds) {
  const BoundClip& bound = shown_ && shown_->clip == clip ? *shown_ : Bind(root, clip);
  // Must come before ShowPose, which would otherwise overwrite the values to be remembered.
  for (; rested_ < properties_.size(); ++rested_) properties_[rested_].TakeRest();
  const uint32_t rewinds = rewinds_;
  const bool moves = seconds > 0 && std::isfinite(seconds);
  if (moves) time_ += seconds;

  ShowPose(bound);
  if (moves && rewinds == rewinds_) SendEvents(root, *bound.clip);
  return rewinds == rewinds_;
}

const ClipPlayer::BoundClip& ClipPlayer::Bind(Node& root, const std::shared_ptr<AnimationClip>& clip) {
  const auto known = std::ranges::find(clips_, clip, &BoundClip::clip);
  if (known != clips_.end()) return *known;

  BoundClip bound{clip};
  for (const AnimationClip::Track& track : clip->Tracks()) {
    // Clips that drive the same target share one property, and with it one resting value.
    const auto found = std::ranges::find_if(properties_, [&](const auto& p) { return p.IsTargetOf(track); });
    bound.targets.push_back(found != properties_.end() ? &*found : &properties_.emplace_back(root, track));
  }
  return clips_.emplace_back(std::move(bound));
}

void ClipPlayer::ShowPose(const BoundClip& bound) {
  const AnimationClip& clip = *bound.clip;
  const double length = clip.Length();
  const auto time = static_cast<float>(clip.IsLooping() ? std::fmod(time_, length) : std::min(time_, length));
  if (std::exchange(shownTime_, time) == time) return;

  const uint32_t rewinds = rewinds_;
  const BoundClip* before = std::exchange(shown_, &bound);
  if (before && before != &bound) {
    for (AnimatedProperty* property : before->targets) {
      if (!bound.DrivesWholly(property)) property->Restore();
    }
  }
  for (size_t i = 0; i < bound.targets.size() && rewinds == rewinds_; ++i) {
    bound.targets[i]->Show(clip.Tracks()[i], time);
  }
}

bool ClipPlayer::BoundClip::DrivesWholly(const AnimatedProperty* property) const {
  for (size_t i = 0; i < targets.size(); ++i) {
    if (targets[i] == property && clip->Tracks()[i].channel < 0) return true;
  }
  return false;
}

void ClipPlayer::SendEvents(Node& root, const AnimationClip& clip) {
  const std::vector<AnimationClip::TimedEvent>& events = clip.Events();
  if (events.empty()) return;
  // After a leap over many laps, only the events of the last whole one are made up for.
  if (clip.IsLooping()) lap_ = std::max(lap_, std::floor(time_ / clip.Length()) - 1);

  const uint32_t rewinds = rewinds_;
  // Two rounds cover the last whole lap and the one under way. A leap from the start to 9 s in a 2
  // s loop puts lap_ at 3, so a lone event at 0.5 is sent for 6.5 and for 8.5.
  for (size_t sent = 0; sent < 2 * events.size() && nextEvent_ < events.size(); ++sent) {
    const AnimationClip::TimedEvent& event = events[nextEvent_];
    if (rewinds != rewinds_ || lap_ * clip.Length() + event.time > time_) return;
    // Counted before it is sent, because the receiver may rewind the player and that reset must
    // stand.
    if (++nextEvent_ == events.size() && clip.IsLooping()) {
      nextEvent_ = 0;
      ++lap_;
    }
    if (root.IsActiveInHierarchy() && !root.Send({event.method, event.argument})) {
      Log::WarningOnce(
          fmt::format("nothing on \"{}\" takes the animation event \"{}\"", root.Name(), event.method));
    }
  }
}

}  // namespace platform
