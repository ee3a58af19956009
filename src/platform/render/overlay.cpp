/*
 * Turns the controls that component steps ask for into geometry, by way of lists that live for one
 * frame. The WidgetEvents callback empties the lists and samples the pointer; controls called
 * after that add marks and answer at once from the pointer, without waiting for anything to be
 * drawn. Draw then walks the marks and after them the buttons. Layout counts pixels from the top
 * left, and only DrawMark and its helpers turn this into pixels from the bottom left.
 */
#include "platform/render/overlay.h"

#include <cmath>

#include "platform/core/frame_phase.h"
#include "platform/core/per_run.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/drawable.h"
#include "platform/render/font.h"
#include "platform/text/utf8.h"

namespace platform::Overlay {
namespace {

constexpr Color kButtonColor{0.16f, 0.18f, 0.22f, 0.85f}, kChosenColor{0.2f, 0.45f, 0.8f, 0.95f};
constexpr float kPixelsPerWheel = 600, kTextGap = 4;

/// A filled rectangle, or one line of text whose top left corner is that of `rect`.
struct Mark {
  Rect rect;
  Color color;
  std::string text;
  // Zero means a filled rectangle, which ignores `text` and `clip`; DrawMark chooses by this field
  // alone.
  int size = 0;
  Rect clip;
};

struct State {
  State() {
    EveryFrame(FramePhase::WidgetEvents, [this] {
      marks.clear();
      buttons.clear();
      sheets.clear();
      const Vec2 before = pointer;
      // Flips y to count from the top, as the controls' rectangles do: at a screen height of 1080,
      // 1000 becomes 80.
      pointer = {Input::PointerPosition().x, Screen::Height() - Input::PointerPosition().y};
      if (Input::WasPressed(MouseButton::Left)) pressedAt = pointer;
      // The frame of the press itself counts as no drag, because the pointer may have jumped there
      // from far away and the list would jump with it.
      dragged = Input::IsHeld(MouseButton::Left) && !Input::WasPressed(MouseButton::Left)
                    ? pointer.y - before.y
                    : 0;
    });
  }

  std::vector<Mark> marks;
  /// Drawn after the marks, so that no window can hide the button that closes it.
  std::vector<Mark> buttons;
  /// Keeps the sheets of this frame's glyphs, even one that the font has given up.
  std::vector<std::shared_ptr<Texture>> sheets;
  Vec2 pointer{-1, -1}, pressedAt{-1, -1};
  float dragged = 0;
};

State& Current() { return PerRun<State>(); }

float WidthOf(std::string_view text, int size) {
  float width = 0;
  for (const char32_t character : Utf8::Decode(text)) width += Font::Default()->Advance(character, size);
  return width;
}

/// Breaks at line ends and before the character that would not fit.
std::vector<std::string_view> Wrap(std::string_view text, float width, int size) {
  const Font& font = *Font::Default();
  std::vector<std::string_view> lines;
  size_t start = 0;
  float used = 0;
  for (size_t next = 0; next < text.size();) {
    const size_t here = next;
    const char32_t character = Utf8::Next(text, next);
    const float advance = character == '\n' ? 0 : font.Advance(character, size);
    // `here > start` gives a character wider than the whole width a line of its own; without it an
    // empty line would come first.
    if (character == '\n' || (used + advance > width && here > start)) {
      lines.push_back(text.substr(start, here - start));
      start = character == '\n' ? next : here;
      used = 0;
    }
    used += advance;
  }
  // Empty text still gives one empty line, while a line end at the very end adds none after it.
  if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
  return lines;
}

/// Marks the lines that reach into `clip`, from `top` down; answers where they end.
float MarkLines(const std::vector<std::string_view>& lines, float top, const Rect& clip,
                const TextStyle& style) {
  const float height = Font::Default()->LineHeight(style.size);
  for (const std::string_view line : lines) {
    if (top + height > clip.y && top < clip.y + clip.height) {
      Current().marks.push_back({{clip.x, top}, style.color, std::string(line), style.size, clip});
    }
    top += height;
  }
  return top;
}

bool Press(const Rect& rect, std::string text, bool chosen) {
  State& state = Current();
  // `pressedAt` keeps its value after the release, so it says nothing alone: the answer also needs
  // the pointer on the rectangle and the release in this very frame.
  const bool under = rect.Contains(state.pressedAt) && rect.Contains(state.pointer);
  const bool lit = chosen || (under && Input::IsHeld(MouseButton::Left));
  state.buttons.push_back(
      {{rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2}, lit ? kChosenColor : kButtonColor});
  const TextStyle style;
  // Only the corner matters for text, so width and height stay zero. Text wider than the button
  // starts left of it and is cut at both sides.
  const Rect line{rect.x + (rect.width - WidthOf(text, style.size)) / 2,
                  rect.y + (rect.height - Font::Default()->LineHeight(style.size)) / 2};
  state.buttons.push_back({line, style.color, std::move(text), style.size, rect});
  return under && Input::WasReleased(MouseButton::Left);
}

Rect FromBottom(const Rect& rect) {
  return {rect.x, Screen::Height() - rect.y - rect.height, rect.width, rect.height};
}

void AddClipped(Geometry& geometry, const Rect& quad, const Rect& uv, const Rect& clip, const Color& color) {
  const Vec2 corner(quad.x, quad.y), size(quad.width, quad.height);
  const Vec2 low = glm::max(corner, Vec2(clip.x, clip.y));
  const Vec2 kept = glm::min(corner + size, Vec2(clip.x + clip.width, clip.y + clip.height)) - low;
  // Also returns for a glyph without area, before the division by `size` below.
  if (kept.x <= 0 || kept.y <= 0) return;
  // Cuts the texture in the same proportion as the quad. If a quad 10 wide with uv from 0.2 to 0.3
  // loses its first 4 pixels, the uv starts at 0.24 and 0.06 remains.
  const Vec2 uvPerPixel = Vec2(uv.width, uv.height) / size;
  const Vec2 uvLow = Vec2(uv.x, uv.y) + (low - corner) * uvPerPixel, uvKept = kept * uvPerPixel;
  geometry.AddRect({low.x, low.y, kept.x, kept.y}, {uvLow.x, uvLow.y, uvKept.x, uvKept.y}, color);
}

void DrawMark(const Mark& mark, DrawList& list) {
  Geometry* geometry = &list.NewGeometry();
  std::shared_ptr<Texture> sheet;
  const auto flush = [&] {
    list.Add({.vertices = geometry->vertices, .indices = geometry->indices, .texture = sheet.get()});
    // The draw call holds a bare pointer, so the sheet is kept here until the next frame clears
    // the list.
    Current().sheets.push_back(sheet);
  };
  if (mark.size == 0) {
    geometry->AddRect(FromBottom(mark.rect), {}, mark.color);
    return flush();
  }

  Font& font = *Font::Default();
  Vec2 pen(mark.rect.x, std::round(Screen::Height() - mark.rect.y - font.Ascent(mark.size)));
  for (const char32_t character : Utf8::Decode(mark.text)) {
    const Glyph glyph = font.GetGlyph(character, mark.size);
    // Fetching a glyph can leave the font with another sheet. The quads so far belong to the old
    // one, so they go out with it before the new sheet is taken; GetGlyph must therefore come
    // before Sheet.
    if (sheet && sheet != font.Sheet()) {
      flush();
      geometry = &list.NewGeometry();
    }
    sheet = font.Sheet();
    // Only the quad is rounded, not the pen, so that errors don't add up: advances of 7.4 put
    // glyphs at 0, 7 and 15.
    const Rect quad{std::round(pen.x) + glyph.quad.x, pen.y + glyph.quad.y, glyph.quad.width,
                    glyph.quad.height};
    if (character >= ' ') AddClipped(*geometry, quad, glyph.uv, FromBottom(mark.clip), mark.color);
    pen.x += glyph.advance;
  }
  flush();
}

}  // namespace

void Box(const Rect& rect, const Color& color) { Current().marks.push_back({rect, color}); }

void Label(const Rect& rect, std::string text, const TextStyle& style) {
  MarkLines(Wrap(text, rect.width, style.size), rect.y, rect, style);
}

bool Button(const Rect& rect, std::string text) { return Press(rect, std::move(text), false); }

int Tabs(const Rect& rect, std::span<const std::string> names, int chosen) {
  int answer = chosen;
  for (int i = 0; i < std::ssize(names); ++i) {
    // Divides inside the loop, which an empty `names` never enters.
    const float width = rect.width / names.size();
    if (Press({rect.x + width * i, rect.y, width, rect.height}, names[i], i == chosen)) answer = i;
  }
  return answer;
}

float TextList(const Rect& rect, const std::deque<std::string>& texts, float scroll, const TextStyle& style) {
  std::vector<std::vector<std::string_view>> wrapped;
  float height = 0;
  for (const std::string& text : texts) {
    wrapped.push_back(Wrap(text, rect.width, style.size));
    height += wrapped.back().size() * Font::Default()->LineHeight(style.size) + kTextGap;
  }

  // A drag counts by where it began, so it goes on when the pointer leaves the list; the wheel
  // needs the pointer over it. Dragging down lowers `scroll` and shows earlier texts.
  if (rect.Contains(Current().pressedAt)) scroll -= Current().dragged;
  if (rect.Contains(Current().pointer)) scroll -= Input::Wheel() * kPixelsPerWheel;
  // Content 500 high in a view of 200 scrolls from 0 to 300; content that fits stays at 0.
  scroll = Clamp(scroll, 0.f, std::max(0.f, height - rect.height));

  float top = rect.y - scroll;
  for (const auto& lines : wrapped) top = MarkLines(lines, top, rect, style) + kTextGap;
  return scroll;
}

void Draw(DrawList& list) {
  for (const Mark& mark : Current().marks) DrawMark(mark, list);
  for (const Mark& mark : Current().buttons) DrawMark(mark, list);
}

}  // namespace platform::Overlay
