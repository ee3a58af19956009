/*
 * Looks up a row's table when first needed and folds the sub-list by moving and scaling it;
 * closing the other rows and repositioning the table are left to the derived rows.
 */
#include "ui/lists/fold_out_row.h"

#include "platform/scene/fields.h"

void FoldOutRow::DeclareFields(Fields& fields) {
  fields("sub_trans", sub_trans)("lighton_obj", lighton_obj)("offset_y", offset_y)("IsToggle", IsToggle);
}

bool FoldOutRow::FindTable() {
  if (!table) table = GetNode().GetInParents<platform::Table>();
  return static_cast<bool>(table);
}

void FoldOutRow::SetOpen(bool open, float subListY) {
  IsToggle = open;
  if (!sub_trans) return;
  sub_trans->SetLocalPosition({0, open ? subListY : 0, 0});
  sub_trans->SetLocalScale(open ? platform::kOne : Vec3(1, 0, 0));
}
