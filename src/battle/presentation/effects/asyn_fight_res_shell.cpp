/*
 * Loads an effect or a material for a shell and undoes it at the end. BeginLoad and
 * BeginLoadMaterials enter the loading stage, and what arrives passes through TakeArrival before
 * it is shown. DestroyEffect starts a countdown that OnFrameStep carries on, and Remove finishes
 * it. logicType_ decides whether Remove destroys the effect node or puts the materials back.
 */
#include "battle/presentation/effects/asyn_fight_res_shell.h"

#include "battle/presentation/effects/flying_object.h"
#include "battle/presentation/effects/pao_wu_xian.h"
#include "battle/presentation/effects/particle_info.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/rules/unit/fight_unit.h"
#include "foundation/common.h"
#include "foundation/my_tools.h"
#include "platform/core/clock.h"
#include "platform/render/renderer.h"
#include "platform/widgets/widget_tools.h"
#include "resources/loaders/assets_manager.h"

void AsynFightResShell::BeginLoad(Handle<Node> user, const std::string& effectPath, float speed) {
  if (effectPath.empty()) return;
  StartLoading(BuffLogicType::GAME_OBJECT, speed);
  const auto arrive = [self = Handle(this)](Handle<Node> effect) {
    if (effect && self && self->TakeArrival()) self->ShowEffect(*effect);
  };
  Common::res->GetEffectFX(effectPath, arrive, false, user);
}

void AsynFightResShell::BeginLoadMaterials(Handle<Node> user, const std::string& effectPath,
                                           Handle<FightUnit> unit, float speed) {
  if (effectPath.empty()) return;
  StartLoading(BuffLogicType::MATERIALS, speed);
  const auto arrive = [self = Handle(this), unit](const std::shared_ptr<platform::Material>& material) {
    if (material && self && unit && self->TakeArrival()) self->SwapMaterials(*unit, material);
  };
  Common::res->GetMaterialFX(effectPath, arrive, false, user);
}

void AsynFightResShell::StartLoading(BuffLogicType logicType, float speed) {
  logicType_ = logicType;
  // The first speed given stays for later loads.
  if (!speed_) speed_ = speed;
  if (!isDestroy()) UpdateStage(AsynResStage::LOADING);
}

bool AsynFightResShell::TakeArrival() {
  // A resource that lands during the countdown is still shown, but the stage is left alone so that
  // the countdown goes on. After Remove it is dropped.
  if (!isEnding()) UpdateStage(AsynResStage::ACTIVE);
  return !isDestroyed();
}

void AsynFightResShell::ShowEffect(const Node& effect) {
  effect_ = platform::WidgetTools::AddChild(GetNode(), effect);
  ParticleInfo::SetSpeed(GetNode(), *speed_);
  CheckPWX();
}

void AsynFightResShell::CheckPWX() {
  const auto projectile = GetNode().Get<FlyingObject>();
  if (projectile && effect_ && effect_->Get<PaoWuXian>()) projectile->UpdatePWX();
}

void AsynFightResShell::SwapMaterials(FightUnit& unit, const std::shared_ptr<platform::Material>& material) {
  target_ = unit;
  ParticleInfo::SetSpeed(GetNode(), *speed_);
  if (!unit.unitResource) return;

  UnitResource& model = *unit.unitResource;
  // The first swap alone saves the originals; a second shell on the same unit would otherwise save
  // the first one's material in their place. A missing renderer gets an empty entry, so that both
  // lists keep the same indexes.
  const bool isFirstSwap = model.materials.empty();
  for (const auto& renderer : model._render) {
    if (isFirstSwap)
      model.materials.push_back(renderer ? renderer->OwnMaterials() : platform::Renderer::Materials());
    if (renderer)
      renderer->SetMaterials(platform::Renderer::Materials(renderer->SharedMaterials().size(), material));
  }
}

void AsynFightResShell::ReBackMaterials(FightUnit& unit) {
  if (!unit.unitResource) return;
  const UnitResource& model = *unit.unitResource;
  for (size_t i = 0; i < model._render.size() && i < model.materials.size(); ++i) {
    if (model._render[i]) model._render[i]->SetMaterials(model.materials[i]);
  }
}

void AsynFightResShell::DestroyEffect(float delay, Action destroyCallBack) {
  // A second call changes nothing, and its callback is not kept.
  if (isEnding()) return;
  UpdateStage(AsynResStage::DESTROY);
  durationDelay_ = delay;
  time_ = 0;
  destroyCallBack_ = std::move(destroyCallBack);
  // A delay of 0 ends the effect within this call, while 0.5 lasts until the first frame in which
  // time_ exceeds 0.5.
  if (delay == 0) Remove();
}

void AsynFightResShell::OnFrameStep() {
  if (!isDestroy()) return;
  time_ += platform::Clock::Delta();
  if (time_ > durationDelay_) Remove();
}

void AsynFightResShell::Remove() {
  UpdateStage(AsynResStage::DESTROYED);
  if (logicType_ == BuffLogicType::GAME_OBJECT) {
    MyTools::Destroy(effect_);
  } else if (target_) {
    // target_ is set in SwapMaterials, so a shell whose material did not arrive has nothing to
    // restore.
    ReBackMaterials(*target_);
  }
  // Emptied before the call, so that the callback cannot run twice.
  if (const Action callBack = std::exchange(destroyCallBack_, {})) callBack();
}
