#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/effects/particle_info.h"
#include "config/effects/skill_effect_config_vo.h"

class BaseUnit;
class FlyingObject;

/// What the timelines of units, commanders and the country view share: the clock that replays a skill's
/// effect configuration, and the effects and projectiles that its entries leave. These outlast the round.
/// Held by shared_ptr, and kept alive by whoever ticks it, since a hit can end and drop it.
class Timeline : public std::enable_shared_from_this<Timeline> {
 public:
  virtual ~Timeline() = default;

  /// The round has ended, and no more entries fire.
  bool isPlayEnd() const { return run_.isPlayEnd; }
  /// Moreover nothing of it is left in the scene.
  bool isDestroy() const { return run_.isDestroy; }
  const SkillEffectConfigVo& configVo() const { return *config_; }

  /// The play speed of the tracked effects and of all later ones. It does not touch the clock.
  virtual void SetSpeed(float speed);

 protected:
  /// Seconds, for an effect that has no configured duration.
  static constexpr float kDefaultEffectLife = 2;

  /// All that starts anew with a cast.
  struct Run {
    float clock = 0;  ///< Seconds into the current phase.
    /// The next entry of each list. `hit` also moves on with each shot.
    size_t cast = 0, shoot = 0, target = 0, hit = 0, camera = 0, audio = 0, showHide = 0;
    bool isSpellPart = false;
    bool isPhaseOpen = false;
    bool isQuiet = false;  ///< The last tick was past every delay and fired nothing.
    bool isPlayEnd = false;
    bool isDestroy = false;
  };

  /// Null stands for a configuration without entries. `user` holds the effects' bundles and is the parent
  /// of those that hang on no unit.
  void Restart(const SkillEffectConfigVo* config, BaseUnit& caster, Node& user, float speed);

  // The clock.

  /// Moves the clock on. While it has not left 0 the answer is false, and the first such tick calls `open`.
  template <class Open>
  bool AdvancePhase(float deltaTime, Open open) {
    const bool isFirstTick = run_.clock == 0;
    run_.clock += deltaTime;
    if (!std::exchange(run_.isPhaseOpen, true)) open();
    return !isFirstTick;
  }
  /// Goes on to the skill phase once the clock has passed the length of the channel.
  bool EndSpellPartWhenDue();
  /// At the later of the two round-end delays; when one is missing, not before the last entry has fired.
  /// Ask once a tick, before the lists.
  bool IsRoundEndDue();
  /// The list's next entry when its time has come, else null. `next` moves past it.
  template <class Entry>
  const Entry* TakeDue(const std::vector<Entry>& list, size_t& next) {
    if (next >= list.size() || run_.clock < DelayOf(list[next])) return nullptr;
    run_.isQuiet = false;
    return &list[next++];
  }

  // Entries. A shell is missing when the template library has none; the timeline runs all the same.

  void PlayCastEffect(const MutiInfo& entry);
  /// A tracked effect under the user's node.
  Handle<Node> AddTargetEffect(const MutiInfo& entry);
  /// An effect that removes itself.
  void AddHurtEffect(const MutiInfo& entry, Node& point);
  /// A projectile that is not aimed yet.
  FlyingObject& Launch(const MutiInfo& entry, Vec3 from);
  Vec3 RangedPoint(const MutiInfo& entry) const;
  void PlaySound(const MutiInfo& entry) const;

  /// What a projectile plays on arrival. Each logs why it answers null.
  const MutiInfo* ArrivalTargetEntry(size_t hit) const;
  const MutiInfo* ArrivalHurtEntry(size_t hit) const;

  // What is under way.

  /// Ages the tracked effects, and finishes an ended timeline once they and the projectiles are gone.
  void CheckAndReleaseParticleInfo(float deltaTime);
  void OnFlySkillUpdate(float deltaTime);
  /// Destroys all tracked effects and projectiles, and finishes the timeline.
  virtual void ReleaseAllParticleInfo();

  /// Wraps a projectile's callback, which a contact can call after the timeline is gone.
  template <class CallBack>
  auto WhileAlive(CallBack callBack) {
    return [weak = weak_from_this(), callBack](auto unit) {
      if (const auto self = weak.lock()) callBack(unit);
    };
  }

  const SkillEffectConfigVo* config_ = nullptr;
  Run run_;

 private:
  static float DelayOf(const MutiInfo& entry) { return entry.delay_time; }
  static float DelayOf(const CameraToolInfo& step) { return step.delayTime; }

  /// Seconds that an effect lives.
  virtual float LifeOf(Handle<Node> shell, const std::string& path) const = 0;

  float LastDelay() const;
  Handle<Node> AddEffect(Node& parent, const std::string& path);
  Handle<Node> AddTrackedEffect(Node& parent, const MutiInfo& entry, EffectType kind);

  Handle<BaseUnit> caster_;
  Handle<Node> user_;
  float speed_ = 1;
  std::vector<ParticleInfo> particles_;
  std::vector<Handle<FlyingObject>> flyList_;
};
