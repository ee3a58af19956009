#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/engine_types.h"
#include "foundation/random_models.h"

namespace platform {
class Animator;
}

class Coin;

/// The idle battle's coins and its event box. Coins drop where a defender dies, and those that have landed
/// fly to the interface in batches. The box is a chest that the player opens with a tap.
class CoinExpCreater final : public Component {
 public:
  /// Nothing without a coin template.
  void CreateCoin(Vec3 position);
  /// Takes battle time. The batch timer and the opened box's countdown run only while a coin waits.
  void OnUpdate(float deltaTime);
  /// Shows the box at a random place of the attackers, or hides it.
  void ToggleIdleEventBox(bool ishow);

  // For the coins.
  void AddCache_Coin(Coin& coin);
  void RemoveCache_Coin(Coin& coin);
  void PlayBoxAnim() const;

  void DeclareFields(Fields& fields) override;

  Handle<Node> coin_obj;                              ///< The coin template.
  RandomIntModel ran_coin_count_model{5, 10};         ///< Per death; the maximum is left out.
  RandomFloatModel ran_coin_speed_model{0.8f, 1.2f};  ///< Of the drop animation.
  RandomFloatModel ran_coin_delay_model{0, 0.3f};     ///< Seconds between a coin's release and its flight.
  float time = 0.2f;                                  ///< Seconds of flight.

 private:
  void InitCoinFlyTarget();
  void DropCoin(Vec3 position);
  void MoveCoin();
  /// False in a frame whose release is no tap.
  bool WatchForTap();
  void LoadIdleEventBox();
  void ShowIdleEventBox();
  void OpenIdleEventBox();

  std::vector<Handle<Coin>> cache_coin_list_;
  std::optional<Vec3> coin_v3_;  ///< Where the coins fly to, once that has been looked up.
  Handle<platform::Animator> box_anim_;
  float mTime_ = 0;  ///< Since the last batch.

  Handle<Node> idleEventBox_;
  bool boxIsLoading_ = false;
  bool boxIsWanted_ = false;
  float idleEventBoxTime_ = 0;  ///< Seconds until the opened box is handed to the scripts.
  Vec2 MouseButtonPostion_;     ///< At the last press.
  bool isOverUI_ = false;
};
