#pragma once

#include <functional>
#include <string>

#include "foundation/engine_types.h"
#include "platform/widgets/events/pointer.h"

/// An item that is dragged over slots, the children of a node "bg_Grid" that lies beside the items' parent
/// and at the same place. Each item has a panel of its own and bears the name of its slot. Dropped near
/// another slot, it changes place and name with the item there; otherwise it glides back.
class MyUIDragItem : public Component, public platform::PointerHandler {
 public:
  using DragFinishDelegate = std::function<void(const std::string& new_pos, const std::string& old_pos)>;

  /// The item went from one slot to another.
  DragFinishDelegate dragFinishDelegate;

  void OnPress(bool pressed) override;
  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;
  void OnStarted() override;

 protected:
  virtual void OnDragDropStart();
  virtual void OnDragDropMove(Vec3 delta);
  virtual void OnDragDropRelease(Handle<Node> /*surface*/) { changePlace(); }

 private:
  void changePlace();
  Handle<Node> NearbySlot() const;
  void GlideTo(Vec3 place);

  Handle<Node> slots_;
  int32_t restingDepth_ = 0;
  /// The local position at the press.
  Vec3 home_;
};
