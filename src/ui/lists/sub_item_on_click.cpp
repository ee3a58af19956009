/*
 * Toggles a row when its button is clicked, closes the other rows of the table and then corrects
 * the scroll view. The table must be repositioned before the corrections, because they measure the
 * rows in their new places.
 */
#include "ui/lists/sub_item_on_click.h"

#include "foundation/my_tools.h"
#include "platform/scene/fields.h"
#include "platform/widgets/events/event_listener.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "platform/widgets/widget_tools.h"

using namespace platform;

void SubItemOnClick::OpItem(Handle<Node> button) {
  SetUp();
  if (!table) return;
  IsToggle = !IsToggle;
  for (const Handle<SubItemOnClick>& row : Rows<SubItemOnClick>()) {
    // This row's flag was flipped just before, so a second click closes it, while the button
    // comparison closes the others.
    row->SetOpen(row->IsToggle && row->click_go == button, offset_y);
    MyTools::SetActive(row->lighton_obj, row->IsToggle);
    MyTools::SetActive(row->btnBg_obj, !row->IsToggle);
  }
  table->Reposition();

  if (uisv && button) RevealButton(*uisv, *button);
  if (uisv) CloseGaps(*uisv);
}

void SubItemOnClick::RevealButton(ScrollView& view, const Node& button) const {
  const Node& space = table->GetNode();
  const float buttonTop = WidgetTools::WidgetBounds(space, button).max.y;
  const float height = view.ContentBounds().Size().y;
  if (view.CanMoveVertically() && height > 0 && view.GetPanel().BoundsIn(space).max.y <= buttonTop) {
    // A button top at -300, a half height of 20 and a content height of 800 give (20 + 300) / 800
    // = 0.4 of the way down.
    view.SetMyDragAmount(0, (half_item_height - buttonTop) / height, false);
  }
}

void SubItemOnClick::CloseGaps(ScrollView& view) const {
  const Bounds shown = view.GetPanel().BoundsIn(table->GetNode());
  const Bounds content = WidgetTools::WidgetBounds(table->GetNode(), view.GetNode());
  const bool sideways = view.CanMoveHorizontally(), upright = view.CanMoveVertically();
  if (view.IsContainsBounds()) {
    if ((sideways && shown.min.x < content.max.x) || (upright && shown.max.y < content.max.y))
      view.ResetPosition();
  } else if ((sideways && shown.max.x > content.min.x) || (upright && shown.min.y < content.min.y)) {
    view.ResetLastPosition();
  }
}

void SubItemOnClick::DeclareFields(Fields& fields) {
  FoldOutRow::DeclareFields(fields);
  fields("click_go", click_go)("btnBg_obj", btnBg_obj)("half_item_height", half_item_height);
}

void SubItemOnClick::SetUp() {
  // The flag is set only once both table and button are there, so an incomplete row tries again at
  // the next call, and a complete one adds its listener once.
  if (IsStart || !FindTable()) return;
  uisv = GetNode().GetInParents<ScrollView>();
  if (!click_go) return;
  IsStart = true;
  EventListener::Get(*click_go).onClick.Add([self = Handle<SubItemOnClick>(this)](Handle<Node> button) {
    if (self) self->OpItem(button);
  });
}
