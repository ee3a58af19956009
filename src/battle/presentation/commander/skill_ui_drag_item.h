#pragma once

#include <functional>
#include <optional>

#include "ui/drag/ui_drag_item.h"

/// A commander skill's icon on the battle page. Dragged upward it aims: the battle's drag target follows it
/// over the ground. It reports the drag to the battle's control module; without a battle it only moves.
class SkillUIDragItem final : public UIDragItem {
 public:
  /// How far from the camera the ground can be aimed at.
  static constexpr float kGroundReach = 100;
  /// Values of `state`.
  static constexpr int32_t kIdle = 0, kAiming = 1, kFallenBack = 2;

  /// Where the player aims. The battle manager makes it.
  static inline Handle<Node> drag_Target;
  /// The icon whose drag started last.
  static inline Handle<SkillUIDragItem> current;
  /// For the scripts' own use.
  static inline Handle<Node> target_pos;

  /// Ends a press or a drag without a release.
  void RoundOverDragEnd();
  /// None without an interface camera.
  std::optional<Vec3> ScreenPoint() const;

  void DeclareFields(Fields& fields) override;

  /// The icon aims while it is more than this many interface units above its place.
  float DragRight_Y = 10;
  int32_t state = kIdle;
  /// Gets the icon's screen point with every move that aims.
  std::function<void(Vec3)> DragCallBack;

 private:
  void OnDragDropStart() override;
  void OnDragDropMove(Vec2 delta) override;
  void OnDragDropRelease(Handle<Node> surface) override;

  bool IsAboveLine() const { return total_delta.y > DragRight_Y; }
  void UpdateTargetPosition();
  void GoBack();
};
