#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/animation/animation_clip.h"
#include "platform/core/math.h"

namespace platform {

class Component;
class Node;

/// What a track drives in one particular tree, seen as up to four numbers.
class AnimatedProperty {
 public:
  /// Whether a track may name this property.
  static bool IsName(std::string_view property);

  /// Finds the target, which may allocate. One that the tree does not have is reported once, and then
  /// left alone.
  AnimatedProperty(Node& root, const AnimationClip::Track& track);

  /// Takes the present value as the one that Restore puts back.
  void TakeRest();

  bool IsTargetOf(const AnimationClip::Track& track) const {
    return track.path == path_ && track.property == name_;
  }
  /// Sets the channels that the track drives to their values at that time.
  void Show(const AnimationClip::Track& track, float time);
  /// Puts back the value that it had at the last TakeRest.
  void Restore() { Write(rest_); }

 private:
  enum class Kind { Missing, Position, Rotation, Scale, Active, Enabled, Field };
  using FieldPointer = std::variant<float*, int32_t*, bool*, Vec2*, Vec3*, Vec4*, Color*, Rect*>;

  static Kind KindOfNodeProperty(std::string_view property);
  Kind BindComponent(Node& node);
  bool Exists() const;
  Vec4 Read() const;
  void Write(Vec4 value);

  std::string path_;
  std::string name_;
  Kind kind_ = Kind::Missing;
  Handle<Node> node_;
  Handle<Component> component_;
  FieldPointer field_;  ///< Good while the component is.
  Vec4 rest_;
  /// The angles as they were last written, since a rotation does not give the same ones back.
  Vec3 angles_;
};

}  // namespace platform
