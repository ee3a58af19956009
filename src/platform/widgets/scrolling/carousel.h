#pragma once

#include <vector>

#include "platform/animation/curve.h"
#include "platform/core/enum_names.h"
#include "platform/widgets/events/pointer.h"

namespace platform {

class Carousel;

/// Artifact shows each placement to WidgetHooks::carouselPlacing first.
NAMED_ENUM(ItemViewRuleType, Normal, Artifact);

struct CarouselPlacement {
  float x;
  /// Degrees about z.
  float rotation;
  float scale;
  /// 0 at the back, 1 at the front.
  float depth;
};

/// One item of a carousel. With a collider, a drag turns the carousel and a click centres the item.
class CarouselItem : public Component, public PointerHandler {
 public:
  /// Where the item is on the curves while the carousel's value is 0.
  float CenterOffset() const { return centerOffset_; }

  void OnClick() override;
  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override;

 private:
  friend class Carousel;

  Handle<Carousel> carousel_;
  float centerOffset_ = 0;
  /// What the carousel has added to the depths of the item's widgets.
  int32_t addedDepth_ = 0;
};

/// A ring of items placed by curves. Each curve is read over 0..1, where 0.5 is the centre, at the
/// carousel's value plus the item's offset.
class Carousel : public Component {
 public:
  /// The items among the node's children when none are given.
  std::vector<Handle<CarouselItem>> items;
  /// A curve without keys gives a straight, upright row that is largest and foremost in the centre.
  Curve positionCurve, rotationCurve, scaleCurve, depthCurve;
  /// The position curve's 0..1 spans this much for each item.
  float cellWidth = 200;
  /// Seconds that centring an item takes.
  float duration = 0.2f;
  int32_t startIndex = 0;
  ItemViewRuleType NowViewRuleType = ItemViewRuleType::Normal;
  Event<Handle<CarouselItem>> onCenter;

  float Value() const { return value_; }
  /// Places every item for that value.
  void SetValue(float value);
  Handle<CarouselItem> CenteredItem() const { return centered_; }
  /// Turns the short way round.
  void CenterOn(Handle<CarouselItem> item);
  /// Centres the item that many places to the right of the centred one.
  void Turn(int32_t places);
  /// Spreads the items over the ring again and shows the start item; for after `items` has changed.
  void Rebuild();

  void DeclareFields(Fields& fields) override;
  void OnStarted() override { Rebuild(); }
  void OnFrameStep() override;

 private:
  friend class CarouselItem;

  float Span() const { return cellWidth * static_cast<float>(items.size()); }
  /// The short change of value that centres the item.
  float WayTo(const CarouselItem& item) const;
  CarouselPlacement PlacementAt(float place) const;
  void Place(CarouselItem& item, const CarouselPlacement& placement) const;
  void DragBy(float units);
  void CenterNearest();

  float value_ = 0;
  Handle<CarouselItem> centered_;
  bool isTurning_ = false;
  float turnFrom_ = 0, turnTo_ = 0, turnTime_ = 0;
};

}  // namespace platform
