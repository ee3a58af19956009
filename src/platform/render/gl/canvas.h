#pragma once

namespace platform {

/// A colour and a depth buffer to draw into, apart from any window.
class Canvas {
 public:
  /// `samples` above 0 smooths edges. Throws std::runtime_error when the driver cannot make it.
  Canvas(int width, int height, int samples);
  Canvas(const Canvas&) = delete;
  ~Canvas();

  int Width() const { return width_; }
  int Height() const { return height_; }
  unsigned Framebuffer() const { return framebuffer_; }

 private:
  void Release();

  int width_, height_;
  unsigned framebuffer_ = 0;
  unsigned buffers_[2] = {};
};

}  // namespace platform
