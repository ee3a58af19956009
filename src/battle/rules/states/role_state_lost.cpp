/*
 * Keeps the control effects on a unit in a sorted list and shows one of them, either by an
 * animation or by a pause. AddState and DelState change the list, and RestartDisplay undoes the
 * old display before it plays the front entry. stateType_ holds what is on show, which can differ
 * from the front of the list.
 */
#include "battle/rules/states/role_state_lost.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "battle/rules/unit/fight_unit.h"
#include "platform/core/random.h"

namespace {

constexpr float kFearTurnInterval = 0.5f;

std::optional<UnitStateEnum> AnimationOf(LostStateType type) {
  switch (type) {
    case LostStateType::COMA: return UnitStateEnum::vertigo;
    case LostStateType::BLOWUP: return UnitStateEnum::floator;
    case LostStateType::FEAR: return UnitStateEnum::run;
    default: return std::nullopt;
  }
}

bool Pauses(LostStateType type) {
  return type == LostStateType::ELECTRIC || type == LostStateType::FROZEN || type == LostStateType::PAUSE;
}

}  // namespace

void RoleStateLost::HardEnter(const RoleStateData& data) {
  if (const auto* effect = std::get_if<ControlEffect>(&data)) AddState(*effect);
}

void RoleStateLost::Update(float deltaTime) {
  if (stateType_ != LostStateType::FEAR) return;
  Node& node = unit_.GetNode();
  time_ += deltaTime;
  if (time_ > kFearTurnInterval) {
    node.Rotate(platform::kUp * static_cast<float>(platform::Random().Range(0, 360)));
    time_ = 0;
  }
  node.Translate(platform::kForward * deltaTime);
}

void RoleStateLost::Exit(RoleStateType) {
  effects_.clear();
  unit_.PauseUnit(false);
}

void RoleStateLost::AddState(const ControlEffect& effect) {
  // The new effect goes behind those of equal or higher type: with types 5, 3, 3 in the list, a
  // new 4 lands after the 5 and a new 3 at the end.
  effects_.insert(std::ranges::upper_bound(effects_, effect.type, std::greater(), &ControlEffect::type),
                  effect);
  if (effects_.size() == 1 || !IsFirst(effect.guid)) RestartDisplay();
}

bool RoleStateLost::DelState(const std::string& guid) {
  const auto newest = std::ranges::find(effects_.rbegin(), effects_.rend(), guid, &ControlEffect::guid);
  // The search runs from the back, so among effects that share a guid the last in the list goes.
  // base() points one place past the match in forward order, hence the step back.
  if (newest != effects_.rend()) effects_.erase(std::prev(newest.base()));
  if (!IsFirst(guid)) RestartDisplay();
  return effects_.empty();
}

void RoleStateLost::RestartDisplay() {
  RebackState();
  if (effects_.empty()) return;
  time_ = 0;
  stateType_ = effects_.front().type;
  PlayState();
}

void RoleStateLost::PlayState() {
  if (const auto animation = AnimationOf(stateType_)) unit_.PlayAnimator(*animation);
  if (Pauses(stateType_)) unit_.PauseUnit(true);
}

void RoleStateLost::RebackState() {
  if (AnimationOf(stateType_)) unit_.PlayAnimator(UnitStateEnum::idle01);
  if (Pauses(stateType_)) unit_.PauseUnit(false);
}
