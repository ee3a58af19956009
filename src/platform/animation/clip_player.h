#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/animation/animated_property.h"

namespace platform {

/// Plays clips on one tree, one clip at a time. Poses and events call out to other code, which may start
/// another clip on the same player.
class ClipPlayer {
 public:
  /// Looks up the clip's targets now, so that playing it later allocates nothing. What the clip drives
  /// still takes its resting value at the next Advance, as it would if it were bound then.
  void Prepare(Node& root, const std::shared_ptr<AnimationClip>& clip) { Bind(root, clip); }
  /// Goes back to time 0, with the events still to come.
  void Rewind();
  /// Moves on, shows the pose and sends the events that were passed. False when it was rewound meanwhile.
  bool Advance(Node& root, const std::shared_ptr<AnimationClip>& clip, float seconds);

  /// Seconds since the last rewind, past the end too.
  double Time() const { return time_; }

 private:
  struct BoundClip {
    std::shared_ptr<AnimationClip> clip;
    std::vector<AnimatedProperty*> targets;  ///< One for each track.

    bool DrivesWholly(const AnimatedProperty* property) const;
  };

  const BoundClip& Bind(Node& root, const std::shared_ptr<AnimationClip>& clip);
  void ShowPose(const BoundClip& bound);
  void SendEvents(Node& root, const AnimationClip& clip);

  // These only grow, so what a call in progress refers to stays in place.
  std::deque<AnimatedProperty> properties_;
  std::deque<BoundClip> clips_;
  /// How many of the properties have taken their resting values.
  size_t rested_ = 0;

  const BoundClip* shown_ = nullptr;
  std::optional<float> shownTime_;
  double time_ = 0;
  /// The next event to send, and the lap of the clip that it belongs to.
  size_t nextEvent_ = 0;
  double lap_ = 0;
  uint32_t rewinds_ = 0;
};

}  // namespace platform
