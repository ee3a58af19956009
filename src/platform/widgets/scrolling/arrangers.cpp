#include "platform/widgets/scrolling/arrangers.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/widgets/scrolling/child_snap.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "platform/widgets/widget_tools.h"

namespace platform {
namespace {

size_t PerLine(int32_t limit, size_t count) {
  return limit > 0 ? std::min(static_cast<size_t>(limit), count) : count;
}

void MoveInPlane(Node& node, Vec2 position) { node.SetLocalPosition(Vec3(position, node.LocalPosition().z)); }

}  // namespace

std::vector<Handle<Node>> Arranger::ChildList() const {
  std::vector<Handle<Node>> children = GetNode().Children();
  std::erase_if(children, [](const Handle<Node>& child) { return !child->IsActiveSelf(); });
  if (order == ChildOrder::Alphabetic) {
    std::ranges::stable_sort(children, [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
  }
  return children;
}

void Arranger::Reposition() {
  isPending_ = false;
  if (const std::vector<Handle<Node>> children = ChildList(); !children.empty()) Place(children);
  // One that has not started yet is unknown to the view, but will place it too.
  if (const Handle<ChildSnap> snap = GetNode().Get<ChildSnap>(); snap && snap->IsEnabled()) return;
  const Handle<ScrollView> view = GetNode().GetInParents<ScrollView>();
  if (view && view->IsLive() && view->RestsWithinBounds() && !view->IsDragging()) {
    view->RestrictWithinBounds(true);
  }
}

void Arranger::DeclareFields(Fields& fields) { fields("order", order); }

void Arranger::OnLateStep() {
  if (isPending_) Reposition();
}

void Grid::DeclareFields(Fields& fields) {
  Arranger::DeclareFields(fields);
  fields("flow", flow)("cellSize", cellSize)("maxPerLine", maxPerLine)("pivot", pivot);
}

void Grid::Place(const std::vector<Handle<Node>>& children) {
  const size_t perLine = PerLine(maxPerLine, children.size());
  const auto cellAt = [this](size_t inLine, size_t line) {
    return (flow == Flow::Horizontal ? Vec2(inLine, line) : Vec2(line, inLine)) *
           Vec2(cellSize.x, -cellSize.y);
  };
  const Vec2 share = PivotOffset(pivot);
  const Vec2 origin = cellAt(perLine - 1, (children.size() - 1) / perLine) * Vec2(share.x, 1 - share.y);
  for (size_t i = 0; i < children.size(); ++i)
    MoveInPlane(*children[i], cellAt(i % perLine, i / perLine) - origin);
}

void Table::DeclareFields(Fields& fields) {
  Arranger::DeclareFields(fields);
  fields("columns", columns)("padding", padding);
}

void Table::Place(const std::vector<Handle<Node>>& children) {
  const size_t perRow = PerLine(columns, children.size());
  std::vector<Bounds> boxes;
  std::vector<float> widths(perRow), heights((children.size() - 1) / perRow + 1);
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec3 size = boxes.emplace_back(WidgetTools::WidgetBounds(GetNode(), *children[i])).Size();
    widths[i % perRow] = std::max(widths[i % perRow], size.x);
    heights[i / perRow] = std::max(heights[i / perRow], size.y);
  }

  Vec2 cell;
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 shift = cell + Vec2(padding.x, -padding.y) - Vec2(boxes[i].min.x, boxes[i].max.y);
    MoveInPlane(*children[i], Vec2(children[i]->LocalPosition()) + shift);
    cell.x += widths[i % perRow] + 2 * padding.x;
    if ((i + 1) % perRow == 0) cell = {0, cell.y - heights[i / perRow] - 2 * padding.y};
  }
}

}  // namespace platform
