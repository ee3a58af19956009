#pragma once

#include <deque>
#include <span>
#include <string>

#include "platform/core/math.h"

namespace platform {
class DrawList;
}

/// Immediate-mode controls for developers, drawn over every camera. A control exists for the frame in
/// which a component's step calls it. Rectangles are screen pixels from the top left.
namespace platform::Overlay {

struct TextStyle {
  int size = 20;
  Color color;
};

void Box(const Rect& rect, const Color& color);
/// Wraps at the rectangle's width.
void Label(const Rect& rect, std::string text, const TextStyle& style = {});
/// True in the frame in which a press that began on it ends on it.
bool Button(const Rect& rect, std::string text);
/// A row of buttons; answers the one that is chosen after this frame.
int Tabs(const Rect& rect, std::span<const std::string> names, int chosen);
/// Wrapped texts below one another, scrolled by dragging and by the wheel. `scroll` is how many pixels
/// lie above the view; the answer is its new value, within the content.
float TextList(const Rect& rect, const std::deque<std::string>& texts, float scroll, const TextStyle& style);

/// For the painter: this frame's controls, in pixels from the bottom left.
void Draw(DrawList& list);

}  // namespace platform::Overlay
