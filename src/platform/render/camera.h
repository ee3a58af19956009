#pragma once

#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace platform {

/// What a camera wipes before it draws. Depth lays its picture over that of the cameras before it.
NAMED_ENUM(CameraClear, Color, Depth, Nothing);

/// Looks along its node's z axis and fills the screen. Screen points are pixels and viewport points
/// run 0..1, both from the bottom left; their z is the distance in front of the camera.
class Camera : public Component {
 public:
  static constexpr float kMinFieldOfView = 1, kMaxFieldOfView = 179;

  /// The first live camera on a node tagged "MainCamera".
  static Handle<Camera> Main();
  /// The live cameras in drawing order: by depth, then as they were made.
  static std::vector<Handle<Camera>> All();

  /// Vertical, in degrees.
  float FieldOfView() const { return Clamp(fieldOfView_, kMinFieldOfView, kMaxFieldOfView); }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  /// Screen width over height.
  float Aspect() const;
  bool Sees(int layer) const { return (cullingMask & Layers::MaskOf(layer)) != 0; }
  /// Whether any of a world-space box may be in view.
  bool Sees(const Bounds& bounds) const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  /// The node's scale plays no part.
  Mat4 WorldToView() const;
  Mat4 Projection() const;

  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of the view.
  float nearClip = 0.3f;
  float farClip = 1000;
  float depth = 0;
  LayerMask cullingMask = kAllLayers;
  CameraClear clear = CameraClear::Color;
  Color background{0.19f, 0.3f, 0.47f};

 private:
  /// Half the view's width and height at that distance.
  Vec2 HalfExtent(float distance) const;

  float fieldOfView_ = 60;
};

}  // namespace platform
