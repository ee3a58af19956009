#pragma once

#include <memory>

#include "foundation/engine_types.h"

namespace platform {
class Material;
}

/// Scrolls the texture of its node's picture. It moves by one fixed step's time in every frame, so its speed
/// follows the frame rate.
class test_ui_uv : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnFrameStep() override;

  float x1speed = 0, y1speed = 0;

 private:
  platform::Rect rect_{0, 0, 1, 1};
};

/// Scrolls the main texture of its node's renderer, on a copy of the material that it owns.
class UVAnimation : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnCreated() override;
  void OnStarted() override;
  void OnFrameStep() override;
  void OnDestroyed() override;

  /// Follows the time scale, and so stops when the game is paused.
  bool pauseTimer = false;
  Vec2 uvDefaultTiling{1, 1};
  Vec2 uvDefaultOffset;
  /// Textures a second.
  Vec2 uvOffsetSpeed;
  Color matDefaultColor;

 private:
  std::shared_ptr<platform::Material> material_;
  Vec2 offset_;
};
