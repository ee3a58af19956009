/*
 * Turns colour texts into colours for labels and switches a node's colour tween. Both label
 * setters go through the same parser, so a text with a wrong digit throws before the label
 * changes. Switching the tween off also resets the colours it may have left behind.
 */
#include "ui/util/colors.h"

#include "platform/core/log.h"
#include "platform/text/utf8.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tweens/widget_tween.h"

namespace Corvane::Util {

Color ParseStrToColor(std::string_view colorStr) {
  if (const auto color = Color::FromHex(colorStr)) return *color;
  const std::string text(colorStr);
  const size_t length = platform::Utf8::Utf16Length(text);
  // Only a text that FromHex refused gets here, so six or eight UTF-16 units mean a wrong digit,
  // as in "12345G", while "123" is logged and gives the default colour.
  if (length == 6 || length == 8) throw std::invalid_argument('"' + text + "\" is not hexadecimal");
  platform::Log::Warning("字符串格式不正确！" + text);
  return {};
}

bool JustIsColorStr(std::string_view colorStr) { return Color::FromHex(colorStr).has_value(); }

void SetLabelGradient(platform::Label& lbl, std::string_view gradientTop) {
  lbl.gradientBottom = ParseStrToColor(gradientTop);
  lbl.gradientTop = {};
}

void SetLabeleffectColor(platform::Label& lbl, std::string_view effectColor) {
  lbl.effectColor = ParseStrToColor(effectColor);
}

void ShowTweenColor(Node& go, bool isShow) {
  // The node must carry a colour tween; the sprite and the picture are optional.
  go.Get<platform::ColorTween>()->SetEnabled(isShow);
  if (isShow) return;
  if (const auto sprite = go.Get<platform::Sprite>()) sprite->SetColor({});
  if (const auto picture = go.Get<platform::Picture>()) picture->SetColor({});
}

}  // namespace Corvane::Util
