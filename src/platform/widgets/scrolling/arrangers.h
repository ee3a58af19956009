#pragma once

#include <vector>

#include "platform/widgets/widget.h"

namespace platform {

/// The order in which children are placed: their own, or by name.
NAMED_ENUM(ChildOrder, Siblings, Alphabetic);
/// The direction in which a line of cells runs.
NAMED_ENUM(Flow, Horizontal, Vertical);

/// Places the active children of its node, rightwards and downwards: when it starts, and on request.
class Arranger : public Component {
 public:
  ChildOrder order = ChildOrder::Siblings;

  /// The active children, in the order they are placed.
  std::vector<Handle<Node>> ChildList() const;
  /// Also brings a scroll view above back within its content.
  void Reposition();
  /// In this frame's late step, or the next one's.
  void RepositionLater() { isPending_ = true; }

  void DeclareFields(Fields& fields) override;
  void OnStarted() override { Reposition(); }
  void OnLateStep() override;

 protected:
  virtual void Place(const std::vector<Handle<Node>>& children) = 0;

 private:
  bool isPending_ = false;
};

/// Cells of one size.
class Grid : public Arranger {
 public:
  Flow flow = Flow::Horizontal;
  Vec2 cellSize{100, 100};
  /// 0 for a single line.
  int32_t maxPerLine = 0;
  /// Which of the children's positions, taken as a rectangle, lies on the node.
  Pivot pivot = Pivot::TopLeft;

  void DeclareFields(Fields& fields) override;

 protected:
  void Place(const std::vector<Handle<Node>>& children) override;
};

/// Columns and rows as large as the widgets in them, with the top left corner on the node.
class Table : public Arranger {
 public:
  /// 0 for a single row.
  int32_t columns = 0;
  /// On each side of every cell.
  Vec2 padding;

  void DeclareFields(Fields& fields) override;

 protected:
  void Place(const std::vector<Handle<Node>>& children) override;
};

}  // namespace platform
