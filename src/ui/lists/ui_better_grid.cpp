/*
 * Shows a long list with a few item nodes that are moved to the other end and filled anew as the
 * view scrolls. InitGridView takes the data count and fill function, creates missing items and
 * fills from the first row; after that, panel movement leads to WrapContent, which moves items by
 * whole spans. An item's position is the source of its data index: UpdateItem computes the row
 * from it, names the node and calls the fill function. That function may close the page or start
 * the grid again, hence the checks after calls that reach it.
 */
#include "ui/lists/ui_better_grid.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/my_tools.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/scene/fields.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "platform/widgets/tweens/widget_tween.h"
#include "platform/widgets/widget_tools.h"
#include "ui/lists/ui_tween_move.h"

using namespace platform;

namespace {

/// More items than any list keeps; a larger cache is a script's mistake, and its indices would take
/// gigabytes.
constexpr int32_t kMostCachedItems = 1 << 16;

}  // namespace

void UIBetterGrid::InitGridView(Handle<Node> item, BatterCall fill, int32_t count, bool IsNeedRest,
                                bool isPlayTween) {
  dataCount_ = std::max(count, 0);
  // With 1000 data rows and a cache of 12, twelve items are enough; with 5 rows it is five.
  createCount = std::min(dataCount_, cacheCount);
  Call = std::move(fill);
  IsResetPosition = IsNeedRest;
  WarnOfAPartRow();
  // Also settles the scroll direction, which the sizing widget below depends on.
  const bool hasView = FindScrollView();
  StopSlideIn();
  FitSizingWidget();
  AddMissingItems(item);
  if (!hasView) return;
  // On a page that has never been shown, the creation step has not taken the authored items yet.
  if (mChildren.empty()) SortBasedOnScrollMovement();

  // Read before the refill, since ReturnTo resets the view and then needs the old place to go back
  // to.
  const Vec3 panelPosition = panel_->GetNode().LocalPosition();
  const Vec2 clipOffset = panel_->ClipOffset();
  ResetPosition();
  // The fill function may close the page.
  if (IsDestroyed()) return;
  if (!IsNeedRest) ReturnTo(panelPosition, clipOffset);
  if (isPlayTween && !IsDestroyed()) GetNode().Add<UITweenMove>();
}

void UIBetterGrid::WarnOfAPartRow() const {
  if (cacheCount <= 0 || cacheCount % PerLine() == 0) return;
  Log::WarningOnce(fmt::format(
      "The grid {}: cacheCount {} is no whole number of rows of perCellCount {}, so the empty cells of its "
      "last row hide data rows",
      GetNode().Path(), cacheCount, perCellCount));
}

void UIBetterGrid::AddMissingItems(Handle<Node> item) {
  Node& node = GetNode();
  // Items are only ever added here; those left over from a longer list are hidden when they are
  // filled.
  if (node.ChildCount() >= createCount) return;
  while (node.ChildCount() < createCount) {
    Node& copy = WidgetTools::AddChild(node, *item);
    if (!layerName.empty()) MyTools::SetObjectLayer(copy, layerName);
    copy.SetName(MyTools::getFourStrByZero(node.ChildCount()));
  }
  SortAlphabetically();
}

void UIBetterGrid::FitSizingWidget() {
  if (!IsShowbar) return;
  if (!sizingWidget_) {
    sizingWidget_ = GetNode().GetOrAdd<Widget>();
    sizingWidget_->SetRawPivot(isHorizontal_ ? Pivot::Left : Pivot::Top);
    sizingWidget_->SetSize(2, 2);
  }
  const int64_t size = itemSize();
  // 23 cells at five a line make 5 lines; at size 100 that is 100 * 4 + 100 = 500, or 450 with
  // IsHalfSize. An empty list gives 0 or less and is raised to 2.
  const int64_t length = size * (LinesOf(dataCount_) - 1) + (IsHalfSize ? size / 2 : size);
  const int32_t fitted = std::max(SaturateToInt32(length), 2);
  isHorizontal_ ? sizingWidget_->SetWidth(fitted) : sizingWidget_->SetHeight(fitted);
}

void UIBetterGrid::ReturnTo(Vec3 panelPosition, Vec2 clipOffset) {
  if (mScroll->IsContainsBounds()) {
    // A list that has shrunk to a few rows would stay scrolled out of sight.
    if (mScroll->RestsWithinBounds()) mScroll->RestrictWithinBounds(true);
    return;
  }
  mScroll->ResetPosition();
  // Position and clip offset belong together and are both restored. The items still stand on the
  // first lines, and WrapContent then brings them to the restored view.
  panel_->GetNode().SetLocalPosition(panelPosition);
  panel_->SetClipOffset(clipOffset);
  WrapContent();
  if (IsDestroyed()) return;
  mScroll->DisableSpring();

  const Bounds content = mScroll->ContentBounds(), view = panel_->LocalBounds();
  if (isHorizontal_ ? content.max.x < view.max.x : content.min.y > view.min.y) mScroll->ResetLastPosition();
}

void UIBetterGrid::StopSlideIn() {
  if (const Handle<UITweenMove> slideIn = GetNode().Get<UITweenMove>()) slideIn->DestroyNow();
  // This one only lends its timing to the slide-in; playing, it would move the grid.
  if (const Handle<PositionTween> timing = GetNode().Get<PositionTween>()) timing->SetEnabled(false);
  if (mScroll) mScroll->SetEnabled(true);
}

bool UIBetterGrid::IsSlidingIn() const {
  const Handle<UITweenMove> slideIn = GetNode().Get<UITweenMove>();
  return slideIn && slideIn->IsFlying();
}

void UIBetterGrid::ResetPosition() {
  if (IsSlidingIn()) StopSlideIn();
  FillFromStart();
  if (IsResetPosition && mScroll) mScroll->ResetPosition();
}

void UIBetterGrid::FillFromStart() {
  ResetChildPositions();
  for (int32_t i = 0; i < std::ssize(mChildren); ++i) {
    // The handle is copied and the size read again each time, as the fill function may change the
    // list.
    const Handle<Node> item = mChildren[i];
    if (item) UpdateItem(*item, i);
  }
}

int32_t UIBetterGrid::FirstLineOfItems() const {
  std::optional<int32_t> first;
  for (const Handle<Node>& item : mChildren) {
    if (!item) continue;
    const Vec3 place = item->LocalPosition();
    const float along = isHorizontal_ ? place.x / CellSize().x : -place.y / CellSize().y;
    const int32_t line = SaturateToInt32(std::lround(along));
    first = std::min(first.value_or(line), line);
  }
  return std::max(first.value_or(0), 0);
}

void UIBetterGrid::ResetChildPositions() {
  for (int32_t i = 0; i < std::ssize(mChildren); ++i) {
    const int32_t line = i / PerLine(), place = i % PerLine();
    const Vec2 cell = isHorizontal_ ? Vec2(line, -place) : Vec2(place, -line);
    if (mChildren[i]) mChildren[i]->SetLocalPosition(Vec3(cell * CellSize(), 0));
  }
}

void UIBetterGrid::WrapContent() {
  // An item in flight is not on its row, and would be named and filled for another.
  if (IsSlidingIn()) return;
  // One pass moves an item by at most one span, so after a long jump the passes repeat until none
  // moves.
  for (bool hasMoved = static_cast<bool>(panel_); hasMoved;) {
    hasMoved = false;
    for (int32_t i = 0; i < std::ssize(mChildren); ++i) {
      if (IsDestroyed() || !mChildren[i]) return;
      hasMoved |= WrapItem(*mChildren[i], i);
    }
  }
}

bool UIBetterGrid::WrapItem(Node& item, int32_t listIndex) {
  const auto size = static_cast<float>(itemSize());
  const float span = size * static_cast<float>(LinesOf(std::ssize(mChildren)));
  const Vec3 before = item.LocalPosition();
  const float ahead = glm::dot(before - panel_->BoundsIn(GetNode()).Center(), Forward());
  // Written as a negation so that a position that is not a number counts as near and cannot keep
  // the loop going.
  if (!(std::abs(ahead) > span * 0.5f)) return false;

  // Six lines of 100 make a span of 600. With the view's centre at 1000, an item at 300 is 700
  // behind, more than half a span, and moves to 900.
  const Vec3 after = before + Forward() * (ahead < 0 ? span : -span);
  const float place = glm::dot(after, Forward());
  // Refuses places outside the data: with 25 lines of 100, nothing moves to 2500 or beyond, nor
  // below 0.
  IsRestrict = ahead < 0 ? place >= size * static_cast<float>(LinesOf(dataCount_)) : place < 0;
  if (IsRestrict) return false;
  item.SetLocalPosition(after);
  UpdateItem(item, listIndex);
  // Compares real positions, since at very large coordinates adding a span can round back to the
  // same value, and reporting a move would then loop forever.
  return item.LocalPosition() != before;
}

void UIBetterGrid::UpdateItem(Node& item, int32_t) {
  const Vec2 cell = glm::abs(Vec2(item.LocalPosition())) / CellSize();
  const int64_t line = ToInt32(isHorizontal_ ? cell.x : cell.y);
  const int64_t index = line * PerLine() + ToInt32(isHorizontal_ ? cell.y : cell.x);
  hasPlacedItem_ = true;
  // Named before the fill call, so that the function can tell the row from the name; with Islua
  // the names count from 1.
  item.SetName(MyTools::getFourStrByZero(SaturateToInt32(index + (Islua ? 1 : 0))));
  item.SetActive(index < dataCount_);
  // Runs from a copy, because the function may call InitGridView, which replaces the member.
  if (const BatterCall fill = Call; fill && index < dataCount_) fill(item);
}

void UIBetterGrid::SortBasedOnScrollMovement() {
  TakeChildren([](const Node& a, const Node& b, Vec3 forward) {
    return glm::dot(a.LocalPosition(), forward) < glm::dot(b.LocalPosition(), forward);
  });
}

void UIBetterGrid::SortAlphabetically() {
  TakeChildren([](const Node& a, const Node& b, Vec3) { return a.Name() < b.Name(); });
}

void UIBetterGrid::TakeChildren(Order comesBefore) {
  if (!FindScrollView()) return;
  mChildren = GetNode().Children();
  // Stable, so items on the same line keep their order among the children.
  std::ranges::stable_sort(mChildren, [&](const Handle<Node>& a, const Handle<Node>& b) {
    return comesBefore(*a, *b, Forward());
  });
  ResetChildPositions();
}

bool UIBetterGrid::FindScrollView() {
  const Handle<Panel> panel = GetNode().GetInParents<Panel>();
  mScroll = panel ? panel->GetNode().Get<ScrollView>() : nullptr;
  isHorizontal_ = mScroll && mScroll->movement == ScrollMovement::Horizontal;
  if (!mScroll || (!isHorizontal_ && mScroll->movement != ScrollMovement::Vertical)) return false;
  // The exchange adds the listener only when the panel differs from the last one, so repeated
  // lookups do not make each move count twice.
  if (std::exchange(panel_, panel) != panel) {
    panel->onClipMove.Add([self = Handle<UIBetterGrid>(this)] {
      if (self) self->OnMove();
    });
  }
  return true;
}

void UIBetterGrid::showItemIndex(int32_t index) {
  if (!FindScrollView()) return;
  if (IsSlidingIn()) StopSlideIn();
  // The view finds its start by measuring what it holds. Without a sizing widget that is the items alone,
  // so it starts at the line they stand on, and the move to the list's own start wraps them back there; with
  // one, the measure changes by half a centred item when an item wraps back to the first line. Only the
  // items that these moves wrap are filled.
  mScroll->ResetPosition();
  mScroll->MoveRelative(Forward() * static_cast<float>(itemSize()) * static_cast<float>(FirstLineOfItems()));
  mScroll->ResetPosition();
  const auto size = static_cast<float>(itemSize());
  const float viewLength = panel_->LocalBounds().Size()[isHorizontal_ ? 0 : 1];
  const float range = std::max(size * static_cast<float>(LinesOf(dataCount_)) - viewLength, 0.f);
  mScroll->MoveRelative(-Forward() * Clamp(size * static_cast<float>(index / PerLine()), 0.f, range));
}

std::vector<int32_t> UIBetterGrid::GetNameArrs(int32_t cacheSize, int32_t dataCount, int32_t index) {
  if (cacheSize <= 0) return {};
  if (cacheSize > kMostCachedItems) {
    throw std::invalid_argument("a list keeps at most " + std::to_string(kMostCachedItems) + " items");
  }
  // Widened first, so that the largest index does not overflow.
  const int64_t next = int64_t{index} + 1;
  // For a cache of 5 and 20 rows, index 2 gives 0 to 4, index 10 gives 7 to 11, and the last
  // index, 19, gives 15 to 19.
  const int64_t last = next < cacheSize ? cacheSize - 1 : next == dataCount ? index : next;
  std::vector<int32_t> indices(cacheSize);
  std::iota(indices.begin(), indices.end(), last - cacheSize + 1);
  return indices;
}

int32_t UIBetterGrid::itemSize() const { return std::max(isHorizontal_ ? cellWidth : cellHeight, 1); }

Vec3 UIBetterGrid::Forward() const { return isHorizontal_ ? kRight : -kUp; }

// At least 1 each way, since positions are divided by it.
Vec2 UIBetterGrid::CellSize() const { return Vec2(std::max(cellWidth, 1), std::max(cellHeight, 1)); }

int32_t UIBetterGrid::PerLine() const { return std::max(perCellCount, 1); }

int32_t UIBetterGrid::LinesOf(int64_t cells) const {
  // Rounds up: 11 cells at five a line need 15 / 5 = 3 lines.
  return SaturateToInt32((cells + PerLine() - 1) / PerLine());
}

void UIBetterGrid::DeclareFields(Fields& fields) {
  fields("cellWidth", cellWidth)("cellHeight", cellHeight)("perCellCount", perCellCount);
  fields("cacheCount", cacheCount)("Islua", Islua)("IsShowbar", IsShowbar)("IsAwlaysUpdate", IsAwlaysUpdate);
  fields("IsHalfSize", IsHalfSize)("layerName", layerName);
}

void UIBetterGrid::OnCreated() {
  // Comes first because it finds the panel and direction that the next two calls use.
  SortBasedOnScrollMovement();
  WrapContent();
  FitSizingWidget();
}

void UIBetterGrid::OnFrameStep() {
  if (!IsAwlaysUpdate || !panel_ || panel_->ClipOffset() == checkedOffset_) return;
  hasPlacedItem_ = false;
  WrapContent();
  // The offset is remembered only after a pass that placed nothing, so the following frames keep
  // checking until the items have settled.
  if (!hasPlacedItem_) checkedOffset_ = panel_->ClipOffset();
}
