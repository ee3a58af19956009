#pragma once

#include <memory>
#include <string>

namespace platform {

class GraphicsContext;

/// The screen on a desktop. It shows every frame of the running engine, which must outlive it.
class Window {
 public:
  /// Sized like the screen, or smaller on a desktop that cannot hold that; the picture is scaled to fit.
  /// Throws std::runtime_error with the reason when there is no display or no graphics context.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  ~Window();

  /// Call before each frame. Feeds the input, tells the nodes of focus changes, and quits the
  /// application when the window is closed.
  void PumpEvents();

 private:
  std::shared_ptr<GraphicsContext> context_;
};

}  // namespace platform
