#pragma once

#include <string>
#include <string_view>

#include "foundation/engine_types.h"

/// A pose and a move speed; a plain value. Its text is "x,y,z;x,y,z;x,y,z" with an optional ";speed".
struct PosInfo {
  Vec3 position;    ///< In the world.
  Vec3 eulerAngle;  ///< In the world, in degrees.
  Vec3 scale;       ///< Local.
  float speed = 0;  ///< For a navigation agent.

  /// All ten numbers 0, the scale included.
  PosInfo() = default;
  /// Throws ConfigError.
  explicit PosInfo(std::string_view str);
  /// The node's pose, and its agent's speed when it has one.
  explicit PosInfo(const Node& trans) { UpdatePosInfo(trans, true); }
  /// Not turned, and of scale 1.
  explicit PosInfo(Vec3 pos) : position(pos), scale(platform::kOne) {}

  bool operator==(const PosInfo&) const = default;

  /// Takes the node's pose, and with `isAgent` its agent's speed when it has one.
  void UpdatePosInfo(const Node& trans, bool isAgent);
  void UpdatePosInfo(const PosInfo& posInfo) { *this = posInfo; }
  void FixPostion(Vec3 newPosition) { position = newPosition; }

  /// Gives the node the whole pose, and with `isAgent` the speed.
  void SetPosInfo(Node& trans, bool isAgent) const;
  /// Nothing for a node without an agent.
  void SetSpeed(Node& trans) const;
  void SetPosEulerAngles(Node& trans) const { trans.SetEulerAngles(eulerAngle); }
  void SetPosInfoExceptPos(Node& trans) const;
  /// The node's rotation becomes none.
  void SetPosInfoExceptEuler(Node& trans) const;
  void SetPosInfoExceptScale(Node& trans) const;

  /// The text form, with the three vectors rounded by GetTwoNum.
  std::string SaveStr() const;
  /// Rounds to one decimal, halves upward.
  static float GetTwoNum(float num);

  void DeclareFields(Fields& fields);
};
