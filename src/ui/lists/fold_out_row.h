#pragma once

#include <vector>

#include "foundation/engine_types.h"
#include "platform/widgets/scrolling/arrangers.h"

/// A row of a table with a sub-list that folds out. At most one row of the table is open. A row without a
/// table above it does nothing.
class FoldOutRow : public Component {
 public:
  /// The sub-list. Closed, it is flattened, so it neither shows nor takes room.
  Handle<Node> sub_trans;
  /// The highlight.
  Handle<Node> lighton_obj;
  /// The local y of an open sub-list.
  float offset_y = 0;
  /// Open.
  bool IsToggle = false;
  Handle<platform::Table> table;

  void DeclareFields(Fields& fields) override;

 protected:
  bool FindTable();
  /// Opens or closes this row alone.
  void SetOpen(bool open, float subListY);

  /// The table's rows of one kind, in its order.
  template <class Row>
  std::vector<Handle<Row>> Rows() const {
    std::vector<Handle<Row>> rows;
    for (const Handle<Node>& child : table->ChildList()) {
      if (const Handle<Row> row = child->Get<Row>()) rows.push_back(row);
    }
    return rows;
  }
};
