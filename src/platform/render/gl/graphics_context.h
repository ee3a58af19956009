#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"

struct SDL_Window;

namespace platform {

class Painter;

/// An OpenGL ES 3 context and its painter. There is at most one at a time.
class GraphicsContext {
 public:
  /// On a window of the desktop. Throws std::runtime_error with the reason.
  static std::shared_ptr<GraphicsContext> OpenWindow(const std::string& title);
  /// The one that is open, else one without a window that lasts for the run. Throws likewise.
  static std::shared_ptr<GraphicsContext> Any();
  GraphicsContext(const GraphicsContext&) = delete;
  ~GraphicsContext();

  Painter& GetPainter() { return *painter_; }
  /// Paints a frame and shows it in the window.
  void ShowFrame();
  /// A point of the window, from its top left, as a point of the device's screen.
  Vec2 ToScreen(Vec2 windowPoint) const;

 private:
  GraphicsContext() = default;
  static std::shared_ptr<GraphicsContext> Open(const std::string& title, bool shown);
  /// Where the screen's picture lies in the window, in the window's units.
  Rect PictureArea() const;

  SDL_Window* window_ = nullptr;
  void* gl_ = nullptr;
  std::unique_ptr<Painter> painter_;
};

}  // namespace platform
