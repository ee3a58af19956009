#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace platform {

/// One character's picture. Lengths are pixels at the size it was asked for.
struct Glyph {
  Rect quad;  ///< From the pen on the baseline, y up. Empty for a blank.
  Rect uv;    ///< In the font's sheet.
  float advance = 0;
};

/// A typeface: its measures, and a texture that its glyphs are drawn into on first use. None of it needs
/// a graphics context. Sizes are pixels to the em, clamped to 1..kMaxSize.
class Font : public Asset {
 public:
  static constexpr int kMaxSize = 256;

  /// From a TrueType or OpenType file's bytes. Throws std::runtime_error.
  explicit Font(std::string bytes);
  ~Font() override;
  static std::shared_ptr<Font> Decode(std::string_view bytes);
  /// The system's font, which covers Chinese. If it is missing that is reported once, and text keeps
  /// plausible measures but shows nothing.
  static std::shared_ptr<Font> Default();

  /// From the top of a line down to its baseline.
  float Ascent(int size) const;
  /// From the top of a line to its bottom.
  float LineHeight(int size) const;
  /// How far the pen moves, in proportion to the size. Draws nothing, so layout should use this.
  float Advance(char32_t character, int size) const;

  Glyph GetGlyph(char32_t character, int size);
  /// White, with the glyphs in its alpha. A full sheet is left as it is to those who hold it and a new
  /// one begins: take Sheet() before a text's glyphs, and lay the text out again if it differs after.
  const std::shared_ptr<Texture>& Sheet();

 private:
  struct Face;

  explicit Font(std::unique_ptr<Face> face);

  std::unique_ptr<Face> face_;
};

}  // namespace platform
