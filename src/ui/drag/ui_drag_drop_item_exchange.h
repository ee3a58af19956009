#pragma once

#include "foundation/engine_types.h"
#include "platform/widgets/controls/drag_drop.h"

/// A drag-and-drop item that changes places with another of its kind in a different drop container. The
/// script module of its page hears "OnDragDropStart" (item), and then "OnDragDropRelease" (item, other
/// item) or "OnDragDropCancel".
class UIDragDropItemExchange : public platform::DragDropItem {
 protected:
  void OnClone(Node& original) override { original_ = original; }
  void OnDragDropStart() override;
  void OnDragDropRelease(Handle<Node> surface) override;

 private:
  /// The item that is being moved: for a drag clone, the one it was made from.
  Handle<Node> RealItem() const { return cloneOnDrag ? original_ : GetNode(); }
  void RaiseClone();

  Handle<Node> original_;
};
