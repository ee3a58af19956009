#pragma once

#include <functional>

#include "foundation/engine_types.h"
#include "platform/widgets/events/pointer.h"

/// Tells a click on its node from a long press. Times are real seconds unless said otherwise.
class UILongPress : public Component, public platform::PointerHandler {
 public:
  using VoidDelegate = std::function<void(Handle<Node>)>;
  using BoolDelegate = std::function<void(Handle<Node>, bool state)>;

  /// A short press ended. The click sound plays only when this is set.
  VoidDelegate onClick;
  /// Every frame of a long press, until Lock. In loop mode: every PreTimeRun, and with false at the release.
  BoolDelegate onLongPress;
  bool longPressLoop = false;
  /// The hold that makes a press long.
  float LongClickDuration = 0.5f;
  /// The scaled seconds between two calls in loop mode.
  float PreTimeRun = 0.01f;

  /// The node's component, added when it has none.
  static UILongPress& Get(Node& node) { return node.GetOrAdd<UILongPress>(); }
  /// Also destroys the node's event listener, whose click would come on top.
  static void SetOnClickAndLongClick(Node& node, VoidDelegate onClick, BoolDelegate onLongPress,
                                     bool longPressLoop);

  /// Holds the long-press calls back; every release unlocks.
  void Lock(bool locked) { isLock_ = locked; }
  /// Acts as held down without a touch.
  void SetAuto(bool isAuto) { isAuto_ = isPressed_ = isAuto; }
  /// Whether the last press began at least LongClickDuration ago.
  bool IsHaveRunLongPress() const;

  void OnPress(bool pressed) override;
  void DeclareFields(Fields& fields) override;
  void OnFrameStep() override;
  void OnDisabled() override { isPressed_ = false; }

 private:
  void ReportRelease();

  double pressedAt_ = -1;
  float sinceRepeat_ = 0;
  bool isPressed_ = false;
  bool isLock_ = false;
  bool isAuto_ = false;
};
