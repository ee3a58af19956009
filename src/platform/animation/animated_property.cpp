/*
 * Ties an animation track to one target in a tree, which is a node property, a component's enabled
 * flag or a component field, and moves its value as a Vec4 whatever the real type is. The
 * constructor settles the kind, and Read and Write switch on it. TakeRest has to come before
 * Restore, which writes back what it stored. Show and TakeRest do nothing when the target is
 * missing or gone.
 */
#include "platform/animation/animated_property.h"

#include <fmt/core.h>

#include <utility>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

// A single number fills all four channels, though FromChannels reads only x back.
Vec4 ToChannels(float value) { return Vec4(value); }
Vec4 ToChannels(int32_t value) { return Vec4(static_cast<float>(value)); }
Vec4 ToChannels(bool value) { return Vec4(value ? 1.f : 0.f); }
Vec4 ToChannels(Vec2 value) { return Vec4(value, 0, 0); }
Vec4 ToChannels(Vec3 value) { return Vec4(value, 0); }
Vec4 ToChannels(Vec4 value) { return value; }
Vec4 ToChannels(const Color& value) { return {value.r, value.g, value.b, value.a}; }
Vec4 ToChannels(const Rect& value) { return {value.x, value.y, value.width, value.height}; }

template <class T>
T FromChannels(Vec4 value) {
  if constexpr (std::same_as<T, float>) {
    return value.x;
  } else if constexpr (std::same_as<T, int32_t>) {
    return RoundToInt(value.x);
  } else if constexpr (std::same_as<T, bool>) {
    // An animated flag switches halfway: between a key of 0 and a key of 1 it turns true at 0.5.
    return value.x >= 0.5f;
  } else if constexpr (std::same_as<T, Color> || std::same_as<T, Rect>) {
    return {value.x, value.y, value.z, value.w};
  } else {
    return T(value);
  }
}

/// Points `pointer` at the field when that has one of the types it can hold.
template <class... T>
bool FindField(const Fields& fields, std::string_view name, std::variant<T*...>& pointer) {
  const auto take = [&](auto* field) {
    if (field) pointer = field;
    return field != nullptr;
  };
  // Tries the types in order and stops at the first that the field has; if none fits, the pointer
  // stays as it was.
  return (take(fields.Find<T>(name)) || ...);
}

}  // namespace

AnimatedProperty::Kind AnimatedProperty::KindOfNodeProperty(std::string_view property) {
  if (property == "position") return Kind::Position;
  if (property == "rotation") return Kind::Rotation;
  if (property == "scale") return Kind::Scale;
  return property == "active" ? Kind::Active : Kind::Missing;
}

// Node properties stand alone and component fields need a dot: "position" and "Image.color" are
// names, "color" and "position.x" are not. A channel suffix therefore has to be cut off before
// asking.
bool AnimatedProperty::IsName(std::string_view property) {
  const size_t dot = property.find('.');
  const bool ofNode = KindOfNodeProperty(property.substr(0, dot)) != Kind::Missing;
  return dot == std::string_view::npos ? ofNode : !ofNode;
}

// An empty path means the root itself. The search for the node reads path_, so path_ must stay
// declared before node_.
AnimatedProperty::AnimatedProperty(Node& root, const AnimationClip::Track& track)
    : path_(track.path), name_(track.property), node_(path_.empty() ? Handle<Node>(root) : root.Find(path_)) {
  if (node_) {
    kind_ = KindOfNodeProperty(name_);
    if (kind_ == Kind::Missing) kind_ = BindComponent(*node_);
  }
  if (kind_ == Kind::Missing) {
    Log::WarningOnce(fmt::format("\"{}\" has no \"{}:{}\" to animate", root.Name(), path_, name_));
  }
}

void AnimatedProperty::TakeRest() {
  if (!Exists()) return;
  // Must precede Read, which answers a rotation from angles_ and not from the node.
  if (kind_ == Kind::Rotation) angles_ = node_->LocalEulerAngles();
  rest_ = Read();
}

AnimatedProperty::Kind AnimatedProperty::BindComponent(Node& node) {
  const size_t dot = name_.find('.');
  // An unknown component type and a node without that component both leave the handle empty, and
  // so end as Missing.
  if (const ComponentType* type = ComponentType::Find(name_.substr(0, dot))) component_ = node.Get(*type);
  if (!component_) return Kind::Missing;

  const std::string field = name_.substr(dot + 1);
  if (field == "enabled") return Kind::Enabled;
  return FindField(Fields::Of(*component_), field, field_) ? Kind::Field : Kind::Missing;
}

bool AnimatedProperty::Exists() const {
  if (kind_ == Kind::Enabled || kind_ == Kind::Field) return static_cast<bool>(component_);
  return kind_ != Kind::Missing && node_;
}

void AnimatedProperty::Show(const AnimationClip::Track& track, float time) {
  if (!Exists()) return;
  // Starts from the present value so that channels the track does not drive survive, and tracks
  // for "position.x" and "position.y" can work on one node together.
  Vec4 value = Read();
  if (track.channel >= 0) {
    value[track.channel] = track.curves.front().Evaluate(time);
  } else if (track.curves.size() == 1) {
    // One curve without a channel drives them all: a scale track at 2 gives 2, 2, 2.
    value = Vec4(track.curves.front().Evaluate(time));
  } else {
    for (size_t i = 0; i < track.curves.size(); ++i)
      value[static_cast<int>(i)] = track.curves[i].Evaluate(time);
  }
  Write(value);
}

Vec4 AnimatedProperty::Read() const {
  switch (kind_) {
    case Kind::Position: return ToChannels(node_->LocalPosition());
    case Kind::Rotation: return ToChannels(angles_);
    case Kind::Scale: return ToChannels(node_->LocalScale());
    case Kind::Active: return ToChannels(node_->IsActiveSelf());
    case Kind::Enabled: return ToChannels(component_->IsEnabled());
    case Kind::Field: return std::visit([](const auto* field) { return ToChannels(*field); }, field_);
    case Kind::Missing: break;
  }
  return {};
}

void AnimatedProperty::Write(Vec4 value) {
  if (!Exists()) return;
  const auto writeField = [&]<class T>(T* field) {
    const T next = FromChannels<T>(value);
    // The component is told only when the value really differs, so a curve that holds still causes
    // no repeated updates.
    if (std::exchange(*field, next) != next) component_->OnFieldsChanged();
  };
  switch (kind_) {
    case Kind::Position: return node_->SetLocalPosition(Vec3(value));
    // Remembers the angles as it writes them, so the next Show of "rotation.y" alone starts from
    // the x and z written last.
    case Kind::Rotation: return node_->SetLocalEulerAngles(angles_ = Vec3(value));
    case Kind::Scale: return node_->SetLocalScale(Vec3(value));
    case Kind::Active: return node_->SetActive(FromChannels<bool>(value));
    case Kind::Enabled: return component_->SetEnabled(FromChannels<bool>(value));
    case Kind::Field: return std::visit(writeField, field_);
    case Kind::Missing: return;
  }
}

}  // namespace platform
