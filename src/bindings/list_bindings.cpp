/*
 * Makes the list widgets available to Lua: a recycling grid, fold-out rows in two variants, and a
 * child-snapping view. BindLists registers the grid, then the rows, then UIRightOnChild on top of
 * the platform's ChildSnap. Scripts configure these objects through fields bound directly to the
 * C++ members and drive them through methods, so field types and names here are part of what
 * scripts depend on.
 */
#include "bindings/bindings.h"
#include "platform/lua/binder.h"
#include "platform/widgets/scrolling/scroll_view.h"
#include "ui/lists/sub_item_on_click.h"
#include "ui/lists/sub_item_on_select.h"
#include "ui/lists/ui_better_grid.h"
#include "ui/lists/ui_right_on_child.h"

namespace {

void BindRecyclingGrid(lua::State& lua) {
  lua.Class<UIBetterGrid>("UIBetterGrid")
      .Field("cellWidth", &UIBetterGrid::cellWidth)
      .Field("cellHeight", &UIBetterGrid::cellHeight)
      .Field("perCellCount", &UIBetterGrid::perCellCount)
      .Field("cacheCount", &UIBetterGrid::cacheCount)
      .Field("Islua", &UIBetterGrid::Islua)
      .Field("IsShowbar", &UIBetterGrid::IsShowbar)
      .Field("IsAwlaysUpdate", &UIBetterGrid::IsAwlaysUpdate)
      .Field("IsHalfSize", &UIBetterGrid::IsHalfSize)
      .Field("layerName", &UIBetterGrid::layerName)
      .Field("mScroll", &UIBetterGrid::mScroll)
      .Field("mChildren", &UIBetterGrid::mChildren)
      .Field("Call", &UIBetterGrid::Call)
      .Field("createCount", &UIBetterGrid::createCount)
      .Field("IsResetPosition", &UIBetterGrid::IsResetPosition)
      .Field("IsRestrict", &UIBetterGrid::IsRestrict)
      .Property("itemSize", &UIBetterGrid::itemSize)
      .Method("InitGridView", &UIBetterGrid::InitGridView)
      .Method("WrapContent", &UIBetterGrid::WrapContent)
      .Method("ResetPosition", &UIBetterGrid::ResetPosition)
      .Method("ResetChildPositions", &UIBetterGrid::ResetChildPositions)
      .Method("SortBasedOnScrollMovement", &UIBetterGrid::SortBasedOnScrollMovement)
      .Method("SortAlphabetically", &UIBetterGrid::SortAlphabetically)
      .Method("showItemIndex", &UIBetterGrid::showItemIndex)
      .Method("GetNameArrs", [](UIBetterGrid&, int32_t cacheSize, int32_t dataCount, int32_t index) {
        // GetNameArrs is static in C++ and needs no grid. The unused first parameter lets scripts
        // call it with method syntax on an instance, like its neighbours; cacheSize, dataCount and
        // index pass through unchanged.
        return UIBetterGrid::GetNameArrs(cacheSize, dataCount, index);
      });
}

void BindFoldOutRows(lua::State& lua) {
  // The shared row members are declared once on this base. SubItemOnClick and SubItemOnSelect name
  // it as their parent, so they do not list sub_trans, IsToggle or table again.
  lua.Class<FoldOutRow>("FoldOutRow")
      .Field("sub_trans", &FoldOutRow::sub_trans)
      .Field("lighton_obj", &FoldOutRow::lighton_obj)
      .Field("offset_y", &FoldOutRow::offset_y)
      .Field("IsToggle", &FoldOutRow::IsToggle)
      .Field("table", &FoldOutRow::table);

  // table_trans is derived from the inherited table member and has no setter. With a table set it
  // yields that table's node; with none it yields an empty handle, which avoids dereferencing a
  // null table. To change the result, a script changes table itself.
  lua.Class<SubItemOnClick, FoldOutRow>("SubItemOnClick")
      .Field("click_go", &SubItemOnClick::click_go)
      .Field("btnBg_obj", &SubItemOnClick::btnBg_obj)
      .Field("half_item_height", &SubItemOnClick::half_item_height)
      .Field("uisv", &SubItemOnClick::uisv)
      .Field("IsStart", &SubItemOnClick::IsStart)
      .Property("table_trans",
                [](const SubItemOnClick& row) { return row.table ? &row.table->GetNode() : Handle<Node>(); })
      .Method("OpItem", &SubItemOnClick::OpItem);

  lua.Class<SubItemOnSelect, FoldOutRow>("SubItemOnSelect")
      .Field("mainTitle", &SubItemOnSelect::mainTitle)
      .Field("subTile", &SubItemOnSelect::subTile)
      .Field("name_top", &SubItemOnSelect::name_top)
      .Field("name_center", &SubItemOnSelect::name_center)
      .Method("SelectMe", &SubItemOnSelect::SelectMe)
      .Method("OnChildClick", &SubItemOnSelect::OnChildClick);
}

}  // namespace

void BindLists(lua::State& lua) {
  BindRecyclingGrid(lua);
  BindFoldOutRows(lua);
  lua.Class<UIRightOnChild, platform::ChildSnap>("UIRightOnChild")
      .Method("AutoSetScale", &UIRightOnChild::AutoSetScale);
}
