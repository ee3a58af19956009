#pragma once

#include <vector>

#include "foundation/engine_types.h"

namespace platform {
class Panel;
class Renderer;
}  // namespace platform

/// Clips the renderers on and below its node to the rectangle of the nearest panel. It takes both when it
/// starts.
class UIParticalClip : public Component {
 public:
  void OnStarted() override;
  void OnFrameStep() override;
  void OnDestroyed() override;

 private:
  void Clip() const;

  Handle<platform::Panel> panel_;
  std::vector<Handle<platform::Renderer>> renderers_;
  platform::ListenerId listener_ = 0;
  bool needsFirstClip_ = true;
};
