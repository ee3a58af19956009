/*
 * Keeps the screen size in two variables handed to ResetEachRun; SetSize raises a zero or negative
 * side to 1, so neither becomes a zero divisor.
 */
#include "platform/device/screen.h"

#include <algorithm>

#include "platform/core/per_run.h"

namespace platform::Screen {
namespace {

int32_t screenWidth = 576;
int32_t screenHeight = 1024;
const ResetEachRun reset(screenWidth, screenHeight);

}  // namespace

int32_t Width() { return screenWidth; }
int32_t Height() { return screenHeight; }

void SetSize(int32_t width, int32_t height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

}  // namespace platform::Screen
