#pragma once

#include <cstdint>
#include <map>

#include "platform/core/object.h"
#include "platform/render/gl/program.h"

namespace platform {

class Texture;

struct Sampling {
  bool repeat = false;
  /// Reads smaller copies from afar. That calms a textured ground, but would blur an atlas's sprites
  /// into one another.
  bool mipmaps = false;
};

/// The textures' copies on the graphics card.
class TextureCache {
 public:
  /// Uploads the pixels first when they are new or have changed.
  void Bind(TextureUnit unit, const Texture& texture, Sampling sampling);
  /// Frees the copies of textures that are gone.
  void Sweep();

 private:
  struct Copy {
    ObjectId source;
    unsigned id = 0;
    uint32_t version = 0;
    bool hasMipmaps = false;
  };

  /// By the texture's serial.
  std::map<uint64_t, Copy> copies_;
};

}  // namespace platform
