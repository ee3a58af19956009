/*
 * Turns a label's text into tagged text with blanks where the emoji go, and puts sprites over
 * those blanks. ProcessedText destroys the sprites of the former text and walks the new one once;
 * at each position it tries a colour code, an emoji, a tag and last a plain character, and the
 * first that takes anything moves it on. The Writer measures glyphs as it goes, since a sprite's
 * place depends on where the label will wrap.
 */
#include "ui/text/ui_label_extension.h"

#include "platform/core/numbers.h"
#include "platform/scene/fields.h"
#include "platform/text/utf8.h"
#include "platform/widgets/atlas.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tools.h"

using namespace platform;

namespace {

constexpr std::pair<std::string_view, std::string_view> kColorCodes[] = {
    {"#B", "[0000ff]"}, {"#G", "[00ff00]"}, {"#R", "[ff0000]"}};
constexpr std::string_view kEndOfColor = "[-]";
constexpr int32_t kSpriteMargin = 3;

}  // namespace

/// Collects the rewritten text, and follows where the label will wrap it. Each Take answers how much of
/// the text it has used up.
class UILabelExtension::Writer {
 public:
  explicit Writer(const TextStyle& style) : style_(style) {}

  size_t TakeColorCode(std::string_view rest) {
    for (const auto& [code, tag] : kColorCodes) {
      if (!rest.starts_with(code)) continue;
      // "#Ra#Gb" becomes "[ff0000]a[-][00ff00]b[-]": an open colour is closed before the next one,
      // and Finish closes the last.
      if (std::exchange(hasOpenColor_, true)) text_ += kEndOfColor;
      text_ += tag;
      return code.size();
    }
    return 0;
  }

  size_t TakeTag(std::string_view rest) {
    const size_t length = style_.readsTags ? TextLayout::TagLength(rest) : 0;
    text_ += rest.substr(0, length);
    return length;
  }

  size_t TakeCharacter(std::string_view rest) {
    size_t length = 0;
    const char32_t code = Utf8::Next(rest, length);
    if (code == ' ') spaceBreaks_.push_back(text_.size());
    if (code == '\n') BeginLine();
    if (code >= ' ') {
      MakeRoom(WidthOf(code));
      x_ += WidthOf(code);
    }
    text_ += rest.substr(0, length);
    return length;
  }

  /// Goes to the next line unless that much fits into this one.
  void MakeRoom(float width) {
    // At the start of a line even too wide a glyph stays, as a new line would give it no more
    // room.
    if (x_ > 0 && style_.Overflows(x_ + width)) BeginLine();
  }

  /// Spaces that stay on one line.
  void WriteBlanks(int32_t count) {
    // The run is entered as one break, at its first blank.
    spaceBreaks_.push_back(text_.size());
    text_.append(count, ' ');
    x_ += WidthOf(' ') * static_cast<float>(count);
  }

  void Finish(Label& label) {
    if (hasOpenColor_) text_ += kEndOfColor;
    label.SetRewrittenText(std::move(text_), std::move(spaceBreaks_));
  }

  float WidthOf(char32_t code) const { return style_.GlyphWidth(code) + style_.spacing.x; }
  int32_t Line() const { return line_; }
  Vec2 Position() const { return {x_, -static_cast<float>(line_) * style_.LineHeight()}; }

 private:
  void BeginLine() {
    ++line_;
    x_ = 0;
  }

  const TextStyle& style_;
  std::string text_;
  std::vector<size_t> spaceBreaks_;
  int32_t line_ = 0;
  float x_ = 0;
  bool hasOpenColor_ = false;
};

void UILabelExtension::ProcessedText(const std::string& text) {
  // The label of a hidden page gets its text before the creation step.
  ReadLabel();
  Refresh();
  // Only the font is taken anew; the rest of the style stays as first read.
  style_.font = label_->PrepareMeasuring().font;

  Writer writer(style_);
  for (std::string_view rest = text; !rest.empty();) {
    size_t taken = writer.TakeColorCode(rest);
    if (taken == 0) taken = TakeEmoji(rest, writer);
    if (taken == 0) taken = writer.TakeTag(rest);
    // This has to take at least one byte, or the loop would not end.
    if (taken == 0) taken = writer.TakeCharacter(rest);
    rest.remove_prefix(taken);
  }
  writer.Finish(*label_);
}

size_t UILabelExtension::TakeEmoji(std::string_view rest, Writer& writer) {
  if (!atlas || Start_Char.empty() || !rest.starts_with(Start_Char)) return 0;
  const size_t end = rest.find(End_Char, Start_Char.size());
  if (end == std::string_view::npos) return 0;
  const std::string_view name = rest.substr(0, end + End_Char.size());
  // An unknown name is left to the other Takes, which keep it as text.
  if (!atlas->Find(name)) return 0;

  // The limit is for a spacing that leaves a space next to no width.
  constexpr int32_t kFallbackBlanks = 5, kMostBlanks = 1000;
  const float space = writer.WidthOf(' ');
  const int32_t needed = space > 0 ? CeilToInt(static_cast<float>(face_size) / space) : 0;
  // With a face_size of 24 and a space 5 wide, 24 / 5 rounds up to 5 and one more makes 6 blanks,
  // 30 units. A space of no width cannot be divided by, and gives 5 plus 1.
  const int32_t blanks = 1 + (needed > 0 ? std::min(needed, kMostBlanks) : kFallbackBlanks);
  writer.MakeRoom(space * static_cast<float>(blanks));
  const int32_t maxLines = label_->MaxLineCount();
  if (maxLines > 0 && writer.Line() >= maxLines) return Start_Char.size();

  // A ClampContent label gets sprites in its first line only, but the blanks are written all the
  // same, so that the text after them keeps its place.
  if (writer.Line() == 0 || label_->GetOverflow() != Overflow::ClampContent)
    PlaceSprite(name, writer.Position());
  writer.WriteBlanks(blanks);
  return name.size();
}

void UILabelExtension::PlaceSprite(std::string_view name, Vec2 position) {
  Node& node = WidgetTools::AddChild(GetNode(), "Sprite");
  node.SetLocalPosition(Vec3(position, 0));
  sprites_.push_back(node);

  Sprite& sprite = node.Add<Sprite>();
  sprite.SetDepth(spriteDepth_);
  sprite.SetRawPivot(label_->GetPivot());
  sprite.SetAtlas(atlas);
  sprite.SetSpriteName(std::string(name));
  const int32_t side = WrapAdd(face_size, kSpriteMargin);
  sprite.SetSize(side, side);
}

void UILabelExtension::Refresh() {
  for (; !sprites_.empty(); sprites_.pop_back()) {
    if (sprites_.back()) sprites_.back()->DestroyNow();
  }
}

void UILabelExtension::ReadLabel() {
  if (label_) return;
  label_ = GetNode().Get<Label>();
  style_ = label_->PrepareMeasuring();
  // Added in 64 bits, so that the largest depth stays where it is and does not turn negative.
  spriteDepth_ = SaturateToInt32(int64_t{label_->Depth()} + 1);
  face_size = std::max(face_size, style_.fontSize);
}

void UILabelExtension::DeclareFields(Fields& fields) {
  fields("atlas", atlas)("Start_Char", Start_Char)("End_Char", End_Char)("face_size", face_size);
  // Declared so that the clone of a label knows the sprites that were cloned with it.
  fields("mItems", sprites_);
}
