#pragma once

#include <cstdint>
#include <string>

#include "foundation/engine_types.h"
#include "platform/animation/curve.h"

namespace platform {
class Label;
class Widget;
}  // namespace platform

/// How the floating numbers of one style move. Times are seconds and lengths interface units.
class NHUDAnimItem final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// From the start of the move to the end of the path or of a scale curve, whichever is last.
  float GetTotalTime() const;

  // One draw each.
  float GetRandom_X() const;
  float GetRandom_Y() const;
  /// +1 or -1.
  int32_t GetRandomFuHao() const;

  float delay = 0;         ///< Before the number moves.
  float adddelay = 0.12f;  ///< More of that for each number already on screen.
  /// Over the time since the move started.
  platform::Curve scaleCurve_X, scaleCurve_Y;
  platform::Curve alphaCurve = platform::Curve::Linear(0, 1, 1, 1);
  float pwxtime = 0;                         ///< For the whole path.
  float Random_Y_Min = 0, Random_Y_Max = 0;  ///< The height of the peak.
  float Random_X_Min = 0, Random_X_Max = 0;  ///< How far to the side the path ends.
  float high_wait_time = 0;                  ///< The hold at the peak.
};

/// What a floating number shows: its label and, if it has one, a mark beside it.
class HudTextItem final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void UpdateLabel(const std::string& text);
  void SetAlpha(float alpha);
  int32_t GetFontSize() const;

  Handle<platform::Label> mLabel;
  Handle<platform::Widget> mCrit;
};
