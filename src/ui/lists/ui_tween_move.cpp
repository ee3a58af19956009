/*
 * Flies the grid's active items in with two tweens each: FlyIn sends an item from a common start
 * below to a point above its row, and Settle brings it back. The last one to settle calls Finish,
 * which unlocks scrolling and removes the component. flights_ remembers the rows, so StopItems can
 * break off a run.
 */
#include "ui/lists/ui_tween_move.h"

#include <algorithm>

#include "platform/widgets/scrolling/scroll_view.h"
#include "platform/widgets/tweens/widget_tween.h"
#include "ui/lists/ui_better_grid.h"

using platform::PositionTween;

void UITweenMoveValue::DeclareFields(Fields& fields) {
  fields("TweenOffset", TweenOffset)("TweenReturnDuration", TweenReturnDuration);
}

void UITweenMove::SetTweenPosition() {
  // An earlier run must be undone first, or positions in mid-flight would be recorded as rows.
  StopItems();
  const UIBetterGrid& grid = *GetNode().Get<UIBetterGrid>();
  const UITweenMoveValue& values = GetNode().GetOrAdd<UITweenMoveValue>();
  returnDuration_ = values.TweenReturnDuration;
  if (grid.mScroll) grid.mScroll->SetEnabled(false);

  for (int32_t i = 0; i < grid.cacheCount && i < std::ssize(grid.mChildren); ++i) {
    // A hidden item would never arrive, and the list would stay locked.
    const Handle<Node> item = grid.mChildren[i];
    if (item && item->IsActiveSelf()) flights_.push_back({item, item->LocalPosition()});
  }
  if (flights_.empty()) return Finish();

  // In a list that is scrolled, the items stand on later rows and out of their order.
  std::ranges::stable_sort(flights_, std::greater(), [](const Flight& flight) { return flight.place.y; });
  // With cells of 100, a cache of 5 and the top item at y 0, the items start at y -500.
  const float drop = static_cast<float>(grid.cellHeight) * static_cast<float>(grid.cacheCount);
  for (size_t i = 0; i < flights_.size(); ++i) FlyIn(i, flights_.front().place.y - drop, values.TweenOffset);
}

void UITweenMove::FlyIn(size_t index, float startY, float overshoot) {
  Flight& flight = flights_[index];
  flight.item->SetLocalPosition({flight.place.x, startY, 0});
  // The duration 0 stands only when the grid's node has no position tween to copy from.
  PositionTween& tween = PositionTween::Begin(*flight.item, 0, flight.place + Vec3(0, overshoot, 0));
  if (const Handle<PositionTween> timing = GetNode().Get<PositionTween>()) {
    timing->SetEnabled(false);
    // With a delay of 0.1 the top item waits 0.1 seconds and the next one 0.2.
    tween.delay = static_cast<float>(index + 1) * timing->delay;
    tween.style = timing->style;
    tween.duration = timing->duration;
    tween.curve = timing->curve;
  }
  // StopItems takes every listener back before this component goes.
  flight.arrival = tween.onFinished.AddOnce([this, index] { Settle(index); });
}

void UITweenMove::Settle(size_t index) {
  Flight& flight = flights_[index];
  // The new id replaces that of the first tween, so that StopItems can remove whichever listener
  // is still waiting.
  flight.arrival =
      PositionTween::Begin(*flight.item, returnDuration_, flight.place).onFinished.AddOnce([this] {
        if (++settled_ == flights_.size()) Finish();
      });
}

void UITweenMove::Finish() {
  const Handle<UIBetterGrid> grid = GetNode().Get<UIBetterGrid>();
  if (grid && grid->mScroll) grid->mScroll->SetEnabled(true);
  // Destruction empties flights_ through StopItems. It has to come before WrapContent, which waits
  // while items fly. After it only the local grid may be used, because this component is gone.
  DestroyNow();
  if (grid) grid->WrapContent();
}

void UITweenMove::StopItems() {
  settled_ = 0;
  for (const Flight& flight : std::exchange(flights_, {})) {
    if (!flight.item) continue;
    flight.item->SetLocalPosition(flight.place);
    const Handle<PositionTween> tween = flight.item->Get<PositionTween>();
    if (!tween) continue;
    tween->onFinished.Remove(flight.arrival);
    tween->SetEnabled(false);
  }
}
