/*
 * Breaks marked-up text into lines and gives each character a place, colour and link. Read first
 * strips the tags and turns the text into characters with widths; Arrange then asks EndOfLine for
 * one line after another until the text or the allowed lines run out. Measure does the same with
 * the shared current style, which must be set beforehand.
 */
#include "platform/widgets/text_layout.h"

#include <algorithm>

#include "platform/core/per_run.h"
#include "platform/render/font.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

/// A tag that holds it anywhere is a link to what follows it.
constexpr std::string_view kLinkMark = "url=";

/// What the tags read so far say about the next character.
struct Markup {
  std::vector<std::string>& links;
  std::vector<Color> colors;
  int link = -1;

  void Take(std::string_view tag) {
    if (const std::optional<Color> color = Color::FromHex(tag)) {
      // Colours nest, so "-" returns to the one before, and a surplus "-" is ignored. Links do not
      // nest: any other accepted tag ends the current one.
      colors.push_back(*color);
    } else if (tag == "-") {
      if (!colors.empty()) colors.pop_back();
    } else if (const size_t address = tag.find(kLinkMark); address != tag.npos) {
      link = static_cast<int>(links.size());
      links.emplace_back(tag.substr(address + kLinkMark.size()));
    } else {
      link = -1;
    }
  }
};

/// Chinese and its neighbours, which are written without spaces.
bool IsIdeographic(char32_t code) { return code >= 0x2E80; }

bool MayBreakBetween(char32_t before, char32_t after, const TextStyle& style) {
  if (style.breaksAnywhere) return before != ' ' || after != ' ';
  constexpr std::u32string_view kNeverFirst = U" ,.!?:;)，。、！？：；）】》」”";
  // A space is never first either, so a run of spaces stays with the word before it and the break
  // comes after the last.
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  return before == ' ' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

std::shared_ptr<Font> TextStyle::UsedFont() const { return font ? font : Font::Default(); }

float TextStyle::GlyphWidth(char32_t code) const { return UsedFont()->Advance(code, fontSize); }

bool TextStyle::Overflows(float width) const {
  constexpr float kRoundingSlack = 0.001f;
  // Without the slack, rounding in the summed widths could wrap text that fits exactly. A line
  // width of 0 or less means no limit.
  return lineWidth > 0 && width > lineWidth + kRoundingSlack;
}

TextStyle& CurrentTextStyle() { return PerRun<TextStyle>(); }

Vec2 TextLayout::Measure(std::string_view text) {
  TextLayout layout;
  layout.Arrange(text, CurrentTextStyle());
  return layout.Size();
}

size_t TextLayout::TagLength(std::string_view text) {
  if (!text.starts_with('[')) return 0;
  const size_t close = text.find(']', 1);
  if (close == text.npos) return 0;
  const std::string_view tag = text.substr(1, close - 1);
  const bool isLink = tag.find(kLinkMark) != tag.npos;
  // The length includes both brackets, so "[-]" gives 3. Anything unrecognised, such as "[hello]",
  // gives 0 and is shown as text.
  return isLink || tag == "-" || tag == "/url" || Color::FromHex(tag) ? close + 1 : 0;
}

void TextLayout::Arrange(std::string_view text, const TextStyle& style, std::span<const size_t> spaceBreaks) {
  Read(text, style, spaceBreaks);
  lineWidths_.clear();
  const auto hasRoom = [&] { return style.maxLines <= 0 || std::ssize(lineWidths_) < style.maxLines; };

  size_t next = 0;
  // The body runs at least once, so empty text still has one line and the maximum below has a
  // value to find.
  do {
    const size_t end = EndOfLine(next, style);
    const bool wraps = end < characters_.size() && !style.breaksAnywhere;
    float x = 0, width = 0;
    for (; next < end; ++next) {
      Character& character = characters_[next];
      character.x = x;
      character.line = static_cast<int>(lineWidths_.size());
      x += character.width;
      // Spaces at which a line wraps hang over its end.
      if (!wraps || character.code != ' ') width = x;
    }
    lineWidths_.push_back(width);
  } while (next < characters_.size() && hasRoom());

  isCut_ = next < characters_.size();
  characters_.resize(next);
  // A final line break opens one more, empty line, if the limit allows it.
  if (next > 0 && characters_.back().code == '\n' && hasRoom()) lineWidths_.push_back(0);
  size_ = {std::ranges::max(lineWidths_),
           static_cast<float>(lineWidths_.size()) * style.LineHeight() - style.spacing.y};
}

void TextLayout::Read(std::string_view text, const TextStyle& style, std::span<const size_t> spaceBreaks) {
  characters_.clear();
  links_.clear();
  const std::shared_ptr<Font> font = style.UsedFont();
  Markup markup{links_};
  for (size_t at = 0; at < text.size();) {
    if (const size_t length = style.readsTags ? TagLength(text.substr(at)) : 0) {
      markup.Take(text.substr(at + 1, length - 2));
      at += length;
      continue;
    }
    // The breaks are byte offsets into the text with its tags, in ascending order for the binary
    // search. The lookup comes before Next, which moves the position on.
    const bool splitsSpaces = std::ranges::binary_search(spaceBreaks, at);
    const char32_t code = Utf8::Next(text, at);
    if (code < ' ' && code != '\n') continue;
    characters_.push_back(
        {.code = code,
         .width = code == '\n' ? 0 : font->Advance(code, style.fontSize) + style.spacing.x,
         .color = markup.colors.empty() ? std::nullopt : std::optional(markup.colors.back()),
         .link = markup.link,
         .splitsSpaces = splitsSpaces});
  }
}

size_t TextLayout::EndOfLine(size_t begin, const TextStyle& style) const {
  float x = 0;
  size_t lastBreak = begin;
  for (size_t i = begin; i < characters_.size(); ++i) {
    const Character& character = characters_[i];
    if (character.code == '\n') return i + 1;
    x += character.width;
    // The first character is accepted whatever its width, so each line takes at least one and
    // Arrange cannot loop forever.
    if (i == begin || style.lineWidth <= 0) continue;
    if (character.splitsSpaces || MayBreakBetween(characters_[i - 1].code, character.code, style))
      lastBreak = i;
    const bool hangs = character.code == ' ' && !style.breaksAnywhere;
    // With glyphs 10 wide and a limit of 45, "ab cd" overflows at "d" and breaks before "c". A
    // word with no break inside the line is cut before the character that overflows. A hanging
    // space does not end the line; the next character does.
    if (style.Overflows(x) && !hangs) return lastBreak > begin ? lastBreak : i;
  }
  return characters_.size();
}

}  // namespace platform
