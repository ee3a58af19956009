#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/shader.h"

namespace platform {

class Camera;
class Component;
class Material;
class Texture;
struct LightMap;

/// One batch of triangles. What it points to must last until the frame is drawn.
struct DrawCall {
  std::span<const Vertex> vertices;
  std::span<const uint32_t> indices;
  Mat4 localToWorld{1};
  /// Null draws the vertex colours times the texture, unlit and alpha-blended, as widgets want.
  const Material* material = nullptr;
  /// In place of the material's main texture.
  const Texture* texture = nullptr;
  Color tint;
  int queue = kTransparentQueue;
  /// Distance from the camera, which orders a sorted queue. Equal calls keep the order they came in.
  float distance = 0;
  const LightMap* lightMap = nullptr;
  Vec4 lightMapScaleOffset{1, 1, 0, 0};
};

/// What one camera draws in one frame.
class DrawList {
 public:
  void Add(DrawCall call);
  /// Empty geometry that lasts as long as this list, for triangles made anew each frame.
  Geometry& NewGeometry() { return geometry_.emplace_back(); }
  /// The calls in drawing order.
  const std::vector<DrawCall>& Sorted();

 private:
  std::vector<DrawCall> calls_;
  std::deque<Geometry> geometry_;
};

/// A second base for a component that shows something. Draw is called only when a picture is really
/// made, so work that only the eye needs belongs there and costs a headless run nothing.
class Drawable {
 public:
  Drawable() = default;
  Drawable(const Drawable&) = delete;
  virtual ~Drawable() { StopDrawing(); }

  /// Once for each camera that sees the owner's layer. It must not create or destroy nodes.
  virtual void Draw(const Camera& camera, DrawList& list) = 0;

  /// Asks every drawable that the camera sees, in the order their owners were made.
  static void DrawAll(const Camera& camera, DrawList& list);

 protected:
  /// From OnEnabled and OnDisabled.
  void StartDrawing(Component& owner);
  void StopDrawing();

 private:
  Component* owner_ = nullptr;
  size_t slot_ = 0;
};

}  // namespace platform
