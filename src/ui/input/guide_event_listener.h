#pragma once

#include <functional>

#include "foundation/engine_types.h"
#include "platform/widgets/events/pointer.h"

/// Lets the tutorial follow a node's pointer events without touching the page's own listeners.
class GuideEventListener : public Component, public platform::PointerHandler {
 public:
  using VoidDelegate = std::function<void(Handle<Node>)>;

  /// `onUp` comes only after a press that reached `onDown`.
  VoidDelegate onClick, onDown, onUp, onDragEnd;
  /// 1, plus the presses reported since the last release.
  int32_t down_count = 1;

  /// The node's component, added when it has none.
  static GuideEventListener& Get(Node& node) { return node.GetOrAdd<GuideEventListener>(); }

  void OnPress(bool pressed) override;
  void OnClick() override { Report(onClick); }
  void OnDragEnd() override { Report(onDragEnd); }

 private:
  /// By value, since a handler may replace itself.
  void Report(VoidDelegate handler) const;
};
