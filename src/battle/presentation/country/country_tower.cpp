/*
 * Shows the tower's effects and damage numbers without counting any damage. The manager ticks
 * OnUpdate every frame, while units report their hits through ShowHit. Finished blasts and hits
 * are switched off and restarted later instead of being loaded again. After Remove the nodes are
 * gone, and the manager puts a new object in place for the next fight.
 */
#include "battle/presentation/country/country_tower.h"

#include <algorithm>

#include "battle/presentation/effects/effect_shells.h"
#include "foundation/my_tools.h"

namespace {

constexpr char kCover[] = "Skill/TMSkill/CountryWar_fangyuzhao_keep";
constexpr char kBlast[] = "Skill/TMSkill/CountryWar_fangyuzhao_huoyanchongji";
constexpr char kHit[] = "Skill/TMSkill/CountryWar_fangyuzhao_hit";
constexpr float kBlastSeconds = 1.5f, kHitSeconds = 1;
constexpr size_t kMaxHitEffects = 3;

void Age(ParticleInfo& effect, float deltaTime) {
  if (effect.UpdateTime(deltaTime, true)) MyTools::SetActive(effect.effect_obj, false);
}

void Replay(ParticleInfo& effect) {
  effect.createTime = 0;
  MyTools::SetActive(effect.effect_obj, true);
}

}  // namespace

// Members are set in the order of their declaration, so stage_ and pose_ must stay declared before
// cover_, whose AddEffect reads both.
CountryTower::CountryTower(Node& stage, const PosInfo& pose, Handle<Node> topBarArea)
    : stage_(stage),
      pose_(pose),
      cover_(AddEffect(kCover)),
      topBar_(CountryTopBarManager::Create(topBarArea, "Tower")) {
  if (topBar_) topBar_->Init({}, {}, false);
}

Handle<Node> CountryTower::AddEffect(const std::string& path) const {
  const Handle<Node> shell = EffectShells::CreateEffectPrefreb(*stage_);
  if (shell) pose_.SetPosInfo(*shell, false);
  EffectShells::LoadEffect(shell, path, stage_, 1);
  return shell;
}

void CountryTower::OnUpdate(float deltaTime, bool blasts) {
  if (towerEffect_) {
    blasts ? Replay(*towerEffect_) : Age(*towerEffect_, deltaTime);
  } else if (blasts) {
    towerEffect_ = ParticleInfo{AddEffect(kBlast), kBlastSeconds};
  }
  for (ParticleInfo& effect : hitEffectList_) Age(effect, deltaTime);
}

void CountryTower::ShowHit(int32_t damage, AttackTypeEnum attackType) {
  PlayHitEffect();
  if (topBar_) topBar_->ShowDamage(damage, attackType);
}

void CountryTower::PlayHitEffect() {
  if (hitEffectList_.size() < kMaxHitEffects) return hitEffectList_.push_back({AddEffect(kHit), kHitSeconds});
  // Once three effects exist, the search runs from the latest back to the oldest for one that is
  // over.
  const auto over = std::find_if(hitEffectList_.rbegin(), hitEffectList_.rend(),
                                 [](ParticleInfo& effect) { return effect.UpdateTime(0, false); });
  if (over == hitEffectList_.rend()) return;
  Replay(*over);
  // Moves the restarted effect to the end, the place of the latest: with A over in A, B, C, the
  // list becomes B, C, A.
  std::rotate(hitEffectList_.rbegin(), over, over + 1);
}

void CountryTower::Remove() {
  MyTools::Destroy(cover_);
  if (topBar_) MyTools::Destroy(topBar_->GetNode());
  if (towerEffect_) MyTools::Destroy(towerEffect_->effect_obj);
  for (const ParticleInfo& effect : hitEffectList_) MyTools::Destroy(effect.effect_obj);
}
