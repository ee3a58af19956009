#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/render/capture.h"
#include "platform/render/image.h"

namespace platform {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << "(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

}  // namespace platform

/// The screen as it is now. With VELQUORIN_TEST_PICTURES set to a folder, it is also saved there under
/// the test's name, for a person to look at.
platform::Image TakePicture();

/// The pixel at a screen point, which counts from the bottom left.
platform::Pixel PixelAt(const platform::Image& picture, platform::Vec2 point);

/// How many pixels of a screen rectangle match.
int CountPixels(const platform::Image& picture, const platform::Rect& area,
                const testing::Matcher<platform::Pixel>& matcher);

MATCHER_P3(IsRgb, r, g, b, "") {
  constexpr int kTolerance = 6;
  return std::abs(arg.r - r) <= kTolerance && std::abs(arg.g - g) <= kTolerance &&
         std::abs(arg.b - b) <= kTolerance;
}
