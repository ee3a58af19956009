#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/assets/asset.h"
#include "platform/scene/message.h"

namespace platform {

/// Curves that move nodes and set fields below the node that plays the clip, and events on the way.
class AnimationClip final : public Asset {
 public:
  struct Track {
    std::string path;      ///< From the playing node; empty for that node itself.
    std::string property;  ///< "position", "rotation", "scale", "active" or "<component>.<field>".
    /// The one channel that is driven, or -1 for all of them.
    int channel = -1;
    /// One for each channel; a single curve serves them all.
    std::vector<Curve> curves;
  };

  /// Sent as a message to the playing node.
  struct TimedEvent {
    float time = 0;
    std::string method;
    Message::Argument argument;
  };

  /// Throws JsonError. See docs/content/animation.md for the record.
  static std::shared_ptr<AnimationClip> FromJson(const Json& record, Linker& linker);

  /// Seconds.
  float Length() const { return length_; }
  bool IsLooping() const { return looping_; }
  const std::vector<Track>& Tracks() const { return tracks_; }
  /// In order of time.
  const std::vector<TimedEvent>& Events() const { return events_; }

 private:
  float length_ = 0;
  bool looping_ = false;
  std::vector<Track> tracks_;
  std::vector<TimedEvent> events_;
};

/// A content path, or the clip's record in place.
void ReadField(std::shared_ptr<AnimationClip>& field, const Json& json, Linker& linker);

}  // namespace platform
