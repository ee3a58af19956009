/*
 * Builds an offscreen framebuffer from a colour and a depth renderbuffer and deletes all three
 * with the object, so a current OpenGL context is needed at both ends.
 */
#include "platform/render/gl/canvas.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

namespace platform {

Canvas::Canvas(int width, int height, int samples) : width_(width), height_(height) {
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(2, buffers_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this is ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(buffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(buffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // The destructor does not run when a constructor throws, so the driver's objects are freed
    // here.
    Release();
    throw std::runtime_error(fmt::format("the graphics driver cannot draw {} x {} pixels", width, height));
  }
}

Canvas::~Canvas() { Release(); }

void Canvas::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(2, buffers_);
}

}  // namespace platform
