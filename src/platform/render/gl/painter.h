#pragma once

#include <map>
#include <optional>

#include "platform/render/drawable.h"
#include "platform/render/environment.h"
#include "platform/render/gl/canvas.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/image.h"

namespace platform {

/// Turns the cameras' draw lists into pixels. It needs a current context for all its life.
class Painter {
 public:
  Painter();

  /// Every camera and then the overlay, at the size of the screen.
  void PaintFrame();
  /// The frame painted last, scaled into that area of the window, with black around it.
  void CopyToWindow(const Rect& area) const;
  Image ReadFrame() const;

 private:
  /// What the calls of one list share.
  struct Pass {
    Mat4 worldToView{1}, projection{1};
    Daylight light;
    FogSettings fog;
  };

  /// Makes the canvases fit the screen and the quality level, and binds the one to draw into.
  void BeginFrame();
  void PaintList(DrawList& list, const Pass& pass);
  void PaintCall(const DrawCall& call, const Pass& pass);
  /// Binds the call's textures and says what its program has to do.
  Features Prepare(const DrawCall& call, const Material& material, const Pass& pass);

  std::optional<Canvas> canvas_, smoothCanvas_;
  std::map<Features, Program> programs_;
  TextureCache textures_;
};

}  // namespace platform
