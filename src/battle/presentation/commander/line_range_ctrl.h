#pragma once

#include "foundation/engine_types.h"

namespace platform {
class Camera;
}

class SkillUIDragItem;
struct SkillBaseStaticVO;

/// On the marker of a line skill's band: moves the band's frame, its parent, with the dragged icon. The band
/// runs over the ground from the bottom of the screen upward.
class LineRangeCtrl final : public Component {
 public:
  /// In the frame's space, whose x is scaled by the skill's radius.
  static constexpr float kHalfWidth = 1.05f;

  /// Puts the frame on the ground at the bottom of the screen, at `screenX`, and turns it to the ground at
  /// half the screen's height. Answers that second point. Ground beyond `reach` counts as the origin.
  static Vec3 PlaceBand(Node& frame, const platform::Camera& camera, float screenX, float reach);
  static bool IsInRange(Vec3 local) { return local.x >= -kHalfWidth && local.x <= kHalfWidth; }

  /// Follows the icon whose drag started last, if any, for as long as the marker lives. `record` is the
  /// aimed skill's row.
  void Init(Handle<platform::Camera> camera, const SkillBaseStaticVO& record);
  void UpdatePosition(Vec3 screenPoint);

  void OnDestroyed() override;

  const SkillBaseStaticVO* localVo = nullptr;

 private:
  Handle<platform::Camera> camera_;
  Handle<SkillUIDragItem> icon_;
};

/// A developer's check of the band. It places its own node as a band frame in the middle of the main camera's
/// view, marks and logs the band, and logs in every frame whether `testObject` lies in it.
class LineRangeTest final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override;

  float radius = 3;
  Handle<Node> testObject;
};
