/*
 * Builds animation clips from JSON. Each member of "tracks" names its target in the key and lists
 * rows of a time and values, which become one curve for each channel; "events" become timed method
 * calls. FromJson reads the record first, then the tracks, then the events, because the clip's
 * length depends on the last of both. Input that breaks a rule ends in Json::Reject.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/animation/animated_property.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

using Track = AnimationClip::Track;
using TimedEvent = AnimationClip::TimedEvent;

/// Splits "<path>:<property>.<channel>", of which only the property is needed.
Track ParseTarget(const std::string& target) {
  // Splits at the last colon, so the path may contain colons itself. Without one, the whole text
  // is the property and the path stays empty, which stands for the root.
  const size_t colon = target.rfind(':');
  Track track{.property = target};
  if (colon != std::string::npos) track = {target.substr(0, colon), target.substr(colon + 1)};

  std::string& property = track.property;
  const size_t size = property.size();
  if (size > 2 && property[size - 2] == '.') {
    const size_t letter = std::string_view("xyzwrgba").find(property.back());
    // The letter counts as a channel only if a full property name remains. "Image.color.a" becomes
    // "Image.color" with channel 3, while "Label.x" stays the field x of Label.
    if (letter != std::string_view::npos && AnimatedProperty::IsName(property.substr(0, size - 2))) {
      // Both letter sets share the numbers 0 to 3: b is at index 6, which gives channel 2, the
      // same as z.
      track.channel = static_cast<int>(letter % 4);
      property.resize(size - 2);
    }
  }
  if (!AnimatedProperty::IsName(property)) {
    Json(property).Reject("position, rotation, scale, active or <component>.<field>");
  }
  return track;
}

Track ReadTrack(const std::string& target, const Json& keys, bool smooth, Linker& linker) {
  Track track = ParseTarget(target);
  std::vector<std::vector<float>> rows;
  ReadField(rows, keys, linker);
  const size_t width = rows.empty() ? 0 : rows.front().size();
  const bool even = std::ranges::all_of(rows, [&](const auto& row) { return row.size() == width; });
  // A row is a time plus one to four values, or exactly one value when the target names a channel.
  // A track without keys has width 0 and is refused too.
  if (!even || width < 2 || width > (track.channel < 0 ? 5u : 2u)) {
    keys.Reject("keys of one length, each a time and a value for each channel");
  }

  // Turns rows into columns: the rows [0, 1, 2] and [1, 3, 4] give one curve with 1 at time 0 and
  // 3 at time 1, and another with 2 and 4.
  for (size_t column = 1; column < width; ++column) {
    std::vector<Curve::Key> channel;
    for (const auto& row : rows) channel.push_back({row[0], row[column]});
    track.curves.push_back(smooth ? Curve::Smooth(std::move(channel)) : Curve(std::move(channel)));
  }
  return track;
}

Message::Argument ReadArgument(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  if (json.IsNumber()) return json.AsNumber();
  return json.AsText();
}

TimedEvent ReadEvent(const Json& json, Linker& linker) {
  const Json::List& parts = json.AsList();
  if (parts.size() < 2 || parts.size() > 3) json.Reject("a time, a method name and at most one argument");
  TimedEvent event{.method = parts[1].AsText()};
  ReadField(event.time, parts[0], linker);
  if (parts.size() == 3) event.argument = ReadArgument(parts[2]);
  return event;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& record, Linker& linker) {
  auto clip = std::make_shared<AnimationClip>();
  std::string name;
  std::optional<float> length;
  bool smooth = false;
  Json tracks = Json::Record(), events = Json::List();
  Fields()("name", name)("length", length)("loop", clip->looping_)("smooth", smooth)("tracks", tracks)(
      "events", events)
      .Read(record, linker);
  clip->SetName(std::move(name));

  float lastKey = 0;
  for (const auto& member : tracks.AsRecord()) {
    ReadAt(member.first,
           [&] { clip->tracks_.push_back(ReadTrack(member.first, member.second, smooth, linker)); });
    // The first curve is enough, since all curves of a track share their key times.
    lastKey = std::max(lastKey, clip->tracks_.back().curves.front().EndTime());
  }
  ReadAt("events", [&] {
    for (const Json& event : events.AsList()) clip->events_.push_back(ReadEvent(event, linker));
  });
  // A stable sort keeps events of the same time in the order in which they were written.
  std::ranges::stable_sort(clip->events_, {}, &TimedEvent::time);

  const float lastEvent = clip->events_.empty() ? 0 : std::max(0.f, clip->events_.back().time);
  // A given length may cut keys off but not events. With keys up to 2 and an event at 3 the length
  // defaults to 3, and a given 2.5 is refused. As lastEvent is at least 0, the same test refuses a
  // negative length.
  clip->length_ = length.value_or(std::max(lastKey, lastEvent));
  if (clip->length_ < lastEvent)
    Json(double{clip->length_}).Reject("a length from 0 up that covers the events");
  // A clip without duration has no period to repeat.
  if (clip->length_ == 0) clip->looping_ = false;
  return clip;
}

void ReadField(std::shared_ptr<AnimationClip>& field, const Json& json, Linker& linker) {
  if (json.IsRecord()) {
    field = AnimationClip::FromJson(json, linker);
  } else {
    // The explicit template argument selects the general reader; a plain call would pick this
    // overload again and recurse without end.
    ReadField<AnimationClip>(field, json, linker);
  }
}

}  // namespace platform
