/*
 * Drops coins at a given position, lets them lie and sends them to the interface together, and
 * also runs the idle event box. Each coin reports back when it has dropped and then waits in a
 * list until the battle's idle interval has passed. The frame update drives that wait, watches for
 * taps and counts down to the opening of a tapped box. The box is loaded on first demand and
 * afterwards only shown or hidden.
 */
#include "battle/flow/idle/coin_exp_creater.h"

#include <algorithm>
#include <utility>

#include "battle/flow/battle_manager.h"
#include "battle/flow/idle/coin.h"
#include "battle/flow/map_lookup.h"
#include "bridge/util/script_calls.h"
#include "config/map/map_conf.h"
#include "foundation/my_tools.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/widgets/events/event_camera.h"
#include "resources/loaders/assets_manager.h"
#include "ui/pages/ui_manager.h"
#include "ui/sound/audio_manager.h"
#include "ui/util/animators.h"

namespace {

namespace Input = platform::Input;

constexpr float kTapReach = 100;

template <class Number>
Number Draw(const RandomModel<Number>& range) {
  return platform::Random().Range(range.最小值, range.最大值);
}

Handle<Node> FindCoinTarget() {
  // A tagged node takes precedence over the "Box_BG" node below the interface's system root.
  if (const Handle<Node> tagged = platform::Scenes::FindWithTag("CoinTarget")) return tagged;
  const Handle<Node> systemRoot = Common::uiManager ? Common::uiManager->Sys_Trans : nullptr;
  return systemRoot ? systemRoot->Find("Box_BG") : nullptr;
}

bool IsCoinTemplate(const Node& source) {
  constexpr auto kAll = platform::Inactive::Include;
  // A Coin on the top node is refused because a landing coin destroys its parent, which would then
  // be this component's own node. Inactive children are searched too, as in DropCoin.
  return !source.Get<Coin>() && source.GetInChildren<Coin>(kAll) &&
         source.GetInChildren<platform::Animator>(kAll);
}

}  // namespace

void CoinExpCreater::DeclareFields(Fields& fields) {
  fields("coin_obj", coin_obj)("ran_coin_count_model", ran_coin_count_model);
  fields("ran_coin_speed_model", ran_coin_speed_model)("ran_coin_delay_model", ran_coin_delay_model);
  fields("time", time);
}

void CoinExpCreater::CreateCoin(Vec3 position) {
  if (!coin_obj) return;
  if (!IsCoinTemplate(*coin_obj)) {
    return Debugger::LogError("the coin template needs an Animator, and a Coin below its top node");
  }
  // Looked up until a target is found, then kept for all later coins.
  if (!coin_v3_) InitCoinFlyTarget();
  for (int32_t count = Draw(ran_coin_count_model); count > 0; --count) DropCoin(position);
}

/// Without a target the coins fly to the middle of the interface, and the next death looks again.
void CoinExpCreater::InitCoinFlyTarget() {
  const Handle<Node> target = FindCoinTarget();
  if (!target) return;
  coin_v3_ = target->Position();
  // The box animator is optional: without one the coins still fly, and PlayBoxAnim does nothing.
  if (const Handle<Node> box = target->Parent()) box_anim_ = box->Get<platform::Animator>();
}

void CoinExpCreater::DropCoin(Vec3 position) {
  constexpr auto kAll = platform::Inactive::Include;
  Node& clone = coin_obj->Clone(GetNode());
  clone.SetPosition(position);
  clone.SetLocalEulerAngles({0, platform::Random().Range(0, 360), 0});
  // Both lookups are dereferenced unchecked and rely on the template test in CreateCoin.
  platform::Animator& animator = *clone.GetInChildren<platform::Animator>(kAll);
  clone.GetInChildren<Coin>(kAll)->Init(*this, animator, coin_v3_.value_or(Vec3()), time,
                                        Draw(ran_coin_delay_model));
  animator.SetSpeed(Draw(ran_coin_speed_model));
  animator.SetInteger("state", platform::Random().Range(1, 3));
}

void CoinExpCreater::AddCache_Coin(Coin& coin) {
  // A coin that reports the end of its drop twice still waits only once.
  if (std::ranges::count(cache_coin_list_, Handle<Coin>(coin)) == 0) cache_coin_list_.push_back(coin);
}

void CoinExpCreater::RemoveCache_Coin(Coin& coin) { std::erase(cache_coin_list_, Handle<Coin>(coin)); }

void CoinExpCreater::PlayBoxAnim() const {
  if (!box_anim_) return;
  box_anim_->SetEnabled(true);
  box_anim_->Play("box_obj");
}

void CoinExpCreater::OnUpdate(float deltaTime) {
  // The tap check comes first, so that a press is noted even while no coin is waiting. Both clocks
  // below advance only in frames with a waiting coin.
  if (!WatchForTap() || cache_coin_list_.empty()) return;
  mTime_ += deltaTime;
  // With an interval of 2 and frames of 0.5 seconds, the fourth counted frame sends off all
  // waiting coins, including one that has only just dropped.
  if (mTime_ >= BattleManager::Instance()->IdleMinInterval) MoveCoin();
  // Zero or less means that no opening is pending. The countdown passes zero once, so the box
  // opens once for each tap.
  if (idleEventBoxTime_ <= 0) return;
  idleEventBoxTime_ -= deltaTime;
  if (idleEventBoxTime_ <= 0) OpenIdleEventBox();
}

void CoinExpCreater::MoveCoin() {
  mTime_ = 0;
  for (const Handle<Coin>& coin : cache_coin_list_) {
    // A coin may have been destroyed while it waited, which leaves an empty handle in the list.
    // Move does not start the flight at once, as each coin still waits out its own delay.
    if (coin) coin->Move();
  }
  cache_coin_list_.clear();
  Common::audio()->PlayOneShotMusic("UI/shouhuojinbi", "ui");
}

// Answers false only in the frame of a release that ends a drag or a press begun over the
// interface; OnUpdate then skips its clocks for that frame.
bool CoinExpCreater::WatchForTap() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::WasPressed(platform::MouseButton::Left)) {
    // Kept until the release, which is judged by where the press began and how far the pointer has
    // moved since.
    MouseButtonPostion_ = pointer;
    isOverUI_ = platform::EventCamera::IsOverInterface(pointer);
    return true;
  }
  if (!Input::WasReleased(platform::MouseButton::Left)) return true;
  if (isOverUI_ || glm::distance(pointer, MouseButtonPostion_) > Common::MOUSE_MOVE_PROTECT) return false;

  const platform::Ray ray = BattleManager::Instance()->mainCamera->ScreenPointToRay(pointer);
  const auto hit = platform::Physics::Raycast(ray, kTapReach, Common::DefauleLayerMask());
  if (idleEventBox_ && hit && hit->collider->GetNode().Tag() == Common::IdleEventBoxTag) {
    // Without the tag, a second tap during the animation no longer matches and cannot restart the
    // countdown.
    hit->collider->GetNode().SetTag(Common::Untagged);
    idleEventBoxTime_ = Corvane::Util::PlayAnimatorClip(*idleEventBox_, "patk011");
  }
  return true;
}

void CoinExpCreater::ToggleIdleEventBox(bool ishow) {
  // Remembers the latest wish while the box is loading. If the scripts ask to show it and then to
  // hide it before it arrives, it is created and stays hidden.
  boxIsWanted_ = ishow;
  if (!idleEventBox_) {
    if (ishow && !boxIsLoading_) LoadIdleEventBox();
    return;
  }
  if (ishow) ShowIdleEventBox();
  idleEventBox_->SetActive(ishow);
}

void CoinExpCreater::LoadIdleEventBox() {
  // Set before the request, so that even an immediate answer finds the flag and clears it.
  boxIsLoading_ = true;
  // The template, cloned here: a clone made by the loader would be left behind when the battle has gone.
  const auto arrive = [self = Handle<CoinExpCreater>(this)](Handle<Node> source) {
    if (!self) return;
    // Cleared before the source is tested, so that after a failed load the next request to show
    // the box tries again.
    self->boxIsLoading_ = false;
    if (!source) return;
    self->idleEventBox_ = source->Clone(BattleManager::Instance()->GetNode());
    self->idleEventBox_->SetName(source->Name());
    // Goes through the normal path again, now with a box, to place it and apply the latest wish.
    self->ToggleIdleEventBox(self->boxIsWanted_);
  };
  Common::res->GetFightUnit("baoxiang", arrive, false, BattleManager::Instance()->GetNode());
}

void CoinExpCreater::ShowIdleEventBox() {
  const BattleManager& battle = *BattleManager::Instance();
  // A tap takes the tag away, so every showing has to put it back before the box can be tapped
  // again.
  idleEventBox_->SetTag(Common::IdleEventBoxTag);
  idleEventBox_->SetLocalEulerAngles({0, platform::Random().Range(0.f, 360.f), 0});
  // The scripts may ask for the box before they have sent a fight table.
  const auto point = TryMapLookUp([&] {
    return battle.mapConf ? battle.mapConf->GetCurrentBattleRandomNode(GroupType::ATTACKER, battle.MapNode())
                          : battle.SceneCenterPose();
  });
  // When the lookup gives no point, the box keeps its present position.
  if (point) idleEventBox_->SetPosition(point->position);
}

void CoinExpCreater::OpenIdleEventBox() {
  // Hidden before the script is called, so the box is gone whatever the script does.
  MyTools::SetActive(idleEventBox_, false);
  platform::RunGuarded(*this,
                       [] { Corvane::Util::CallMethodFullName("IdleEventDataParse.IdleBoxOperFormBattle"); });
}
