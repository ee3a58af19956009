/*
 * Keeps each node's local pose and derives its world pose from it when asked. Setters for world
 * values convert them through the parent and store local ones. A change only marks the node and
 * its descendants as stale; the next reading recomputes the pose, refreshing stale parents on the
 * way.
 */
#include "platform/scene/node.h"

namespace platform {
namespace {

// Keeps infinities and NaN out of poses when an axis has scale 0.
float DivideOrZero(float value, float divisor) { return divisor == 0 ? 0 : value / divisor; }

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  return {DivideOrZero(value.x, divisor.x), DivideOrZero(value.y, divisor.y),
          DivideOrZero(value.z, divisor.z)};
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
  // An equal value leaves the cached pose and PoseVersion alone.
  if (std::exchange(localPosition_, position) != position) InvalidatePose();
}

void Node::SetLocalRotation(const Quat& rotation) {
  if (rotation == localRotation_) return;
  // Rounding errors from repeated multiplication would otherwise build up and distort the pose.
  localRotation_ = glm::normalize(rotation);
  InvalidatePose();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) InvalidatePose();
}

void Node::ResetLocalPose() {
  SetLocalPosition({});
  SetLocalRotation({});
  SetLocalScale(kOne);
}

Quat Node::Rotation() const {
  RefreshPose();
  return rotation_;
}

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Node::SetWorldPose(Vec3 position, const Quat& rotation, Vec3 scale) {
  SetPosition(position);
  SetRotation(rotation);
  // A world scale of 2 below a parent scale of 4 becomes 0.5 locally.
  SetLocalScale(parent_ ? DivideOrZero(scale, parent_->WorldScale()) : scale);
}

void Node::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3()) SetRotation(LookRotation(direction, up));
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  // SetPosition leaves the rotation as it was, so this still turns the old one.
  SetRotation(turn * Rotation());
}

const Mat4& Node::LocalToWorld() const {
  RefreshPose();
  return localToWorld_;
}

// Undoes the parents first, then position, rotation and scale. It is built from parts because a
// matrix with a zero scale has no inverse.
Mat4 Node::WorldToLocal() const {
  const Quat unturn = Inverse(localRotation_);
  const Mat4 fromParent =
      Compose({}, {}, DivideOrZero(kOne, localScale_)) * Compose(unturn * -localPosition_, unturn, kOne);
  return parent_ ? fromParent * parent_->WorldToLocal() : fromParent;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // With position (1,0,0), scale 2 and no rotation or parent, (5,0,0) becomes (2,0,0).
  return DivideOrZero(Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

uint32_t Node::PoseVersion() const {
  // Counts a pending change; several changes between two readings add one.
  RefreshPose();
  return poseVersion_;
}

// Below a stale node every node is stale, so moving a tree again and again costs one flag.
void Node::InvalidatePose() {
  if (std::exchange(poseIsStale_, true)) return;
  for (const auto& child : children_) child->InvalidatePose();
}

void Node::RefreshPose() const {
  if (!std::exchange(poseIsStale_, false)) return;
  ++poseVersion_;
  localToWorld_ = Compose(localPosition_, localRotation_, localScale_);
  rotation_ = localRotation_;
  if (!parent_) return;
  localToWorld_ = parent_->LocalToWorld() * localToWorld_;
  // Reads the parent's field directly, which is current only because LocalToWorld has just
  // refreshed the parent.
  rotation_ = parent_->rotation_ * rotation_;
}

}  // namespace platform
