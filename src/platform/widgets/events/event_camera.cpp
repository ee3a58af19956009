/*
 * Once a frame, touches, the two side buttons and the wheel become calls on PointerHandler
 * components. A screen point is resolved by casting a ray through the cameras that have a live
 * EventCamera, last in Camera::All first, and the best ranked visible hit of the first camera that
 * has one is taken. One Dispatcher per run holds the pointers that are down, the selection and the
 * latest hit, and the static EventCamera functions read from it. A press adds a pointer, movement
 * may turn it into a drag, and the release sends the closing events before removing it.
 */
#include "platform/widgets/events/event_camera.h"

#include <tuple>

#include "platform/core/frame_phase.h"
#include "platform/core/per_run.h"
#include "platform/device/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/live_list.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace platform {
namespace {

struct Target {
  Handle<Node> node;
  Handle<Camera> camera;
  Vec3 point;
};

/// Grows towards the front. Colliders outside any panel come last.
using Rank = std::tuple<bool, int32_t, uint64_t, int32_t, uint64_t>;

/// None for a collider that cannot be seen at that point.
std::optional<Rank> RankOf(const Node& node, Vec3 point) {
  const Handle<Panel> panel = node.GetInParents<Panel>();
  // This rank is false and zeros: below that of any panel, yet above no rank at all, so such a
  // collider wins when nothing in a panel is hit.
  if (!panel) return Rank();
  if (!panel->IsEnabled() || !panel->Shows(point)) return std::nullopt;
  if (node.GetInParents<Element>()->FinalAlpha() < kInvisibleAlpha) return std::nullopt;
  // Flattened to a line, as a closed sub-list is, a box would still be hit along that line.
  if (const Vec3 scale = node.WorldScale(); scale.x == 0 || scale.y == 0) return std::nullopt;
  const Handle<Widget> widget = node.GetInChildren<Widget>();
  // Tuples compare from the left, so the panel decides before the widget: depth 3 in a panel of
  // depth 1 beats depth 50 in a panel of depth 0. Serials settle equal depths.
  return Rank(true, panel->Depth(), panel->Serial(), widget ? widget->Depth() : 0,
              widget ? widget->Serial() : node.Serial());
}

Target TargetSeenBy(Camera& camera, LayerMask layers, Vec2 screenPoint) {
  Target best;
  std::optional<Rank> bestRank;
  for (const RayHit& hit :
       Physics::RaycastAll(camera.ScreenPointToRay(screenPoint), camera.farClip - camera.nearClip,
                           layers & camera.cullingMask)) {
    Node& node = hit.collider->GetNode();
    // An empty optional is less than any rank, so hidden colliders never win and the first visible
    // one always replaces the empty start. On a tie, as between two colliders outside panels, the
    // earlier hit stays.
    if (const std::optional<Rank> rank = RankOf(node, hit.point); rank > bestRank) {
      best = {node, camera, hit.point};
      bestRank = rank;
    }
  }
  return best;
}

Target TargetAt(Vec2 screenPoint) {
  const std::vector<Handle<Camera>> cameras = Camera::All();
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    const Handle<EventCamera> events = (*camera)->GetNode().Get<EventCamera>();
    if (!events || !events->IsLive()) continue;
    if (const Target target = TargetSeenBy(**camera, events->eventMask, screenPoint); target.node)
      return target;
  }
  return {};
}

// Calls one handler method on each component of the node that is a PointerHandler. A handler may
// destroy or deactivate the node, so that is tested before each component and ends the delivery.
// The node is passed by value: a handler that changes Pointer::pressed affects later events, not
// the one under way.
template <class... Args>
void Deliver(Handle<Node> node, void (PointerHandler::*event)(Args...), Args... args) {
  if (!node) return;
  for (const Handle<Component>& component : node->GetAll<Component>()) {
    if (!node || !node->IsActiveInHierarchy()) return;
    if (auto* handler = dynamic_cast<PointerHandler*>(component.Get())) {
      RunGuarded(*component, [&] { (handler->*event)(args...); });
    }
  }
}

/// Turns the frame's input into pointer events.
class Dispatcher {
 public:
  Dispatcher() {
    EveryFrame(FramePhase::WidgetEvents, [this] { Run(); });
  }

  // The result points into pointers_, so a later press or release can invalidate it.
  Pointer* Find(int32_t id) {
    const auto found = std::ranges::find(pointers_, id, &Pointer::id);
    return found == pointers_.end() ? nullptr : &*found;
  }

  LiveList<EventCamera> cameras;
  Pointer* current = nullptr;
  Handle<Camera> lastCamera;
  Handle<Node> hovered, selected;
  Vec2 lastScreenPosition;
  Vec3 lastWorldPosition;

 private:
  void Run() {
    for (const Touch& touch : Input::Touches()) {
      if (touch.phase == TouchPhase::Began) Press(touch.fingerId, touch.position);
      // Moving comes before releasing, so the last stretch still counts towards the drag and the
      // release looks at the final position.
      Move(touch.fingerId, touch.position);
      if (touch.phase == TouchPhase::Ended) Release(touch.fingerId, true);
      if (touch.phase == TouchPhase::Canceled) Release(touch.fingerId, false);
    }
    FollowButton(MouseButton::Right, Pointer::kRightButton);
    FollowButton(MouseButton::Middle, Pointer::kMiddleButton);
    FollowWheel();
  }

  void FollowButton(MouseButton button, int32_t id) {
    if (Input::WasPressed(button)) Press(id, Input::PointerPosition());
    Move(id, Input::PointerPosition());
    if (Input::WasReleased(button)) Release(id, true);
  }

  void FollowWheel() {
    if (Input::Wheel() == 0 && Input::SidewaysWheel() == 0) return;
    const Handle<Node> node = Look(Input::PointerPosition()).node;
    if (Input::Wheel() != 0) Deliver(node, &PointerHandler::OnScroll, Input::Wheel());
    if (Input::SidewaysWheel() != 0) Deliver(node, &PointerHandler::OnPan, Vec2(Input::SidewaysWheel(), 0));
  }

  Target Look(Vec2 screenPoint) {
    const Target target = TargetAt(screenPoint);
    lastScreenPosition = screenPoint;
    hovered = target.node;
    // A miss clears the hovered node but keeps the last camera and world position.
    if (target.node) {
      lastCamera = target.camera;
      lastWorldPosition = target.point;
    }
    return target;
  }

  /// Makes the pointer the current one, and finds what it is over.
  void Attend(Pointer& pointer) {
    current = &pointer;
    pointer.hovered = Look(pointer.position).node;
    // The camera that took the press outranks the one just found, so a drag that wanders over
    // another camera's view still reports its own.
    if (pointer.camera) lastCamera = pointer.camera;
  }

  void Press(int32_t id, Vec2 position) {
    // A pointer still held under this id ends without a click, which keeps ids unique in
    // pointers_.
    Release(id, false);
    const Target target = Look(position);
    current = &pointers_.emplace_back(Pointer{.id = id,
                                              .position = position,
                                              .camera = target.camera,
                                              .pressed = target.node,
                                              .hovered = target.node});
    // A press on nothing passes a null node and so clears the selection. Side buttons leave it
    // alone.
    if (!current->IsSideButton()) EventCamera::Select(target.node);
    Deliver(target.node, &PointerHandler::OnPress, true);
    current = nullptr;
  }

  void Move(int32_t id, Vec2 position) {
    Pointer* pointer = Find(id);
    if (!pointer) return;
    pointer->delta = position - pointer->position;
    pointer->position = position;
    pointer->totalDelta += pointer->delta;
    // This is the straight distance from the press, not the length of the path. Moves of 3 and
    // then 2 pixels to the right give 3 and 5: the first sends nothing, the second starts the drag
    // and reports 5.
    const float distance = glm::length(pointer->totalDelta);
    if (pointer->delta == Vec2() || !pointer->pressed) return;
    if (!pointer->isDragging && distance <= Pointer::kDragThreshold) return;

    Attend(*pointer);
    if (!std::exchange(pointer->isDragging, true)) {
      // The first drag makes up for the movement below the threshold.
      pointer->delta = pointer->totalDelta;
      Deliver(pointer->pressed, &PointerHandler::OnDragStart);
    }
    // The pressed node is read again here, so a node put in its place during OnDragStart gets this
    // drag.
    Deliver(pointer->pressed, &PointerHandler::OnDrag, pointer->delta);
    // Exactly 10 pixels still allows the click. Beyond that the rule becomes Never for good, and
    // moving back does not restore it.
    if (pointer->click == ClickRule::WithinThreshold && distance > Pointer::kClickThreshold) {
      pointer->click = ClickRule::Never;
    }
    current = nullptr;
  }

  void Release(int32_t id, bool mayClick) {
    Pointer* pointer = Find(id);
    if (!pointer) return;
    Attend(*pointer);
    if (pointer->isDragging) Deliver(pointer->pressed, &PointerHandler::OnDragEnd);
    Deliver(pointer->pressed, &PointerHandler::OnPress, false);
    // If nothing was pressed and nothing is hovered, the two nulls are equal, but Deliver ignores
    // a null node.
    if (mayClick && pointer->click != ClickRule::Never && pointer->hovered == pointer->pressed) {
      Deliver(pointer->pressed, &PointerHandler::OnClick);
    }
    current = nullptr;
    std::erase_if(pointers_, [id](const Pointer& other) { return other.id == id; });
  }

  std::vector<Pointer> pointers_;
};

Dispatcher& Events() { return PerRun<Dispatcher>(); }

}  // namespace

Handle<Camera> EventCamera::GetCamera() const { return GetNode().Get<Camera>(); }

std::vector<Handle<EventCamera>> EventCamera::All() {
  const std::vector<EventCamera*>& cameras = Events().cameras.Items();
  return {cameras.begin(), cameras.end()};
}

Pointer* EventCamera::CurrentPointer() { return Events().current; }

Pointer* EventCamera::FindPointer(int32_t id) { return Events().Find(id); }

Handle<Camera> EventCamera::CurrentCamera() { return Events().lastCamera; }

Handle<Node> EventCamera::HoveredNode() { return Events().hovered; }

Vec2 EventCamera::LastScreenPosition() { return Events().lastScreenPosition; }

Vec3 EventCamera::LastWorldPosition() { return Events().lastWorldPosition; }

// Uses TargetAt rather than the dispatcher's Look, so asking leaves the hovered node and last
// positions unchanged.
Handle<Node> EventCamera::Pick(Vec2 screenPoint) { return TargetAt(screenPoint).node; }

bool EventCamera::IsOverInterface(Vec2 screenPoint) {
  const Handle<Node> node = Pick(screenPoint);
  return node && node->GetInParents<Panel>();
}

Handle<Node> EventCamera::Selected() { return Events().selected; }

void EventCamera::Select(Handle<Node> node) {
  // The new selection is stored before any event goes out, so handlers already see it. If a
  // handler of the first event selects something else, the check below keeps this node from being
  // told that it is selected.
  const Handle<Node> before = std::exchange(Events().selected, node);
  if (before == node) return;
  Deliver(before, &PointerHandler::OnSelect, false);
  if (Selected() == node) Deliver(node, &PointerHandler::OnSelect, true);
}

void EventCamera::DeclareFields(Fields& fields) { fields("eventMask", eventMask); }

void EventCamera::OnEnabled() { Events().cameras.Add(*this); }

void EventCamera::OnDisabled() { Events().cameras.Remove(*this); }

}  // namespace platform
