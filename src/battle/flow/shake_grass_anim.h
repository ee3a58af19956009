#pragma once

#include "foundation/engine_types.h"

namespace platform {
class SimpleAnimation;
}

/// The grass of a hiding place. Its node's simple animation runs only while it shakes.
class ShakeGrassAnim final : public Component {
 public:
  /// Shakes, and calls back once after its own time plus `delay`, in battle time.
  void PalyAnim(Action callback, float delay);

  void DeclareFields(Fields& fields) override;
  void OnCreated() override;
  void OnFrameStep() override;

  float last_time = 0;      ///< Seconds of shaking before a unit comes out.
  float end_more_time = 0;  ///< And after.

 private:
  void SetShaking(bool shaking);

  Handle<platform::SimpleAnimation> animation_;
  float start_time_ = 0;  ///< Frame time since the last play.
  float total_time_ = 0;  ///< The longest play so far.
};
