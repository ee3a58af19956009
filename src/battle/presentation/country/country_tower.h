#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/presentation/country/country_top_bar_manager.h"
#include "battle/presentation/effects/particle_info.h"
#include "config/map/pos_info.h"

/// What shows of the guarded tower: its cover, its periodic blast, and the hits that it takes. Its effects
/// are switched off and used again.
class CountryTower {
 public:
  /// Raises the cover. The effects go under `stage`, which also holds their bundles.
  CountryTower(Node& stage, const PosInfo& pose, Handle<Node> topBarArea);

  /// Starts the blast anew, or else ages it.
  void OnUpdate(float deltaTime, bool blasts);
  /// There is no further hit effect while three are playing.
  void ShowHit(int32_t damage, AttackTypeEnum attackType);
  /// Takes it all out of the scene.
  void Remove();

 private:
  Handle<Node> AddEffect(const std::string& path) const;
  void PlayHitEffect();

  Handle<Node> stage_;
  PosInfo pose_;
  Handle<Node> cover_;
  Handle<CountryTopBarManager> topBar_;
  std::optional<ParticleInfo> towerEffect_;
  std::vector<ParticleInfo> hitEffectList_;  ///< The latest last.
};
