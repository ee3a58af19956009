#pragma once

#include <array>
#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

/// Below this final alpha nothing is drawn, and the pointer passes through.
inline constexpr float kInvisibleAlpha = 0.001f;

/// Bottom left, top left, top right, bottom right.
using Corners = std::array<Vec3, 4>;

/// Ties the edges of a rectangle to another one. Along an axis on which both edges fall together, the
/// rectangle keeps its size and only its node is placed there.
struct Anchor {
  /// The parent when none is given. A node without a widget or a panel counts as a point.
  Handle<Node> target;
  /// Where the lower and upper edges lie within the target, as fractions of its size.
  Vec2 min{0, 0};
  Vec2 max{1, 1};
  /// Added to the left, bottom, right and top edges.
  Vec4 offsets;

  void DeclareFields(Fields& fields);
};

/// What widgets and panels share: a rectangle, an alpha that the elements below inherit, and an anchor.
class Element : public Component {
 public:
  virtual float Alpha() const = 0;
  /// Clamped to 0..1.
  virtual void SetAlpha(float alpha) = 0;
  /// The product of this alpha and those of the elements above.
  float FinalAlpha() const;

  /// In the node's own space.
  virtual Rect LocalRect() const = 0;
  Bounds LocalBounds() const;
  Corners WorldCorners() const;
  /// The box around the corners, in another node's space.
  Bounds BoundsIn(const Node& space) const;

  /// Anchors are followed once a frame, after the late steps.
  void SetAnchor(std::optional<Anchor> anchor);
  /// Ties each edge to the same edge of the target, with these offsets.
  void SetAnchor(Handle<Node> target, int32_t left, int32_t bottom, int32_t right, int32_t top);
  /// Follows the anchor at once.
  void UpdateAnchors();

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  /// Covers a rectangle of the parent's space. Along an axis of size 0 only the node moves.
  virtual void Cover(const Rect& rect) = 0;

 private:
  std::optional<Anchor> anchor_;
  bool isFollowingAnchor_ = false;
};

}  // namespace platform
