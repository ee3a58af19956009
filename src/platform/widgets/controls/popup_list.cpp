/*
 * Drops a list of texts below or above a node and turns a click on one of them into the value.
 * Opening builds a temporary tree of nodes, with a clickable row for each item over one
 * background, and the handle to that tree doubles as the open state. A row's click closes the tree
 * first and then sets the value, which updates the label and tells the listeners. While open, the
 * list checks the selected node each frame and closes once the selection is neither the list nor
 * within its rows.
 */
#include "platform/widgets/controls/popup_list.h"

#include <limits>

#include "platform/core/numbers.h"
#include "platform/physics/collider.h"
#include "platform/render/font.h"
#include "platform/scene/fields.h"
#include "platform/widgets/atlas.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/events/event_listener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/root.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tools.h"

namespace platform {

void PopupList::SetValue(std::string value) {
  value_ = value;
  ShowValue();
  onChange(value);
  // A listener may have destroyed the list by now. If it called SetValue instead, value_ already
  // holds the newer text.
  if (!IsDestroyed()) MakeCalls(changeCalls_, GetNode(), value_);
}

void PopupList::Open() {
  if (IsOpen() || items.empty() || !IsLive()) return;
  // Under the root, no clipping panel around the list cuts the rows.
  const Handle<Root> root = GetNode().GetInParents<Root>();
  Node& space = root ? root->GetNode() : GetNode();
  const Bounds head = WidgetTools::WidgetBounds(space, GetNode());
  const Vec2 rowSize = head.Size();
  const float height = rowSize.y * static_cast<float>(items.size());
  // With a root view 600 high, the lower edge is at -300. A head ending at -250 with four rows of
  // 30 would reach -370, so the rows open upwards.
  const bool opensUp = root && head.min.y - height < -root->ViewSize().y / 2;

  rows_ = WidgetTools::AddChild(space, "Rows");
  rows_->SetLayer(GetNode().Layer());
  // This is the upper edge of the rows, as the background's pivot is its top. Opening up adds the
  // full height, so that the last row ends at the head.
  rows_->SetLocalPosition({head.Center().x, opensUp ? head.max.y + height : head.min.y, 0});
  rows_->Add<Panel>().SetDepth(std::numeric_limits<int32_t>::max());
  Sprite& background = rows_->Add<Sprite>();
  background.type = SpriteType::Sliced;
  background.SetAtlas(atlas);
  background.SetSpriteName(backgroundSprite);
  background.SetRawPivot(Pivot::Top);
  background.SetSize(RoundToInt(rowSize.x), RoundToInt(height));
  for (size_t i = 0; i < items.size(); ++i) {
    // Rows 30 high have their centres at -15, -45, -75 and so on.
    AddRow(items[i], {0, -rowSize.y * (static_cast<float>(i) + 0.5f)}, rowSize);
  }
  // Without this, the next OnFrameStep could find another node selected and close the rows at
  // once.
  EventCamera::Select(GetNode());
}

void PopupList::AddRow(const std::string& item, Vec2 center, Vec2 size) {
  Node& row = WidgetTools::AddChild(*rows_, item);
  row.SetLocalPosition(Vec3(center, 0));
  row.Add<BoxCollider>();
  Label& text = row.Add<Label>();
  text.SetOverflow(Overflow::ShrinkContent);
  text.SetSize(RoundToInt(size.x), RoundToInt(size.y));
  if (label) {
    text.SetFont(label->GetFont());
    text.SetFontSize(label->FontSize());
    text.SetColor(label->GetColor());
  }
  text.SetText(item);
  // The item is captured as a copy, so a later change of `items` does not alter what the row
  // chooses.
  EventListener::Get(row).onClick.Add([list = Handle<PopupList>(this), item](Handle<Node>) {
    if (!list) return;
    list->Close();
    list->SetValue(item);
  });
}

void PopupList::Close() {
  if (!rows_) return;
  rows_->SetActive(false);
  // The handle is cleared before the destruction, so IsOpen is already false for whatever that
  // sets off.
  std::exchange(rows_, nullptr)->Destroy();
}

void PopupList::OnClick() { IsOpen() ? Close() : Open(); }

void PopupList::DeclareFields(Fields& fields) {
  fields("items", items)("value", value_)("label", label)("atlas", atlas)("background", backgroundSprite);
  fields("onChange", changeCalls_);
}

void PopupList::OnFrameStep() {
  if (!IsOpen()) return;
  const Handle<Node> selected = EventCamera::Selected();
  if (selected.Get() != &GetNode() && !(selected && selected->IsWithin(*rows_))) Close();
}

void PopupList::OnDestroyed() {
  if (const Action dispose = std::exchange(DisposeLuaFunction, nullptr)) dispose();
}

void PopupList::ShowValue() {
  if (!label) label = GetNode().GetInChildren<Label>(Inactive::Include);
  if (label) label->SetText(value_);
}

}  // namespace platform
