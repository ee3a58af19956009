/*
 * Lays a line skill's band over the ground and keeps it under the dragged icon. PlaceBand does the
 * geometry for both components: the marker reaches it from Init and then through the icon's drag
 * callback, the developer check calls it once at its start. The marker moves its parent and not
 * itself, so that whether a point lies in the band is only a question of its local x in that
 * frame.
 */
#include "battle/presentation/commander/line_range_ctrl.h"

#include "battle/presentation/commander/skill_ui_drag_item.h"
#include "foundation/common.h"
#include "foundation/debugger.h"
#include "platform/device/screen.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"

namespace {

/// The icon's callback. It has a type of its own so that a marker can tell whether it is still the one
/// called.
struct MoveBand {
  Handle<LineRangeCtrl> marker;

  void operator()(Vec3 screenPoint) const {
    if (marker) marker->UpdatePosition(screenPoint);
  }
};

void AddCube(std::string name, Vec3 position) {
  Node& cube = Node::Create(std::move(name));
  cube.SetPosition(position);
  cube.Add<platform::MeshRenderer>().mesh = platform::Mesh::BuiltIn("cube");
}

}  // namespace

Vec3 LineRangeCtrl::PlaceBand(Node& frame, const platform::Camera& camera, float screenX, float reach) {
  const auto groundAt = [&](int32_t screenY) {
    const platform::Ray ray = camera.ScreenPointToRay({screenX, static_cast<float>(screenY)});
    const auto hit = platform::Physics::Raycast(ray, reach, Common::SceneLandLayerMask());
    return hit ? hit->point : Vec3();
  };
  // On a screen 1080 high the two rays go through y = 540 and y = 0, both at the same x.
  const Vec3 top = groundAt(platform::Screen::Height() / 2);
  frame.SetPosition(groundAt(0));
  // LookAt turns the frame from where it stands, so the move has to come first.
  frame.LookAt(top);
  return top;
}

void LineRangeCtrl::Init(Handle<platform::Camera> camera, const SkillBaseStaticVO& record) {
  camera_ = camera;
  localVo = &record;
  icon_ = SkillUIDragItem::current;
  if (!icon_) return;
  icon_->DragCallBack = MoveBand{this};
  // The icon calls back only on moves that aim. Without this first placing the band would stay at
  // its old spot until the next such move.
  if (const std::optional<Vec3> screenPoint = icon_->ScreenPoint()) UpdatePosition(*screenPoint);
}

void LineRangeCtrl::OnDestroyed() {
  // A marker goes at the end of the frame, and by then the next one may have taken the icon over.
  const MoveBand* hook = icon_ ? icon_->DragCallBack.target<MoveBand>() : nullptr;
  // The hook is null when the callback is empty or of another type, and then the icon keeps what
  // it has.
  if (hook && hook->marker == Handle(this)) icon_->DragCallBack = {};
}

void LineRangeCtrl::UpdatePosition(Vec3 screenPoint) {
  const Handle<Node> frame = GetNode().Parent();
  if (frame && camera_) PlaceBand(*frame, *camera_, screenPoint.x, SkillUIDragItem::kGroundReach);
}

void LineRangeTest::DeclareFields(Fields& fields) { fields("radius", radius)("testObject", testObject); }

void LineRangeTest::OnStarted() {
  Node& frame = GetNode();
  const auto middle = static_cast<float>(platform::Screen::Width() / 2);
  const Vec3 top =
      LineRangeCtrl::PlaceBand(frame, *platform::Camera::Main(), middle, SkillUIDragItem::kGroundReach);
  frame.SetLocalScale({radius, 1, 1});
  AddCube("bottom", frame.Position());
  AddCube("top", top);

  // With radius 3 the corners lie 3 * 1.05 = 3.15 to either side, which in the frame's scaled
  // space is the limit of 1.05 that IsInRange tests.
  const Vec3 side = frame.Right() * radius * LineRangeCtrl::kHalfWidth;
  for (const Vec3& corner : {frame.Position() - side, frame.Position() + side, top + side, top - side}) {
    Debugger::Log("band corner ({0}, {1}, {2})", corner.x, corner.y, corner.z);
  }
}

void LineRangeTest::OnFrameStep() {
  if (!testObject) return;
  Debugger::Log("{0} in the band: {1}", testObject->Name(),
                LineRangeCtrl::IsInRange(GetNode().InverseTransformPoint(testObject->Position())));
}
