/*
 * Turns the drag of a skill icon into a point on the ground and reports its stages to the scripts.
 * While the icon is above its line, each move sends a ray from the main camera through the icon's
 * screen point, moves the drag target to the hit and then calls DragCallBack. Release and round
 * end both put the icon back before the scripts hear of it.
 */
#include "battle/presentation/commander/skill_ui_drag_item.h"

#include "battle/flow/battle_manager.h"
#include "foundation/common.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "ui/pages/ui_manager.h"

namespace {

void TellScripts(std::string_view function, Handle<Node> node, std::optional<bool> isAbove = {}) {
  if (const auto battle = BattleManager::Instance()) battle->CallLuaMethodFullName(function, node, isAbove);
}

}  // namespace

void SkillUIDragItem::DeclareFields(Fields& fields) {
  UIDragItem::DeclareFields(fields);
  fields("DragRight_Y", DragRight_Y);
}

void SkillUIDragItem::OnDragDropStart() {
  // Set before the scripts are told, so that a marker made in answer finds this icon.
  current = this;
  UIDragItem::OnDragDropStart();
  TellScripts("OnDragDropStart", GetNode());
}

void SkillUIDragItem::OnDragDropMove(Vec2 delta) {
  UIDragItem::OnDragDropMove(delta);
  const bool isAbove = IsAboveLine();
  if (isAbove) UpdateTargetPosition();
  // Only crossings are reported. With a limit of 10, total heights of 4, 12, 15 and 8 give reports
  // at 12 and at 8.
  if (isAbove == (state == kAiming)) return;
  state = isAbove ? kAiming : kFallenBack;
  TellScripts("OnDragDropMove", GetNode(), isAbove);
}

std::optional<Vec3> SkillUIDragItem::ScreenPoint() const {
  if (!Common::uiManager || !Common::uiManager->uiCamera) return {};
  return Common::uiManager->uiCamera->WorldToScreenPoint(GetNode().Position());
}

void SkillUIDragItem::UpdateTargetPosition() {
  const std::optional<Vec3> screenPoint = ScreenPoint();
  if (!screenPoint) return;
  if (const auto camera = platform::Camera::Main(); camera && drag_Target) {
    const platform::Ray ray = camera->ScreenPointToRay(Vec2(*screenPoint));
    const auto hit = platform::Physics::Raycast(ray, kGroundReach, Common::SceneLandLayerMask());
    // A ray that misses the ground leaves the target at its last place.
    if (hit) drag_Target->SetPosition(hit->point);
  }
  // A copy is called, so a callback that replaces or clears the member does not destroy itself
  // while it runs.
  if (const auto callBack = DragCallBack) callBack(*screenPoint);
}

void SkillUIDragItem::OnDragDropRelease(Handle<Node> surface) {
  GoBack();
  TellScripts("OnDragDropRelease", surface, IsAboveLine());
}

void SkillUIDragItem::RoundOverDragEnd() {
  if (!Abandon()) return;
  GoBack();
  TellScripts("RoundOverDragEnd", GetNode());
}

void SkillUIDragItem::GoBack() {
  state = kIdle;
  GetNode().SetPosition(oldPosition);
}
