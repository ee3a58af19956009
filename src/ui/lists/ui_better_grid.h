#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/engine_types.h"

namespace platform {
class Panel;
class ScrollView;
class Widget;
}  // namespace platform

/// Shows any number of data rows with a few item nodes, its children. It belongs inside a horizontal or
/// vertical scroll view. An item that has left the view goes to the other end of the set, is named after
/// the data index of its new place ("0001", "0002", ...) and is filled again.
class UIBetterGrid : public Component {
 public:
  using BatterCall = std::function<void(Handle<Node> item)>;

  /// These three count as at least 1.
  int32_t cellWidth = 100;
  int32_t cellHeight = 100;
  /// Cells across the direction of scrolling.
  int32_t perCellCount = 1;
  /// The most items that the grid makes.
  int32_t cacheCount = 5;
  /// Item names count from 1 instead of 0.
  bool Islua = true;
  /// Keeps a widget as long as all the data, so that the scroll view measures the whole list.
  bool IsShowbar = false;
  /// Looks at the view's offset every frame too.
  bool IsAwlaysUpdate = false;
  /// The sizing widget counts the first row as half a cell.
  bool IsHalfSize = false;
  /// For new items and their descendants, unless empty.
  std::string layerName;

  Handle<platform::ScrollView> mScroll;
  /// The items in grid order.
  std::vector<Handle<Node>> mChildren;
  /// Fills an item that was put on a data row.
  BatterCall Call;
  /// The last item that should have wrapped stayed, because the data ends there.
  bool IsRestrict = false;
  /// ResetPosition also scrolls to the start.
  bool IsResetPosition = true;
  /// How many items the last InitGridView wanted.
  int32_t createCount = 0;

  /// Shows `count` data rows, adding copies of `item` as needed. Without `IsNeedRest` the list keeps its
  /// place as far as the new length allows. With `isPlayTween` the items slide in.
  void InitGridView(Handle<Node> item, BatterCall fill, int32_t count, bool IsNeedRest, bool isPlayTween);
  /// Brings every item within half the set's length of the view's centre, as far as the data goes.
  /// During a slide-in this waits for its end.
  void WrapContent();
  /// Puts the items on the first data rows and fills them; those beyond the data are hidden.
  void ResetPosition();
  void ResetChildPositions();
  /// Each takes the node's children as the items and lays them out. Nothing without a scroll view.
  void SortBasedOnScrollMovement();
  void SortAlphabetically();
  /// Scrolls the row of a data index (from 0) to the start of the view, but not beyond the end.
  void showItemIndex(int32_t index);
  /// The data indices that `cacheSize` items show once `index` is scrolled to. Throws
  /// std::invalid_argument for a cacheSize above 65536.
  static std::vector<int32_t> GetNameArrs(int32_t cacheSize, int32_t dataCount, int32_t index);
  /// A cell's length along the direction of scrolling.
  int32_t itemSize() const;

  void DeclareFields(Fields& fields) override;
  void OnCreated() override;
  void OnFrameStep() override;
  void OnDisabled() override { checkedOffset_ = {}; }

 protected:
  virtual void OnMove() { WrapContent(); }
  /// Names, shows and fills the item for the place it stands on.
  virtual void UpdateItem(Node& item, int32_t listIndex);

 private:
  using Order = bool (*)(const Node&, const Node&, Vec3 forward);

  bool FindScrollView();
  void TakeChildren(Order comesBefore);
  /// Items wrap by the rows that they cover and keep their column, so a cache that ends in a part row
  /// never shows the data of that row's empty cells.
  void WarnOfAPartRow() const;
  void AddMissingItems(Handle<Node> item);
  void FitSizingWidget();
  void FillFromStart();
  /// The first line that an item stands on; 0 without items.
  int32_t FirstLineOfItems() const;
  /// True when the item went to the other end.
  bool WrapItem(Node& item, int32_t listIndex);
  void ReturnTo(Vec3 panelPosition, Vec2 clipOffset);
  bool IsSlidingIn() const;
  void StopSlideIn();
  /// The unit vector along which the data index grows.
  Vec3 Forward() const;
  Vec2 CellSize() const;
  int32_t PerLine() const;
  /// The rows (or columns) that so many cells take.
  int32_t LinesOf(int64_t cells) const;

  Handle<platform::Panel> panel_;
  Handle<platform::Widget> sizingWidget_;
  bool isHorizontal_ = false;
  int32_t dataCount_ = 0;
  Vec2 checkedOffset_;
  bool hasPlacedItem_ = false;
};
