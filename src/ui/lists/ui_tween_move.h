#pragma once

#include <vector>

#include "foundation/engine_types.h"

/// On a grid's node: how its items end their slide-in.
class UITweenMoveValue : public Component {
 public:
  /// How far above its place an item overshoots.
  float TweenOffset = 20;
  /// Seconds that it takes to settle.
  float TweenReturnDuration = 0.1f;

  void DeclareFields(Fields& fields) override;
};

/// The slide-in of a vertical UIBetterGrid with one cell per row: the shown items fly up from below one
/// after another, overshoot and settle. A position tween on the grid's node lends its delay, style,
/// duration and curve. The list cannot be scrolled until the component has destroyed itself.
class UITweenMove : public Component {
 public:
  /// Starts over, with the grid's present values.
  void SetTweenPosition();
  /// Whether items are away from their rows.
  bool IsFlying() const { return !flights_.empty(); }

  void OnStarted() override { SetTweenPosition(); }
  void OnDestroyed() override { StopItems(); }

 private:
  struct Flight {
    Handle<Node> item;
    Vec3 place;
    platform::ListenerId arrival = 0;
  };

  void FlyIn(size_t index, float startY, float overshoot);
  void Settle(size_t index);
  void Finish();
  /// Puts every item on its row.
  void StopItems();

  std::vector<Flight> flights_;
  size_t settled_ = 0;
  float returnDuration_ = 0;
};
