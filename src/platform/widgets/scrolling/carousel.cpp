#include "platform/widgets/scrolling/carousel.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/numbers.h"
#include "platform/scene/fields.h"
#include "platform/widgets/events/event_camera.h"
#include "platform/widgets/root.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_hooks.h"

namespace platform {
namespace {

/// The widget depths that one item may use without mingling with its neighbours.
constexpr int32_t kDepthsPerItem = 10;

float ValueOr(const Curve& curve, float place, float fallback) {
  return curve.IsEmpty() ? fallback : curve.Evaluate(place);
}

}  // namespace

void CarouselItem::OnClick() {
  if (carousel_) carousel_->CenterOn(this);
}

void CarouselItem::OnDrag(Vec2 delta) {
  if (Pointer* pointer = EventCamera::CurrentPointer(); pointer && pointer->click == ClickRule::WhileOver) {
    pointer->click = ClickRule::WithinThreshold;
  }
  if (carousel_) carousel_->DragBy(delta.x * Root::PixelSizeAdjustmentAt(GetNode()));
}

void CarouselItem::OnDragEnd() {
  if (carousel_) carousel_->CenterNearest();
}

void Carousel::SetValue(float value) {
  value_ = Repeat(value, 1);
  if (NowViewRuleType != ItemViewRuleType::Normal && NowViewRuleType != ItemViewRuleType::Artifact) return;
  for (size_t i = 0; i < items.size(); ++i) {
    const Handle<CarouselItem> item = items[i];
    if (!item) continue;
    const CarouselPlacement placement = PlacementAt(Repeat(value_ + item->centerOffset_, 1));
    const auto& hook = WidgetHooks::Get().carouselPlacing;
    if (hook && NowViewRuleType == ItemViewRuleType::Artifact) hook(*item, placement);
    if (item) Place(*item, placement);
  }
}

void Carousel::CenterOn(Handle<CarouselItem> item) {
  if (!item) return;
  turnFrom_ = value_;
  turnTo_ = value_ + WayTo(*item);
  turnTime_ = 0;
  isTurning_ = true;
  if (std::exchange(centered_, item) != item) onCenter(item);
}

void Carousel::Turn(int32_t places) {
  if (items.empty()) return;
  const int64_t count = std::ssize(items), index = std::ranges::find(items, centered_) - items.begin();
  CenterOn(items[((index + places) % count + count) % count]);
}

void Carousel::Rebuild() {
  std::erase_if(items, [](const Handle<CarouselItem>& item) { return !item; });
  if (items.empty()) items = GetNode().GetAllInChildren<CarouselItem>();
  if (items.empty()) return;
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->carousel_ = this;
    items[i]->centerOffset_ = Repeat(0.5f + static_cast<float>(i) / static_cast<float>(items.size()), 1);
  }
  isTurning_ = false;
  centered_ = items[Clamp<int64_t>(startIndex, 0, std::ssize(items) - 1)];
  SetValue(0.5f - centered_->centerOffset_);
  onCenter(centered_);
}

void Carousel::DeclareFields(Fields& fields) {
  fields("items", items)("positionCurve", positionCurve)("rotationCurve", rotationCurve);
  fields("scaleCurve", scaleCurve)("depthCurve", depthCurve)("cellWidth", cellWidth)("duration", duration);
  fields("startIndex", startIndex)("NowViewRuleType", NowViewRuleType);
}

void Carousel::OnFrameStep() {
  if (!isTurning_) return;
  turnTime_ += Clock::UnscaledDelta();
  isTurning_ = turnTime_ < duration;
  SetValue(isTurning_ ? Lerp(turnFrom_, turnTo_, turnTime_ / duration) : turnTo_);
}

float Carousel::WayTo(const CarouselItem& item) const {
  return 0.5f - Repeat(value_ + item.centerOffset_, 1);
}

CarouselPlacement Carousel::PlacementAt(float place) const {
  const float fromCenter = std::abs(place - 0.5f);
  return {.x = (ValueOr(positionCurve, place, place) - 0.5f) * Span(),
          .rotation = ValueOr(rotationCurve, place, 0),
          .scale = ValueOr(scaleCurve, place, 1 - fromCenter),
          .depth = ValueOr(depthCurve, place, 1 - 2 * fromCenter)};
}

void Carousel::Place(CarouselItem& item, const CarouselPlacement& placement) const {
  Node& node = item.GetNode();
  node.SetLocalPosition({placement.x, node.LocalPosition().y, 0});
  node.SetLocalEulerAngles({0, 0, placement.rotation});
  node.SetLocalScale({placement.scale, placement.scale, 1});

  const int32_t added =
      RoundToInt(Clamp01(placement.depth) * static_cast<float>(items.size())) * kDepthsPerItem;
  const int32_t change = added - std::exchange(item.addedDepth_, added);
  if (change == 0) return;
  for (const Handle<Widget>& widget : node.GetAllInChildren<Widget>(Inactive::Include)) {
    widget->SetDepth(WrapAdd(widget->Depth(), change));
  }
}

void Carousel::DragBy(float units) {
  isTurning_ = false;
  if (IsLive() && Span() != 0) SetValue(value_ + units / Span());
}

void Carousel::CenterNearest() {
  const auto nearest = std::ranges::min_element(
      items, {}, [this](const Handle<CarouselItem>& item) { return item ? std::abs(WayTo(*item)) : 1; });
  if (nearest != items.end()) CenterOn(*nearest);
}

}  // namespace platform
