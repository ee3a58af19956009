/*
 * Reuses a fixed set of child nodes for a longer or endless list by moving each a whole number of
 * laps, a lap being the child count. Each clip move of the panel runs Wrap, which picks the lap
 * nearest the view's centre, and Put then places, switches and fills the item. Since items start
 * on different places and move by whole laps, no two meet.
 */
#include "platform/widgets/scrolling/wrap_content.h"

#include "platform/core/numbers.h"
#include "platform/scene/fields.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scrolling/scroll_view.h"

namespace platform {

void WrapContent::ResetChildPositions() {
  int32_t index = 0;
  for (const Handle<Node>& item : GetNode().Children()) {
    if (item) Put(*item, index++);
  }
}

void WrapContent::Wrap() {
  if (!view_ || !IsLive() || itemSize <= 0) return;
  const auto placeOf = [step = Step()](Vec3 position) {
    return glm::dot(position, step) / glm::dot(step, step);
  };
  const double center = placeOf(GetNode().InverseTransformPoint(view_->GetPanel().WorldCenter()));
  const double count = GetNode().ChildCount();
  for (int i = 0; IsLive() && i < GetNode().ChildCount(); ++i) {
    Node& item = GetNode().Child(i);
    const double place = std::round(placeOf(item.LocalPosition()));
    // With 5 children and the centre at place 3, the item on place 0 gets round(0.6) = 1 lap and
    // goes to place 5.
    double laps = std::round((center - place) / count);
    if (minIndex != maxIndex) {
      const double first = std::ceil((minIndex - place) / count),
                   last = std::floor((maxIndex - place) / count);
      // When no lap lands inside the limits, the item stays where it is.
      laps = first <= last ? Clamp(laps, first, last) : 0;
    }
    if (laps != 0) Put(item, ToInt32(place + laps * count));
  }
}

void WrapContent::DeclareFields(Fields& fields) {
  fields("itemSize", itemSize)("minIndex", minIndex)("maxIndex", maxIndex);
}

void WrapContent::OnStarted() {
  view_ = GetNode().GetInParents<ScrollView>();
  if (!view_) return;
  if (minIndex == maxIndex) view_->restrictWithinPanel = false;
  view_->GetPanel().onClipMove.Add([self = Handle<WrapContent>(this)] {
    if (self) self->Wrap();
  });
  ResetChildPositions();
  Wrap();
}

Vec3 WrapContent::Step() const {
  return (view_ && view_->CanMoveHorizontally() ? kRight : -kUp) * static_cast<float>(itemSize);
}

void WrapContent::Put(Node& item, int32_t index) {
  item.SetLocalPosition(Step() * static_cast<float>(index));
  const bool exists = minIndex == maxIndex || (index >= minIndex && index <= maxIndex);
  item.SetActive(exists);
  // The callback is copied first, so it may replace onInitializeItem while it runs.
  if (const auto fill = onInitializeItem; fill && exists) fill(item, index);
}

}  // namespace platform
