#pragma once

#include "foundation/engine_types.h"

namespace platform {
class Animator;
}

class CoinExpCreater;

/// One coin of an idle battle: it drops, lies, and flies to the interface's coin box. It sits on a child
/// of the coin's top node, and its own first child is what the player sees.
class Coin final : public Component {
 public:
  /// `time` is the flight's, and `delay` the wait before it; both in frame time.
  void Init(CoinExpCreater& creater, Handle<platform::Animator> animator, Vec3 coin_v3, float time,
            float delay);
  /// The drop animation has ended; its event says so.
  void AnimEnd();
  /// Lets the coin fly once its delay has passed.
  void Move() { flying_ = true; }

  bool OnMessage(const platform::Message& message) override;
  void OnFrameStep() override;

 private:
  Node& Visible() const;
  void PutCoinInUIPosition();
  void MoveEnd();

  Handle<CoinExpCreater> creater_;
  Handle<platform::Animator> animator_;
  Vec3 v3_2d_, coin_v3_;  ///< The flight's start and end, in interface space.
  float time_ = 0;
  float delay_ = 0;
  float mTime_ = 0;  ///< Seconds since Move.
  bool flying_ = false;
};
