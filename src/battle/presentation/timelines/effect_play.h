#pragma once

#include <memory>
#include <vector>

#include "foundation/engine_types.h"
#include "foundation/super_dictionary.h"

namespace Battle {
class EffectVo;
}

class FightUnit;
class SkillContext;
class SkillContextHola;

/// A unit's skill-effect player: it runs each cast as a timeline, in the unit's own time. Every call may
/// nest, since a hit can start or break a cast of the same unit, or clear the player.
class EffectPlay {
 public:
  explicit EffectPlay(FightUnit& unit);

  /// Counts the use and raises CAST_SKILL. An instant skill is resolved within the call. `target` and
  /// `playOver` may be empty, and so may the skill's effect configuration.
  void PlayEffect(std::shared_ptr<SkillContext> skill, Handle<FightUnit> target, Action playOver);
  /// Raises CAST_SKILL and gives the halo's bonuses.
  void PlayEffectHola(std::shared_ptr<SkillContextHola> skill, Handle<FightUnit> target);

  void OnUpdate(float deltaTime);
  /// Brings the timelines and the unit's animation in line with the unit's speed.
  void UpdateAnimatorSpeed();

  /// Ends the newest timeline; its `playOver` runs only with `exeCall`.
  void BreakCurrentEffect(bool exeCall);
  void BreakAllEffect(bool exeCall);
  /// Forgets the timelines without ending them.
  void Clear();

 private:
  using Timelines = std::vector<std::shared_ptr<Battle::EffectVo>>;

  void RaiseCastTriggers(const SkillContext& skill);
  /// The first idle one of the skill, else a new one, which also makes room for itself in the pool.
  std::shared_ptr<Battle::EffectVo> TakeTimeline(int32_t skillId);

  Handle<FightUnit> unit_;
  Timelines effectList_;  ///< The newest last.
  /// The idle timelines by skill id, each of which keeps its skill until it is cast again.
  SuperDictionary<int32_t, Timelines> mUnused;
};
