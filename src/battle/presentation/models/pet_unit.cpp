/*
 * Keeps a pet model at its hero's pet point and runs two timers, one for the skill pose and one
 * for the light. InitUnit must come first, since following and loading a light both wait for
 * InitOk. OnUpdate counts down the pose or, when none runs, follows the hero and then ages the
 * light. Once loaded, the light is kept and only switched on and off.
 */
#include "battle/presentation/models/pet_unit.h"

#include "battle/flow/state_manager.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/presentation/scenery/effect_duration.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/world_records.h"
#include "foundation/common.h"
#include "foundation/my_tools.h"
#include "platform/animation/animator.h"
#include "resources/loaders/assets_manager.h"

namespace {

constexpr float kSkillPoseSeconds = 3;
constexpr float kDefaultLightSeconds = 2;
/// Within this distance of its point the pet stands.
constexpr float kRestingDistance = 0.2f;
constexpr int32_t kBestQuality = 5;

}  // namespace

void PetUnit::InitUnit(FightUnit& master, std::shared_ptr<const PetStaticVo> petRow,
                       const PetPositionStaticVO& posVo) {
  unit = master;
  petVo = std::move(petRow);
  speed = posVo.speed;
  target = master.unitResource->petPoint;
  old_position = GetNode().Position();
  animatorState = UnitStateEnum::idle01;
  effectTime = 0;
  animator = GetNode().Get<platform::Animator>();
  unitResource = GetNode().Get<UnitResource>();
  InitOk = true;
}

void PetUnit::OnUpdate(float deltaTime) {
  // The pose holds everything else: the pet neither follows nor ages its light until skilltime has
  // run out, and the frame that ends the pose still returns here.
  if (isPlaySkill) {
    skilltime -= deltaTime;
    isPlaySkill = skilltime > 0;
    return;
  }
  if (!InitOk || !target || !unit) return;
  Follow(deltaTime);
  if (effectTime <= 0) return;
  effectTime -= deltaTime;
  if (effectTime <= 0) MyTools::SetActive(lightEffect, false);
}

void PetUnit::Follow(float deltaTime) {
  const StateManager& game = StateManager::Instance();
  Node& node = GetNode();
  const Vec3 point = target->Position();
  if (game.InWalkState() && unit->roleState() == RoleStateType::MOVE) PlayAnimator(UnitStateEnum::run);
  if (game.InFightState()) {
    // old_position is where the last frame left the pet, so this measures how far the point is
    // ahead of it. A gap of 0.15 gives idle01, one of 0.5 gives run.
    const bool isResting = glm::distance(point, old_position) <= kRestingDistance;
    PlayAnimator(isResting ? UnitStateEnum::idle01 : UnitStateEnum::run);
    // Each frame covers a part of the remaining gap: with speed 5 and a step of 0.02 s it is a
    // tenth, so a gap of 1 shrinks to 0.9.
    node.SetPosition(platform::Lerp(node.Position(), point, speed * deltaTime));
  } else {
    node.SetPosition(point);
  }
  old_position = node.Position();
  node.SetRotation(target->Rotation());
}

void PetUnit::PlayAnimator(UnitStateEnum state) {
  const bool isPose = state == UnitStateEnum::idle02;
  if (isPose) {
    isPlaySkill = true;
    skilltime = kSkillPoseSeconds;
  } else if (std::exchange(animatorState, state) == state) {
    return;
  }
  if (!animator) return;
  const std::string name = platform::EnumName(state);
  isPose ? animator->Play(name) : animator->PlayFromStart(name);
  animator->Update(0);
}

void PetUnit::PlayLightEffect() {
  if (lightEffect) {
    ResetEffectTime();
    lightEffect->SetActive(true);
    return;
  }
  // A second light would take the first one's place, and that one would shine for good.
  if (!InitOk || std::exchange(isLoadingLight_, true)) return;
  // If the pet is gone when the load ends, the effect is destroyed instead of attached.
  const auto onLoaded = [self = Handle(this)](Handle<Node> effect) {
    self ? self->TakeLightEffect(effect) : MyTools::Destroy(effect);
  };
  const char* name = petVo->quality == kBestQuality ? "Buff/FX_qishou_02_lv3" : "Buff/FX_qishou_02";
  Common::res->GetEffectFX(name, onLoaded, true, GetNode());
}

void PetUnit::TakeLightEffect(Handle<Node> effect) {
  // Cleared before the null test, so that after a failed load the next PlayLightEffect can try
  // again.
  isLoadingLight_ = false;
  if (!effect) return;
  const bool hasPoint = unitResource && unitResource->middlePoint;
  lightEffect = effect;
  effect->SetParent(hasPoint ? unitResource->middlePoint : GetNode(), platform::Keep::LocalPose);
  effect->SetLocalPosition({});
  effect->SetLocalRotation({});
  ResetEffectTime();
}

void PetUnit::ResetEffectTime() {
  const auto timing = lightEffect ? lightEffect->Get<EffectDuration>() : nullptr;
  effectTime = timing ? timing->duration : kDefaultLightSeconds;
}

void PetUnit::KillMe() {
  InitOk = false;
  // The light hangs below the pet and goes with it.
  GetNode().Destroy();
}
