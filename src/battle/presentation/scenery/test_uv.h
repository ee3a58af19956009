#pragma once

#include <memory>

#include "foundation/engine_types.h"

namespace platform {
class Material;
}

/// Scrolls its renderer's texture by one fixed step's worth every frame, however long the frame is.
class test_uv : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnCreated() override;
  void OnFrameStep() override;

  float x1speed = 0, y1speed = 0;

 private:
  Vec2 v1;
  std::shared_ptr<platform::Material> material;  ///< Null without a renderer.
};
