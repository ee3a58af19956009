/*
 * Lays a text out in lines and builds the glyph rectangles that show it. Setters store their value
 * and call Arrange, which at once renews the layout and the printed font size and, in the two
 * resize modes, the widget's size; drawing and link lookup work from those results. A text given
 * to SetText also passes through the rewriter on the node, if there is one, which stores its own
 * version through the other two text setters.
 */
#include "platform/widgets/label.h"

#include "platform/core/numbers.h"
#include "platform/render/font.h"
#include "platform/scene/fields.h"
#include "platform/widgets/root.h"

namespace platform {

void Label::SetText(std::string text) {
  if (text == text_) return;
  // The search happens once, even if it finds nothing, so a rewriter added later is used only
  // after findUILabelExtension is called again.
  if (!hasSoughtRewriter_) findUILabelExtension();
  if (!rewriter_) return SetExtText(std::move(text));
  // Stored first so that the label has the plain text even if the rewriter stores nothing.
  SetExtText(text);
  rewriter_->ProcessedText(text);
}

void Label::SetExtText(std::string text) {
  // Break offsets count bytes of the text they came with, so a different text drops them.
  if (text != text_) SetRewrittenText(std::move(text), {});
}

void Label::SetRewrittenText(std::string text, std::vector<size_t> spaceBreaks) {
  text_ = std::move(text);
  spaceBreaks_ = std::move(spaceBreaks);
  Arrange();
}

Handle<TextRewriter> Label::findUILabelExtension() {
  hasSoughtRewriter_ = true;
  return rewriter_ = GetNode().Get<TextRewriter>();
}

void Label::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  LookChanged();
  Arrange();
}

void Label::SetFontSize(int32_t size) {
  fontSize_ = size;
  Arrange();
}

void Label::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  Arrange();
}

void Label::SetOverflow(Overflow overflow) {
  overflow_ = overflow;
  Arrange();
}

void Label::SetMaxLineCount(int32_t count) {
  maxLines_ = count;
  Arrange();
}

void Label::SetReadsTags(bool reads) {
  if (std::exchange(readsTags_, reads) != reads) Arrange();
}

// The answer refers to the shared current style, which the next label to prepare overwrites.
const TextStyle& Label::PrepareMeasuring() const { return CurrentTextStyle() = Style(); }

std::string Label::UrlAt(Vec3 point) const {
  const Vec2 local = GetNode().InverseTransformPoint(point);
  const auto height = static_cast<float>(printedFontSize_);
  for (const TextLayout::Character& character : layout_.Characters()) {
    if (character.link < 0) continue;
    const Vec2 origin = LineOrigin(character.line);
    // Lines hang down from their origin with y up, so the box starts one font size below it.
    if (Rect{origin.x + character.x, origin.y - height, character.width, height}.Contains(local)) {
      return layout_.Links()[character.link];
    }
  }
  return {};
}

const Asset* Label::Look() const { return Style().UsedFont().get(); }

void Label::BuildShape(WidgetShape& shape) const {
  // A shadow uses only the first entry, right and down: a distance of {2, 3} shifts it by (2, -3).
  // An outline uses all eight.
  static constexpr Vec2 kAround[] = {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  const size_t copies = effect == TextEffect::Outline ? 8 : effect == TextEffect::Shadow ? 1 : 0;
  const std::shared_ptr<Font> font = Style().UsedFont();
  // A sheet that fills up part way is replaced by an empty one, on which the second try has room.
  for (int tries = 0; tries < 2 && shape.texture != font->Sheet(); ++tries) {
    shape.Clear();
    shape.texture = font->Sheet();
    for (size_t i = 0; i < copies; ++i) AppendGlyphs(shape, kAround[i] * effectDistance, effectColor);
    AppendGlyphs(shape, {}, std::nullopt);
  }
}

void Label::AppendGlyphs(WidgetShape& shape, Vec2 shift, std::optional<Color> plainColor) const {
  const std::shared_ptr<Font> font = Style().UsedFont();
  // Glyphs are made at the size they have on the screen and put on its pixels, which keeps them sharp.
  const auto size = static_cast<float>(printedFontSize_);
  const int pixels = Clamp(RoundToInt(size / Root::PixelSizeAdjustmentAt(GetNode())), 1, Font::kMaxSize);
  // Label units per glyph pixel. A size of 24 at an adjustment of 0.5 asks for 48 pixels, if the
  // font allows that many, and gives 0.5; a pen at 10.3 then rounds to 10.5.
  const float unit = size / static_cast<float>(pixels);
  // Centres the font's line height on the font size. With size 24, line height 28 and ascent 22,
  // the baseline lies 20 below the line's top.
  const float baseline = font->Ascent(printedFontSize_) - (font->LineHeight(printedFontSize_) - size) / 2;

  for (const TextLayout::Character& character : layout_.Characters()) {
    if (character.code == '\n') continue;
    const Glyph glyph = font->GetGlyph(character.code, pixels);
    const Vec2 origin = LineOrigin(character.line);
    const Vec2 pen = glm::round((origin + Vec2(character.x, -baseline)) / unit) * unit;
    const Vec2 corner = pen + Vec2(glyph.quad.x, glyph.quad.y) * unit;
    const Rect area{corner.x + shift.x, corner.y + shift.y, glyph.quad.width * unit,
                    glyph.quad.height * unit};
    const auto colorAt = [&](float y) {
      if (plainColor) return *plainColor;
      return character.color.value_or(OpaqueColor()) *
             Lerp(gradientTop, gradientBottom, (origin.y - y) / size);
    };
    shape.AddRect(area, glyph.uv, colorAt(corner.y), colorAt(corner.y + area.height));
  }
}

Vec2 Label::LineOrigin(int line) const {
  const Rect rect = LocalRect();
  Vec2 share = PivotOffset(GetPivot());
  if (alignment == TextAlignment::Left) share.x = 0;
  if (alignment == TextAlignment::Center) share.x = 0.5f;
  if (alignment == TextAlignment::Right) share.x = 1;
  // Free height is shared out by the pivot: in a height of 100, a text of 60 with a share of 0.5
  // starts 20 below the top edge.
  const float top = rect.y + rect.height - (rect.height - layout_.Size().y) * (1 - share.y);
  return {rect.x + (rect.width - layout_.LineWidths()[line]) * share.x,
          top - static_cast<float>(line) * (static_cast<float>(printedFontSize_) + spacing_.y)};
}

void Label::DeclareFields(Fields& fields) {
  Widget::DeclareFields(fields);
  fields("text", text_)("font", font_)("fontSize", fontSize_)("spacing", spacing_)("overflow", overflow_);
  fields("maxLines", maxLines_)("tags", readsTags_)("alignment", alignment);
  fields("gradientTop", gradientTop)("gradientBottom", gradientBottom);
  fields("effect", effect)("effectColor", effectColor)("effectDistance", effectDistance);
}

void Label::OnFieldsChanged() {
  Arrange();
  Widget::OnFieldsChanged();
}

void Label::OnCreated() {
  Arrange();
  Widget::OnCreated();
}

TextStyle Label::Style() const {
  // Resizing freely sets no line width, since the rectangle follows the text and its old width
  // would wrap the new one.
  return {.font = font_,
          .fontSize = Clamp(fontSize_, 1, Font::kMaxSize),
          .spacing = spacing_,
          .lineWidth = overflow_ == Overflow::ResizeFreely ? 0 : Size().x,
          .maxLines = maxLines_,
          .readsTags = readsTags_,
          .breaksAnywhere = static_cast<bool>(rewriter_)};
}

void Label::Arrange() {
  // The SetSize call below can come back here through OnResized.
  if (isArranging_) return;
  // A copy, so that the line limit and the shrinking below do not alter the shared style.
  TextStyle style = PrepareMeasuring();
  if (overflow_ == Overflow::ClampContent) {
    // One spacing is added because n lines have only n - 1 gaps. At size 24 with spacing 4 and
    // line height 28, a height of 52 gives 56 / 28, two lines; without it only one would fit.
    const int32_t fitting = std::max(FloorToInt((Size().y + spacing_.y) / style.LineHeight()), 1);
    style.maxLines = maxLines_ > 0 ? std::min(maxLines_, fitting) : fitting;
  }
  layout_.Arrange(text_, style, spaceBreaks_);
  if (overflow_ == Overflow::ShrinkContent) ShrinkToFit(style);
  printedFontSize_ = style.fontSize;

  if (overflow_ != Overflow::ResizeFreely && overflow_ != Overflow::ResizeHeight) return;
  isArranging_ = true;
  SetSize(overflow_ == Overflow::ResizeFreely ? CeilToInt(layout_.Size().x) : Width(),
          CeilToInt(layout_.Size().y));
  isArranging_ = false;
}

void Label::ShrinkToFit(TextStyle& style) {
  const auto fits = [this] {
    return !layout_.IsCut() && RoundToInt(layout_.Size().x) <= Width() && layout_.Size().y <= Size().y;
  };
  // Every step lays the whole text out again. At size 1 it stops, whether or not the text fits.
  while (style.fontSize > 1 && !fits()) {
    --style.fontSize;
    layout_.Arrange(text_, style, spaceBreaks_);
  }
}

}  // namespace platform
