#pragma once

#include <functional>
#include <vector>

#include "platform/animation/easing.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace platform {

class Node;
class Scene;

/// Fire-and-forget movement and value changes, in scaled time. A tween belongs to a node: it waits while
/// the node is inactive, and is dropped without completing when the node is destroyed.
namespace Tweens {

struct Options {
  float time = 1;   ///< Seconds.
  float speed = 0;  ///< Units per second. When above 0 it decides the time.
  float delay = 0;
  Easing easing = Easing::Linear;
  /// Runs after the end value is set, and never inside the call that starts the tween.
  Action onComplete;
};

/// Moves the node from where it is through world points, on a smooth path that linear easing travels at
/// an even pace. It replaces the node's running move.
void MoveAlong(Node& node, const std::vector<Vec3>& points, Options options);
/// The same in a straight line.
void MoveTo(Node& node, Vec3 point, Options options);
/// Hands `onUpdate` the value in every frame of the tween.
void Value(Node& owner, float from, float to, std::function<void(float)> onUpdate, Options options);

/// Stopped tweens stay where they are and do not complete.
void Stop(const Node& node);
/// Those of every node of the scene, and of no node of another.
void StopInScene(const Scene& scene);
void StopAll();

}  // namespace Tweens
}  // namespace platform
