#pragma once

#include <string>

#include "platform/widgets/text_layout.h"
#include "platform/widgets/widget.h"

namespace platform {

/// What gives way when text and rectangle differ: the font size, the lines that do not fit, the whole
/// rectangle, or its height.
NAMED_ENUM(Overflow, ShrinkContent, ClampContent, ResizeFreely, ResizeHeight);
/// Automatic follows the pivot.
NAMED_ENUM(TextAlignment, Automatic, Left, Center, Right);
NAMED_ENUM(TextEffect, None, Shadow, Outline);

/// An add-on on a label's node that sees every text set on the label. It stores its output through
/// Label::SetExtText or Label::SetRewrittenText.
class TextRewriter : public Component {
 public:
  virtual void ProcessedText(const std::string& text) = 0;
};

/// Shows a text. Its size is up to date as soon as a setter returns.
class Label : public Widget {
 public:
  TextAlignment alignment = TextAlignment::Automatic;
  /// Multiplied into the top and the bottom of each line.
  Color gradientTop, gradientBottom;
  TextEffect effect = TextEffect::None;
  Color effectColor{0, 0, 0, 1};
  Vec2 effectDistance{1, 1};

  const std::string& Text() const { return text_; }
  /// Nothing when it equals the stored text. Goes through the add-on when there is one.
  void SetText(std::string text);
  /// Stores the text without the add-on.
  void SetExtText(std::string text);
  /// The same, with the byte offsets at which a line may wrap inside a run of spaces: between two pictures.
  void SetRewrittenText(std::string text, std::vector<size_t> spaceBreaks);
  /// Looks the add-on up. The first SetText does so too.
  Handle<TextRewriter> findUILabelExtension();
  Handle<TextRewriter> Rewriter() const { return rewriter_; }
  bool HasSoughtRewriter() const { return hasSoughtRewriter_; }

  const std::shared_ptr<Font>& GetFont() const { return font_; }
  void SetFont(std::shared_ptr<Font> font);
  int32_t FontSize() const { return fontSize_; }
  void SetFontSize(int32_t size);
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  Overflow GetOverflow() const { return overflow_; }
  void SetOverflow(Overflow overflow);
  /// 0 for no limit.
  int32_t MaxLineCount() const { return maxLines_; }
  void SetMaxLineCount(int32_t count);
  bool ReadsTags() const { return readsTags_; }
  void SetReadsTags(bool reads);

  const TextLayout& Layout() const { return layout_; }
  Vec2 PrintedSize() const { return layout_.Size(); }
  /// Makes the label's style, at its full font size, the current one, and answers it.
  const TextStyle& PrepareMeasuring() const;
  /// The link of the character at a world point; empty when there is none.
  std::string UrlAt(Vec3 point) const;

  const Asset* Look() const override;
  void BuildShape(WidgetShape& shape) const override;
  void DeclareFields(Fields& fields) override;
  void OnFieldsChanged() override;
  void OnCreated() override;

 protected:
  void OnResized() override { Arrange(); }

 private:
  TextStyle Style() const;
  void Arrange();
  void ShrinkToFit(TextStyle& style);
  /// The top left corner of a line, in the node's space.
  Vec2 LineOrigin(int line) const;
  void AppendGlyphs(WidgetShape& shape, Vec2 shift, std::optional<Color> plainColor) const;

  std::string text_;
  std::vector<size_t> spaceBreaks_;
  std::shared_ptr<Font> font_;
  int32_t fontSize_ = 24;
  Vec2 spacing_;
  Overflow overflow_ = Overflow::ResizeFreely;
  int32_t maxLines_ = 0;
  bool readsTags_ = true;

  TextLayout layout_;
  int32_t printedFontSize_ = 24;
  bool isArranging_ = false;
  Handle<TextRewriter> rewriter_;
  bool hasSoughtRewriter_ = false;
};

}  // namespace platform
