#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Font;

/// All that decides where the characters of a text go. Lengths are interface units.
struct TextStyle {
  /// Null stands for the default font.
  std::shared_ptr<Font> font;
  int32_t fontSize = 24;
  /// Added after each character and each line.
  Vec2 spacing;
  /// Where lines wrap; 0 for nowhere.
  float lineWidth = 0;
  /// What lies beyond that many lines is dropped; 0 for no limit.
  int32_t maxLines = 0;
  /// Reads "[RRGGBB]", "[RRGGBBAA]", "[-]", "[/url]", and as a link every "[...]" that holds "url=": the
  /// address is what follows it.
  bool readsTags = true;
  /// Wraps inside words too, and keeps a run of spaces whole, since it may hold a picture.
  bool breaksAnywhere = false;

  std::shared_ptr<Font> UsedFont() const;
  /// How far a character moves the pen, without the spacing.
  float GlyphWidth(char32_t code) const;
  /// Whether a line of that width is too long.
  bool Overflows(float width) const;
  float LineHeight() const { return static_cast<float>(fontSize) + spacing.y; }
};

/// A text broken into lines. Arranging again reuses the memory.
class TextLayout {
 public:
  struct Character {
    char32_t code;
    /// From the start of its line.
    float x;
    float width;
    int line;
    /// Given by a tag.
    std::optional<Color> color;
    /// An index into Links(), or -1.
    int link;
    /// A space before which a line may wrap although it follows another.
    bool splitsSpaces;
  };

  /// The printed size of a text in the style of the label that was last laid out or prepared.
  static Vec2 Measure(std::string_view text);

  /// The length of the tag that the text starts with; 0 when it starts with none.
  static size_t TagLength(std::string_view text);

  /// `spaceBreaks` are the byte offsets, ascending, at which a run of spaces need not be kept whole.
  void Arrange(std::string_view text, const TextStyle& style, std::span<const size_t> spaceBreaks = {});

  const std::vector<Character>& Characters() const { return characters_; }
  const std::vector<float>& LineWidths() const { return lineWidths_; }
  const std::vector<std::string>& Links() const { return links_; }
  Vec2 Size() const { return size_; }
  /// Whether the line limit dropped something.
  bool IsCut() const { return isCut_; }

 private:
  void Read(std::string_view text, const TextStyle& style, std::span<const size_t> spaceBreaks);
  size_t EndOfLine(size_t begin, const TextStyle& style) const;

  std::vector<Character> characters_;
  std::vector<float> lineWidths_;
  std::vector<std::string> links_;
  Vec2 size_;
  bool isCut_ = false;
};

/// The style that TextLayout::Measure uses.
TextStyle& CurrentTextStyle();

}  // namespace platform
