/*
 * Measures characters and renders them with FreeType into the alpha of one shared texture.
 * GetGlyph looks in a cache keyed by character and size; on a miss it renders the glyph and Place
 * packs it into rows on the sheet. Widths are cached apart from that, as shares of the em. The
 * sheet, its pen and the glyph cache belong together, so StartSheet resets them together. Without
 * a loaded font the measures fall back to constants and glyphs stay empty.
 */
#include "platform/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/per_run.h"

namespace platform {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kSheetSide = 1024;
/// Keeps filtering from reaching into the next glyph.
constexpr int kGap = 2;
constexpr char32_t kFirstWideCharacter = 0x2E80;

// Clamping before the cache lookup lets sizes 256 and 300 share one glyph.
int Usable(int size) { return Clamp(size, 1, Font::kMaxSize); }

}  // namespace

struct Font::Face {
  Face() {
    if (FT_Init_FreeType(&library)) throw std::runtime_error("the font engine could not start");
  }
  // This also frees the face opened from the library, while `bytes` still exists.
  ~Face() { FT_Done_FreeType(library); }

  /// Font units as a share of the em.
  float Share(long units) const { return static_cast<float>(units) / outlines->units_per_EM; }
  float AdvanceShare(char32_t character) const;
  void StartSheet();
  /// Finds room on the sheet, row by row, and copies the glyph just rendered there.
  void Place(Glyph& glyph);

  FT_Library library = nullptr;
  // FreeType reads a memory font in place, so these bytes must outlive `outlines` and stay
  // unchanged.
  std::string bytes;
  FT_Face outlines = nullptr;  ///< Null when the system's font is missing.
  std::unordered_map<char32_t, float> advances;

  std::shared_ptr<Texture> sheet;
  std::map<std::pair<char32_t, int>, Glyph> glyphs;
  // Pixels from the sheet's top left; rowBottom is where the next row will start.
  int penX = 0, rowTop = 0, rowBottom = 0;
};

float Font::Face::AdvanceShare(char32_t character) const {
  if (!outlines) return character < kFirstWideCharacter ? 0.5f : 1.f;
  FT_Fixed units = 0;
  // Unscaled units make one cached share serve all sizes: 1024 units of a 2048-unit em give 0.5.
  // On failure `units` stays 0.
  FT_Get_Advance(outlines, FT_Get_Char_Index(outlines, character), FT_LOAD_NO_SCALE, &units);
  return Share(units);
}

void Font::Face::StartSheet() {
  sheet = std::make_shared<Texture>(Image(kSheetSide, kSheetSide, {255, 255, 255, 0}));
  // The cached uv rectangles point into the old sheet.
  glyphs.clear();
  penX = rowTop = rowBottom = kGap;
}

void Font::Face::Place(Glyph& glyph) {
  const FT_Bitmap& bitmap = outlines->glyph->bitmap;
  const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
  // Blanks keep an empty quad. So does a glyph too big for an empty sheet, which would otherwise
  // be written past the image's edge.
  if (width == 0 || height == 0 || std::max(width, height) > kSheetSide - 2 * kGap) return;
  if (penX + width + kGap > kSheetSide) {
    penX = kGap;
    rowTop = rowBottom;
  }
  // Tested after the row break, which may itself have pushed the row past the bottom.
  if (!sheet || rowTop + height + kGap > kSheetSide) StartSheet();

  Image& pixels = sheet->EditPixels();
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x)
      pixels.At(penX + x, rowTop + row).a = bitmap.buffer[row * bitmap.pitch + x];
  }

  // A clear border of one pixel lets the edges fade out when the glyph is scaled or lies between pixels.
  const auto bordered = [&](int left, int bottom, float unit) {
    return Rect{(left - 1) * unit, (bottom - 1) * unit, (width + 2) * unit, (height + 2) * unit};
  };
  // bitmap_top is measured up from the baseline: a top of 12 and a height of 16 put the bottom at
  // -4, or -5 with the border.
  glyph.quad = bordered(outlines->glyph->bitmap_left, outlines->glyph->bitmap_top - height, 1);
  // Rows count down from the top but uv counts up, hence the subtraction.
  glyph.uv = bordered(penX, kSheetSide - rowTop - height, 1.f / kSheetSide);
  penX += width + kGap;
  rowBottom = std::max(rowBottom, rowTop + height + kGap);
}

Font::Font(std::string bytes) : face_(std::make_unique<Face>()) {
  face_->bytes = std::move(bytes);
  // Taken after the move, since a short string's characters can change address when it is moved.
  const auto* data = reinterpret_cast<const FT_Byte*>(face_->bytes.data());
  if (FT_New_Memory_Face(face_->library, data, static_cast<FT_Long>(face_->bytes.size()), 0,
                         &face_->outlines) ||
      !FT_IS_SCALABLE(face_->outlines)) {
    throw std::runtime_error("not a TrueType or OpenType font");
  }
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Decode(std::string_view bytes) {
  return std::make_shared<Font>(std::string(bytes));
}

std::shared_ptr<Font> Font::Default() {
  auto& font = PerRun<std::shared_ptr<Font>>();
  if (font) return font;
  auto face = std::make_unique<Face>();
  if (FT_New_Face(face->library, kSystemFont, 0, &face->outlines)) {
    face->outlines = nullptr;
    Log::WarningOnce(std::string("Text cannot be shown: there is no font at ") + kSystemFont);
  }
  font.reset(new Font(std::move(face)));
  font->SetName("Default");
  return font;
}

float Font::Ascent(int size) const {
  return Usable(size) * (face_->outlines ? face_->Share(face_->outlines->ascender) : 0.9f);
}

float Font::LineHeight(int size) const {
  // The descender is negative below the baseline, so subtracting it adds: the fallback is 0.9 +
  // 0.25 = 1.15 em.
  return Ascent(size) - Usable(size) * (face_->outlines ? face_->Share(face_->outlines->descender) : -0.25f);
}

float Font::Advance(char32_t character, int size) const {
  const auto [entry, isNew] = face_->advances.try_emplace(character);
  if (isNew) entry->second = face_->AdvanceShare(character);
  return entry->second * Usable(size);
}

Glyph Font::GetGlyph(char32_t character, int size) {
  size = Usable(size);
  if (const auto known = face_->glyphs.find({character, size}); known != face_->glyphs.end()) {
    return known->second;
  }
  Glyph glyph{.advance = Advance(character, size)};
  if (face_->outlines && !FT_Set_Pixel_Sizes(face_->outlines, 0, size) &&
      !FT_Load_Char(face_->outlines, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) {
    face_->Place(glyph);
  }
  // Stored after Place, which may have cleared the map. Blanks and failures are kept too, so they
  // are not rendered again.
  return face_->glyphs[{character, size}] = glyph;
}

const std::shared_ptr<Texture>& Font::Sheet() {
  if (!face_->sheet) face_->StartSheet();
  return face_->sheet;
}

}  // namespace platform
