/*
 * Converts a pose and its speed between text, the struct and a scene node. Position and angles are
 * read and written in world space, scale as the node's local scale. The setters build on each
 * other: SetPosInfo writes the position, then leaves angles and scale to SetPosInfoExceptPos.
 */
#include "config/map/pos_info.h"

#include <cmath>

#include "config/text_fields.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/fields.h"

PosInfo::PosInfo(std::string_view str) {
  const TextFields fields(str, ';');
  position = fields.Vector(0, "position");
  eulerAngle = fields.Vector(1, "angles");
  scale = fields.Vector(2, "scale");
  // Text such as "1,0,2;0,90,0;1,1,1" has only three fields, so speed keeps its default of 0.
  if (fields.Count() > 3) speed = fields.Float(3, "speed");
}

void PosInfo::UpdatePosInfo(const Node& trans, bool isAgent) {
  position = trans.Position();
  eulerAngle = trans.EulerAngles();
  scale = trans.LocalScale();
  if (!isAgent) return;
  // A node without an agent leaves the earlier speed as it was.
  if (const auto agent = trans.Get<platform::NavAgent>()) speed = agent->Speed();
}

void PosInfo::SetPosInfo(Node& trans, bool isAgent) const {
  trans.SetPosition(position);
  SetPosInfoExceptPos(trans);
  if (isAgent) SetSpeed(trans);
}

void PosInfo::SetSpeed(Node& trans) const {
  if (const auto agent = trans.Get<platform::NavAgent>()) agent->SetSpeed(speed);
}

void PosInfo::SetPosInfoExceptPos(Node& trans) const {
  SetPosEulerAngles(trans);
  trans.SetLocalScale(scale);
}

void PosInfo::SetPosInfoExceptEuler(Node& trans) const {
  trans.SetPosition(position);
  trans.SetLocalScale(scale);
  trans.SetEulerAngles({});
}

void PosInfo::SetPosInfoExceptScale(Node& trans) const {
  trans.SetPosition(position);
  SetPosEulerAngles(trans);
}

std::string PosInfo::SaveStr() const {
  const auto rounded = [](Vec3 v) { return WriteVector({GetTwoNum(v.x), GetTwoNum(v.y), GetTwoNum(v.z)}); };
  return rounded(position) + ";" + rounded(eulerAngle) + ";" + rounded(scale) + ";" + WriteFloat(speed);
}

// 1.25 becomes 12.5, then 13, then 1.3; -0.25 becomes -2.5, then -2, then -0.2.
float PosInfo::GetTwoNum(float num) { return std::floor(num * 10 + 0.5f) * 0.1f; }

void PosInfo::DeclareFields(Fields& fields) {
  fields("position", position)("eulerAngle", eulerAngle)("scale", scale)("speed", speed);
}
