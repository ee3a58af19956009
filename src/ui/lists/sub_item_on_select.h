#pragma once

#include "ui/lists/fold_out_row.h"

/// A fold-out row that is chosen from: a click opens it, and a click on an entry of its sub-list closes
/// it again and marks it as the chosen row. A row whose sub-list node has no children is chosen by the click
/// itself.
class SubItemOnSelect : public FoldOutRow {
 public:
  Handle<Node> mainTitle;
  /// Shown only while one of the row's entries is the chosen one.
  Handle<Node> subTile;
  /// Markers for the title's place with the subtitle, and without it.
  Handle<Node> name_top, name_center;

  /// Acts as if that entry of the grid under the sub-list, counted from 1, was clicked; as a click on the
  /// row when there is no grid or no such entry.
  void SelectMe(int32_t index);
  /// An entry of the row on the node `parent` was chosen.
  void OnChildClick(Handle<Node> entry, Handle<Node> parent);

  void DeclareFields(Fields& fields) override;
  void OnStarted() override;

 private:
  void Open();
  void ShowTitles(bool isLit, bool withSubtitle);
  int32_t GridEntryCount() const;
};

/// On an entry of a SubItemOnSelect's sub-list: tells the row about clicks.
class SubItemChildOnSelect : public Component {
 public:
  void OnStarted() override;
};
