#pragma once

#include "foundation/engine_types.h"

/// An effect that its owner ages and removes.
struct ParticleInfo {
  Handle<Node> effect_obj;  ///< Its shell.
  float lastTime = 0;       ///< Seconds it lives.
  float createTime = 0;     ///< Seconds it has lived.

  /// Ages it. True once its life is over.
  bool UpdateTime(float deltaTime) {
    createTime += deltaTime;
    return IsOver();
  }
  bool IsOver() const { return createTime >= lastTime; }

  /// The play speed of all that is animated in the node's tree, and of what a shell there loads later.
  static void SetSpeed(Handle<Node> effect, float speed);
};
