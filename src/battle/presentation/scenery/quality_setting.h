#pragma once

#include "foundation/engine_types.h"

/// A developer's button that steps through the engine's quality levels, beside the level's name.
class QualitySetting : public Component {
 public:
  void OnStarted() override;
  void OnLateStep() override;

 private:
  int32_t _qualityLevel = 0;
};
