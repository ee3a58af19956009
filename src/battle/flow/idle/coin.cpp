/*
 * Takes a coin from its drop to the interface. When the drop animation ends, the coin joins its
 * creater's waiting list and notes where its flight will start. Move only raises a flag; the frame
 * step then waits out the delay, shifts the visible node into interface space and starts the
 * tween. Landing destroys the coin and plays the box animation. Init must come before all of this,
 * as the later steps use its handles unchecked.
 */
#include "battle/flow/idle/coin.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/idle/coin_exp_creater.h"
#include "foundation/my_tools.h"
#include "platform/animation/animator.h"
#include "platform/animation/tweens.h"
#include "platform/core/clock.h"
#include "platform/render/camera.h"
#include "ui/pages/ui_manager.h"

namespace {

constexpr float kStartDepth = 1, kEndDepth = -4;
constexpr float kScaleInInterface = 0.05f;

}  // namespace

void Coin::Init(CoinExpCreater& creater, Handle<platform::Animator> animator, Vec3 coin_v3, float time,
                float delay) {
  creater_ = creater;
  animator_ = animator;
  coin_v3_ = coin_v3;
  time_ = time;
  delay_ = delay;
}

bool Coin::OnMessage(const platform::Message& message) {
  if (message.name != "AnimEnd") return false;
  AnimEnd();
  return true;
}

Node& Coin::Visible() const { return GetNode().ChildCount() > 0 ? GetNode().Child(0) : GetNode(); }

void Coin::AnimEnd() {
  creater_->AddCache_Coin(*this);
  animator_->SetEnabled(false);
  PutCoinInUIPosition();
}

void Coin::PutCoinInUIPosition() {
  // Without an interface camera the flight starts at the target's own x and y.
  Vec3 place = coin_v3_;
  if (Common::uiManager && Common::uiManager->uiCamera) {
    // The two cameras share only the screen, so the world position goes through screen coordinates
    // into interface space.
    const Vec3 onScreen = BattleManager::Instance()->mainCamera->WorldToScreenPoint(Visible().Position());
    place = Common::uiManager->uiCamera->ScreenToWorldPoint(onScreen);
  }
  v3_2d_ = {place.x, place.y, kStartDepth};
  coin_v3_.z = kEndDepth;
}

void Coin::OnFrameStep() {
  if (!flying_) return;
  mTime_ += platform::Clock::Delta();
  if (mTime_ <= delay_) return;
  flying_ = false;
  mTime_ = 0;
  Node& visible = Visible();
  visible.SetPosition(v3_2d_);
  MyTools::SetObjectLayer(visible, "UI");
  visible.SetLocalScale(platform::kOne * kScaleInInterface);
  const auto land = [coin = Handle<Coin>(this)] { coin->MoveEnd(); };
  platform::Tweens::MoveTo(visible, coin_v3_, {.time = time_, .onComplete = land});
}

void Coin::MoveEnd() {
  // The parent is the clone's top node, so the whole coin goes with it.
  GetNode().Parent()->Destroy();
  creater_->PlayBoxAnim();
}
