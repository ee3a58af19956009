/*
 * Applies a play speed to the animators, particle effects and particle systems in a node's tree. A
 * shell is looked for on the node itself and stores the speed, because its effect may not have
 * arrived yet.
 */
#include "battle/presentation/effects/particle_info.h"

#include "battle/presentation/effects/asyn_fight_res_shell.h"
#include "platform/animation/animator.h"
#include "platform/render/particle_system.h"

void ParticleInfo::SetSpeed(Handle<Node> effect, float speed) {
  if (!effect) return;
  for (const auto& animator : effect->GetAllInChildren<platform::Animator>()) animator->SetSpeed(speed);
  for (const auto& group : effect->GetAllInChildren<platform::ParticleEffect>()) group->SetPlaySpeed(speed);
  for (const auto& system : effect->GetAllInChildren<platform::ParticleSystem>()) {
    system->simulationSpeed = speed;
  }
  if (const auto shell = effect->Get<AsynFightResShell>()) shell->SetEffectSpeed(speed);
}
