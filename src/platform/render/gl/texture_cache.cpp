/*
 * Keeps one OpenGL texture per Texture serial, so that pixels travel to the card only when they
 * have changed. Bind finds or makes the copy, brings its pixels and mipmaps up to date and then
 * sets the sampling. Sweep deletes each copy whose source object no longer resolves. Both need the
 * GL context to be current.
 */
#include "platform/render/gl/texture_cache.h"

#include <GLES3/gl3.h>

#include "platform/render/texture.h"

namespace platform {
namespace {

/// Multiplied by their alpha, so that filtering never pulls in the colour of a clear pixel.
void Upload(Image image) {
  // The image came by value, so the texture's own pixels stay as they are. Otherwise each upload
  // would darken them again.
  Pixel* const first = &image.At(0, 0);
  Pixel* const end = first + image.Width() * image.Height();
  for (Pixel* pixel = first; pixel != end; ++pixel) {
    // Red 200 at alpha 128 becomes 25600 / 255 = 100.
    pixel->r = static_cast<uint8_t>(pixel->r * pixel->a / 255);
    pixel->g = static_cast<uint8_t>(pixel->g * pixel->a / 255);
    pixel->b = static_cast<uint8_t>(pixel->b * pixel->a / 255);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               first);
}

}  // namespace

void TextureCache::Bind(TextureUnit unit, const Texture& texture, Sampling sampling) {
  const auto [entry, isNew] = copies_.try_emplace(texture.Serial(), Copy{texture.Id()});
  Copy& copy = entry->second;
  if (isNew) glGenTextures(1, &copy.id);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, copy.id);

  // A new copy starts at version 0, which proves nothing about its pixels, so being new is enough
  // to upload.
  if (isNew || copy.version != texture.Version()) {
    Upload(texture.Pixels());
    copy.version = texture.Version();
    // The smaller levels still show the old pixels until they are generated again.
    copy.hasMipmaps = false;
  }
  if (sampling.mipmaps && !copy.hasMipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    copy.hasMipmaps = true;
  }
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // Wrapping and filtering belong to the GL texture, and the last Bind may have asked for others.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureCache::Sweep() {
  std::erase_if(copies_, [](const auto& entry) {
    if (Object::Resolve(entry.second.source)) return false;
    glDeleteTextures(1, &entry.second.id);
    return true;
  });
}

}  // namespace platform
