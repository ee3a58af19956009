/*
 * Swaps two items between their drop containers when one is released on the other, and tells the
 * page's script how the drag ended. The start step may turn the node into a light clone, so the
 * release step works on the real item instead of the dragged node. A release leads to either the
 * cancel call or the exchange, not both.
 */
#include "ui/drag/ui_drag_drop_item_exchange.h"

#include "platform/core/numbers.h"
#include "platform/physics/collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "ui/pages/page_behaviour.h"

using namespace platform;

namespace {

void PutInto(Handle<DropContainer> container, Node& item) {
  if (!container) return;
  // The parent is set first, because the zero position is meant relative to the new container.
  item.SetParent(container->GetNode());
  item.SetLocalPosition({});
}

}  // namespace

void UIDragDropItemExchange::OnDragDropStart() {
  DragDropItem::OnDragDropStart();
  if (cloneOnDrag) RaiseClone();
  if (const auto page = GetNode().GetInParents<PageBehaviour>())
    page->CallMethodPublic("OnDragDropStart", Handle<Object>(RealItem()));
}

void UIDragDropItemExchange::RaiseClone() {
  Node& node = GetNode();
  const Handle<Panel> above = node.GetInParents<Panel>();
  if (!above) return;
  if (const Handle<Widget> widget = node.Get<Widget>()) widget->DestroyNow();
  if (const Handle<BoxCollider> box = node.Get<BoxCollider>()) box->DestroyNow();
  node.GetOrAdd<Panel>().SetDepth(SaturateToInt32(int64_t{above->Depth()} + 1));
}

void UIDragDropItemExchange::OnDragDropRelease(Handle<Node> surface) {
  // The page, the item and both containers are looked up before the base class's release step, so
  // nothing it does to the node or its parents can change them.
  const Handle<PageBehaviour> page = GetNode().GetInParents<PageBehaviour>();
  const Handle<Node> item = RealItem();
  const bool isOnItem = item && surface && surface->Get<UIDragDropItemExchange>();
  const Handle<DropContainer> from = isOnItem ? item->GetInParents<DropContainer>() : nullptr;
  const Handle<DropContainer> to = isOnItem ? surface->GetInParents<DropContainer>() : nullptr;
  DragDropItem::OnDragDropRelease(surface);

  // Two missing containers also count as equal. Past this point at least one exists, which implies
  // that `item` and `surface` are set and may be dereferenced.
  if (from == to) {
    if (page) page->CallMethodPublic("OnDragDropCancel");
    return;
  }
  PutInto(to, *item);
  PutInto(from, *surface);
  if (page) page->CallMethodPublic("OnDragDropRelease", Handle<Object>(item), Handle<Object>(surface));
}
