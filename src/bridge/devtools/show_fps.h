#pragma once

#include "foundation/engine_types.h"

/// Shows the frame rate in the top left of the screen.
class ShowFPS : public Component {
 public:
  /// Over the last full interval; 0 before the first.
  float Fps() const { return f_Fps; }

  void DeclareFields(Fields& fields) override;
  void OnStarted() override;
  void OnFrameStep() override;
  void OnLateStep() override;

  float f_UpdateInterval = 1;  ///< Seconds.

 private:
  double f_LastInterval = 0;
  int32_t i_Frames = 0;
  float f_Fps = 0;
};
