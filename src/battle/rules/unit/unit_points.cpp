/*
 * Turns a BuffPosType into a node on a unit's model. Both public overloads go through PointOr,
 * which asks PointOf for the node and, when the handle comes back empty, logs a warning and
 * returns the fallback its caller chose.
 */
#include "battle/rules/unit/unit_points.h"

#include "battle/presentation/models/unit_resource.h"
#include "battle/rules/unit/base_unit.h"
#include "foundation/debugger.h"

namespace {

Handle<Node> PointOf(const UnitResource& model, BuffPosType posType) {
  switch (posType) {
    case BuffPosType::TOP: return model.topPoint;
    case BuffPosType::MIDDLE: return model.middlePoint;
    case BuffPosType::BOTTOM: return model.bottomPoint;
    case BuffPosType::TOP_BONE: return model.buff_topPoint;
    case BuffPosType::MIDDLE_BONE: return model.buff_middlePoint;
    case BuffPosType::BOTTOM_BONE: return model.buff_bottomPoint;
    // Not a point stored in the model: it is the parent of the model's own node.
    case BuffPosType::SELF_TRANS: return model.GetNode().Parent();
    // Any other value gives an empty handle, which PointOr treats like a point that the model
    // lacks.
    default: return {};
  }
}

Handle<Node> PointOr(const UnitResource& model, BuffPosType posType, Handle<Node> fallback) {
  if (const Handle<Node> point = PointOf(model, posType)) return point;
  Debugger::LogWarning("单位[{0}]未查找到绑点[{1}]", model.Name(), platform::EnumName(posType));
  return fallback;
}

}  // namespace

Handle<Node> MyTools::GetUnitPos(BuffPosType posType, const BaseUnit& target) {
  // Tested before the lookup, so a dead unit or one without a model gets its own node with no
  // warning logged.
  if (target.isDied || !target.unitResource) return target.GetNode();
  return PointOr(*target.unitResource, posType, target.GetNode());
}

Handle<Node> MyTools::GetUnitPos(BuffPosType posType, Handle<UnitResource> unitResource,
                                 Handle<Node> defaultPoint) {
  return unitResource ? PointOr(*unitResource, posType, unitResource->GetNode().Parent()) : defaultPoint;
}
