#pragma once

#include "foundation/engine_types.h"

/// Shows the first scroll view on or under its node from the start whenever the node is shown. The first
/// time, the node's panel stays hidden for a frame, in which the content finds its places.
class ScrollViewReSet : public Component {
 public:
  void OnCreated() override { SetPanelAlpha(0); }
  void OnEnabled() override;
  void OnStarted() override { StartRoutine(ShowNextFrame()); }

 private:
  Routine ShowNextFrame();
  void Show();
  void SetPanelAlpha(float alpha) const;

  bool wasShown_ = false;
};
