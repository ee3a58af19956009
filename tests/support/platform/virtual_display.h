#pragma once

#include <sys/types.h>

#include "platform/core/math.h"
#include "platform/render/image.h"
#include "support/platform/engine_test.h"

/// An X server of the test's own, on which windows open while it lives. A window of its size fills it.
/// Points count from the bottom left, like the screen's.
class VirtualDisplay {
 public:
  /// Throws when the server does not start.
  VirtualDisplay(int width, int height);
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  /// What the server shows there.
  platform::Pixel PixelAt(platform::Vec2 point) const;
  /// With the server's own pointer.
  void Click(platform::Vec2 point) const;

 private:
  const int height_;
  TempFolder folder_;
  pid_t server_ = 0;
};
