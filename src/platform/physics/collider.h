#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class Mesh;
class SolidSet;
struct Solid;

/// The message that both nodes get when a trigger begins to touch another collider. Its argument is a
/// handle to the other one. The whole way that the trigger moved during the frame counts.
inline constexpr std::string_view kTriggerEnter = "OnTriggerEnter";

/// A shape that queries find while it is live, on the layer of its node. Sizes are in the node's space.
/// Nothing is simulated: colliders neither fall nor push each other.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

  Bounds WorldBounds() const;
  /// The shape in world space, as it is now.
  const SolidSet& Solids() const;

  void DeclareFields(Fields& fields) override;
  void OnFieldsChanged() override { builtForPose_.reset(); }
  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  template <class T>
  void Resize(T& measure, T value) {
    measure = value;
    builtForPose_.reset();
  }

 private:
  friend class PhysicsWorld;

  virtual void BuildSolids(std::vector<Solid>& solids) const = 0;

  bool isTrigger_ = false;
  std::unique_ptr<SolidSet> solids_;
  mutable std::optional<uint32_t> builtForPose_;

  /// Where one of the world's two lists of contacts holds what a trigger touched.
  struct Stretch {
    uint32_t list = 0, begin = 0, count = 0;
  };

  // Of a trigger, at the last search for contacts.
  std::optional<Vec3> lastPlace_;
  Stretch touching_;
};

/// A box may be flat.
class BoxCollider final : public Collider {
 public:
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center) { Resize(center_, center); }
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size) { Resize(size_, size); }

  void DeclareFields(Fields& fields) override;

 private:
  void BuildSolids(std::vector<Solid>& solids) const override;

  Vec3 center_;
  Vec3 size_ = kOne;
};

/// Stays round under an uneven scale, by taking the largest.
class SphereCollider final : public Collider {
 public:
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center) { Resize(center_, center); }
  float Radius() const { return radius_; }
  void SetRadius(float radius) { Resize(radius_, radius); }

  void DeclareFields(Fields& fields) override;

 private:
  void BuildSolids(std::vector<Solid>& solids) const override;

  Vec3 center_;
  float radius_ = 0.5f;
};

/// Stands along the node's y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center) { Resize(center_, center); }
  float Radius() const { return radius_; }
  void SetRadius(float radius) { Resize(radius_, radius); }
  float Height() const { return height_; }
  void SetHeight(float height) { Resize(height_, height); }

  void DeclareFields(Fields& fields) override;

 private:
  void BuildSolids(std::vector<Solid>& solids) const override;

  Vec3 center_;
  float radius_ = 0.5f;
  float height_ = 2;
};

/// The triangles of a mesh, from both sides. It is a surface and has no inside.
class MeshCollider final : public Collider {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void BuildSolids(std::vector<Solid>& solids) const override;

  std::shared_ptr<Mesh> mesh_;
};

}  // namespace platform
