/*
 * Paints the current frame through any graphics context and reads it back as an image, or saves it
 * as a PNG file.
 */
#include "platform/render/capture.h"

#include <stdexcept>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/render/gl/graphics_context.h"
#include "platform/render/gl/painter.h"

namespace platform {

std::optional<Image> Capture::Frame() {
  try {
    const std::shared_ptr<GraphicsContext> context = GraphicsContext::Any();
    context->GetPainter().PaintFrame();
    return context->GetPainter().ReadFrame();
  } catch (const std::runtime_error& error) {
    Log::WarningOnce(std::string("The screen cannot be captured: ") + error.what());
    return std::nullopt;
  }
}

bool Capture::SavePng(const std::filesystem::path& path) {
  const std::optional<Image> image = Frame();
  // Outside the try in Frame, so a failed write reaches the caller instead of counting as no
  // picture.
  if (image) Files::Replace(path, image->EncodePng());
  return image.has_value();
}

}  // namespace platform
