/*
 * Holds the authored motion of a number style and writes text and alpha to the number's widgets.
 * The number area draws one height, width and side for each showing, and reads the curves as the
 * number moves.
 */
#include "battle/presentation/head_bar/number_style.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/widgets/label.h"

void NHUDAnimItem::DeclareFields(Fields& fields) {
  fields("delay", delay)("adddelay", adddelay)("pwxtime", pwxtime)("high_wait_time", high_wait_time);
  fields("scaleCurve_X", scaleCurve_X)("scaleCurve_Y", scaleCurve_Y)("alphaCurve", alphaCurve);
  fields("Random_Y_Min", Random_Y_Min)("Random_Y_Max", Random_Y_Max);
  fields("Random_X_Min", Random_X_Min)("Random_X_Max", Random_X_Max);
}

float NHUDAnimItem::GetTotalTime() const {
  // The alpha curve does not count: with a path of 0.8 and scale curves ending at 1 and 0.5, the
  // number goes after 1 second, even in mid-fade.
  return std::max({pwxtime, scaleCurve_X.EndTime(), scaleCurve_Y.EndTime()});
}

float NHUDAnimItem::GetRandom_X() const { return platform::Random().Range(Random_X_Min, Random_X_Max); }

float NHUDAnimItem::GetRandom_Y() const { return platform::Random().Range(Random_Y_Min, Random_Y_Max); }

int32_t NHUDAnimItem::GetRandomFuHao() const { return platform::Random().Range(0, 100) < 50 ? 1 : -1; }

void HudTextItem::DeclareFields(Fields& fields) { fields("mLabel", mLabel)("mCrit", mCrit); }

void HudTextItem::UpdateLabel(const std::string& text) {
  if (mLabel) mLabel->SetText(text);
}

void HudTextItem::SetAlpha(float alpha) {
  if (mLabel) mLabel->SetAlpha(alpha);
  // The mark fades along with the label, though only the label's text changes.
  if (mCrit) mCrit->SetAlpha(alpha);
}

int32_t HudTextItem::GetFontSize() const { return mLabel->FontSize(); }
