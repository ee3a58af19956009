#pragma once

#include "foundation/engine_types.h"

/// The kinds of effect that a skill shows.
enum class EffectType {
  castEffect,
  flyEffect,
  targetEffect,
  hurtEffect,
  moveEffect,
  audioEffect,
  playAnimForce
};

/// An effect that its owner ages and removes.
struct ParticleInfo {
  Handle<Node> effect_obj;  ///< Its shell.
  float lastTime = 0;       ///< Seconds it lives.
  EffectType effectType = EffectType::castEffect;
  float createTime = 0;  ///< Seconds it has lived.

  /// Ages it, when `add`. True once its life is over.
  bool UpdateTime(float deltaTime, bool add) {
    if (add) createTime += deltaTime;
    return createTime >= lastTime;
  }

  /// The play speed of all that is animated in the node's tree, and of what a shell there loads later.
  static void SetSpeed(Handle<Node> effect, float speed);
};
