/*
 * Turns the fields of each collider into world-space solids for the queries and the contact
 * search. Solids() calls the subclass's BuildSolids only when needed and keeps the result until
 * the node's pose version changes or a changed field resets `builtForPose_`. A collider is in the
 * run's PhysicsWorld from OnEnabled to OnDisabled.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/per_run.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/solid_set.h"
#include "platform/render/mesh.h"
#include "platform/scene/fields.h"

namespace platform {

Collider::Collider() : solids_(std::make_unique<SolidSet>()) {}
Collider::~Collider() = default;

void Collider::DeclareFields(Fields& fields) { fields("trigger", isTrigger_); }

void Collider::OnEnabled() {
  PerRun<PhysicsWorld>().Add(*this);
  // The shape takes its memory now rather than at the first query, which may come in a frame that
  // allocates nothing else; later poses reuse it.
  Solids();
}

void Collider::OnDisabled() {
  PerRun<PhysicsWorld>().Remove(*this);
  // Enabled again, it must not sweep from its old place, nor refer to a stretch of a contact list
  // that has been refilled since.
  lastPlace_.reset();
  touching_ = {};
}

Bounds Collider::WorldBounds() const {
  // A set without bounds falls back to the node's position, so the contact search still has a
  // centre to sweep from.
  return Solids().WorldBounds().value_or(Bounds::Around(GetNode().Position(), {}));
}

const SolidSet& Collider::Solids() const {
  const uint32_t pose = GetNode().PoseVersion();
  // An empty `builtForPose_` differs from every version, so a reset forces a rebuild.
  if (builtForPose_ != pose) {
    solids_->Rebuild([this](std::vector<Solid>& solids) { BuildSolids(solids); });
    builtForPose_ = pose;
  }
  return *solids_;
}

void BoxCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields("center", center_)("size", size_);
}

void BoxCollider::BuildSolids(std::vector<Solid>& solids) const {
  const Node& node = GetNode();
  // Extents are half sizes, and a mirrored node must not make them negative: size 2 at scale -3
  // gives 3.
  solids.push_back({OrientedBox{node.TransformPoint(center_),
                                {node.Right(), node.Up(), node.Forward()},
                                glm::abs(size_ * node.WorldScale()) * 0.5f}});
}

void SphereCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields("center", center_)("radius", radius_);
}

void SphereCollider::BuildSolids(std::vector<Solid>& solids) const {
  const Vec3 center = GetNode().TransformPoint(center_), radii = glm::abs(radius_ * GetNode().WorldScale());
  // A sphere is a segment of no length with a radius around it. Radius 0.5 at scale (1, -4, 2)
  // becomes 2.
  solids.push_back({Segment{center, center}, std::max({radii.x, radii.y, radii.z})});
}

void CapsuleCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields("center", center_)("radius", radius_)("height", height_);
}

void CapsuleCollider::BuildSolids(std::vector<Solid>& solids) const {
  const Node& node = GetNode();
  const Vec3 extents = glm::abs(Vec3(radius_, height_ / 2, radius_) * node.WorldScale());
  const float radius = std::max(extents.x, extents.z);
  // The segment ends where the caps begin: radius 0.5 and height 2 at scale 1 reach 0.5 each way
  // from the centre. A capsule lower than it is wide becomes a sphere.
  const Vec3 center = node.TransformPoint(center_), toCap = node.Up() * std::max(0.f, extents.y - radius);
  solids.push_back({Segment{center - toCap, center + toCap}, radius});
}

void MeshCollider::DeclareFields(Fields& fields) {
  Collider::DeclareFields(fields);
  fields("mesh", mesh_);
}

void MeshCollider::BuildSolids(std::vector<Solid>& solids) const {
  if (!mesh_) return;
  const std::vector<uint32_t>& indices = mesh_->Indices();
  const auto corner = [&](size_t i) {
    return GetNode().TransformPoint(mesh_->Vertices()[indices[i]].position);
  };
  // Each three indices make one triangle, so their count must be a multiple of three.
  for (size_t i = 0; i < indices.size(); i += 3)
    solids.push_back({Triangle{corner(i), corner(i + 1), corner(i + 2)}});
}

}  // namespace platform
