/*
 * Captures the rendered frame as an image and reads or counts its pixels by screen position, so
 * tests can check what was drawn.
 */
#include "support/platform/pixels.h"

#include "platform/core/files.h"

platform::Image TakePicture() {
  std::optional<platform::Image> picture = platform::Capture::Frame();
  if (!picture) throw std::runtime_error("this machine offers no graphics context");
  if (const char* folder = std::getenv("VELQUORIN_TEST_PICTURES")) {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    platform::Files::Replace(std::filesystem::path(folder) / (test + ".png"), picture->EncodePng());
  }
  return *std::move(picture);
}

platform::Pixel PixelAt(const platform::Image& picture, platform::Vec2 point) {
  // Image rows count from the top, so the row is flipped: at a height of 100, y 0 is row 99.
  // Fractions are cut off.
  return picture.At(static_cast<int>(point.x), picture.Height() - 1 - static_cast<int>(point.y));
}

int CountPixels(const platform::Image& picture, const platform::Rect& area,
                const testing::Matcher<platform::Pixel>& matcher) {
  int count = 0;
  // The left and bottom edges belong to the area, the right and top ones do not: x 10 with width 3
  // covers columns 10, 11 and 12.
  for (float y = area.y; y < area.y + area.height; ++y) {
    for (float x = area.x; x < area.x + area.width; ++x) count += matcher.Matches(PixelAt(picture, {x, y}));
  }
  return count;
}
