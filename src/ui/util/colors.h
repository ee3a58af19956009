#pragma once

#include <string_view>

#include "foundation/engine_types.h"

namespace platform {
class Label;
}

/// Colours from the texts RRGGBB and RRGGBBAA.
namespace Corvane::Util {

/// Another length gives white, with a warning. Throws for a digit that is not hexadecimal.
Color ParseStrToColor(std::string_view colorStr);
bool JustIsColorStr(std::string_view colorStr);

/// From white at the top down to the colour.
void SetLabelGradient(platform::Label& lbl, std::string_view gradientTop);
void SetLabeleffectColor(platform::Label& lbl, std::string_view effectColor);
/// Switches the node's colour tween. Switching it off leaves the node's sprite and picture white.
void ShowTweenColor(Node& go, bool isShow);

}  // namespace Corvane::Util
