/*
 * Keeps two marks on the rows of a table: which one is open, and which one holds the chosen entry.
 * A click on a row opens it; a click on an entry reaches the row through SubItemChildOnSelect,
 * closes all rows and moves the titles' marks.
 */
#include "ui/lists/sub_item_on_select.h"

#include "foundation/my_tools.h"
#include "platform/scene/fields.h"
#include "platform/widgets/events/event_listener.h"

using namespace platform;

void SubItemOnSelect::SelectMe(int32_t index) {
  // In a grid of five entries, 3 chooses this row, while 0 and 6 only open it.
  if (index >= 1 && index <= GridEntryCount()) return OnChildClick({}, GetNode());
  Open();
}

void SubItemOnSelect::OnChildClick(Handle<Node>, Handle<Node> parent) {
  if (!FindTable()) return;
  for (const Handle<SubItemOnSelect>& row : Rows<SubItemOnSelect>()) {
    const bool isChosen = parent.Get() == &row->GetNode();
    row->SetOpen(false, 0);
    row->ShowTitles(isChosen, isChosen);
  }
  table->RepositionLater();
}

void SubItemOnSelect::Open() {
  const bool isEmpty = !sub_trans || sub_trans->ChildCount() == 0;
  // For a row without entries the open flag doubles as the chosen mark, so clicking it again
  // changes nothing.
  if (!FindTable() || (isEmpty && IsToggle)) return;
  for (const Handle<SubItemOnSelect>& row : Rows<SubItemOnSelect>()) {
    row->SetOpen(row.Get() == this, offset_y);
    // Opening a row with entries leaves the titles alone, so the earlier choice stays marked until
    // an entry is clicked.
    if (isEmpty) row->ShowTitles(row->IsToggle, false);
  }
  table->RepositionLater();
}

void SubItemOnSelect::ShowTitles(bool isLit, bool withSubtitle) {
  MyTools::SetActive(lighton_obj, isLit);
  MyTools::SetActive(mainTitle, true);
  MyTools::SetActive(subTile, withSubtitle);
  const Handle<Node> marker = withSubtitle ? name_top : name_center;
  // Without a marker the title stays where it is.
  if (mainTitle && marker) mainTitle->SetLocalPosition(marker->LocalPosition());
}

int32_t SubItemOnSelect::GridEntryCount() const {
  const Handle<Grid> grid = sub_trans ? sub_trans->GetInChildren<Grid>() : nullptr;
  return grid ? grid->GetNode().ChildCount() : 0;
}

void SubItemOnSelect::DeclareFields(Fields& fields) {
  FoldOutRow::DeclareFields(fields);
  fields("mainTitle", mainTitle)("subTile", subTile)("name_top", name_top)("name_center", name_center);
}

void SubItemOnSelect::OnStarted() {
  if (!FindTable()) return;
  EventListener::Get(GetNode()).onClick.Add([self = Handle<SubItemOnSelect>(this)](Handle<Node>) {
    if (self) self->Open();
  });
}

void SubItemChildOnSelect::OnStarted() {
  const Handle<SubItemOnSelect> row = GetNode().GetInParents<SubItemOnSelect>();
  if (!row) return;
  EventListener::Get(GetNode()).onClick.Add([row](Handle<Node> entry) {
    if (row) row->OnChildClick(entry, row->GetNode());
  });
}
