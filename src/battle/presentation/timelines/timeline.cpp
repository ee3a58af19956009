/*
 * Replays a skill's effect configuration against a clock and looks after what this leaves in the
 * scene. Cast and target effects are tracked with a lifetime, projectiles go to a list of their
 * own, and hurt effects are given a delayed destruction at once and then forgotten.
 * CheckAndReleaseParticleInfo and OnFlySkillUpdate work those two lists off, and the timeline
 * finishes when the round has ended and both are empty. Restart resets the run but not the lists,
 * so remains of an earlier cast go on.
 */
#include "battle/presentation/timelines/timeline.h"

#include <algorithm>

#include "battle/presentation/effects/effect_shells.h"
#include "battle/presentation/effects/flying_object.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/rules/unit/base_unit.h"
#include "foundation/debugger.h"
#include "foundation/my_tools.h"
#include "platform/audio/audio_source.h"
#include "ui/sound/audio_manager.h"

namespace {

// Static, so that `config_` can go on pointing at it. After a Restart `config_` is therefore never
// null, and the lists can be read without a check.
const SkillEffectConfigVo kNoEntries;

std::string SkillPath(const MutiInfo& entry) { return "Skill/" + entry.prefab_name; }

}  // namespace

void Timeline::Restart(const SkillEffectConfigVo* config, BaseUnit& caster, Node& user, float speed) {
  config_ = config ? config : &kNoEntries;
  caster_ = caster;
  user_ = user;
  speed_ = speed;
  // Resets the clock, all list positions and all flags. The channel phase needs both the flag and
  // its entry, because EndSpellPartWhenDue reads the entry without a check.
  run_ = {.isSpellPart = config_->isSpellsKill && config_->spell_mutiInfo};
}

void Timeline::SetSpeed(float speed) {
  speed_ = speed;
  for (const ParticleInfo& particle : particles_) ParticleInfo::SetSpeed(particle.effect_obj, speed);
}

bool Timeline::EndSpellPartWhenDue() {
  if (run_.clock <= config_->spell_mutiInfo->delay_time) return false;
  // Clears `isPhaseOpen` and `isSpellPart` too, so that the skill phase opens anew from 0. Time
  // past the channel is dropped: with a delay of 1.5, a tick that reaches 1.52 restarts at 0, not
  // at 0.02.
  run_ = {};
  return true;
}

bool Timeline::IsRoundEndDue() {
  const auto [earlier, later] = std::minmax(config_->roundendkey_delay, config_->roundendall_delay);
  if (run_.clock < later) return false;
  // With one delay missing, the exchange answers what the previous tick found, and TakeDue clears
  // the flag whenever an entry fires. With delays 0 and 1 and a last entry at 1.4, the tick at 1.4
  // sets the flag and the entry clears it; the next tick sets it again and still answers false,
  // and the one after that ends the round.
  return earlier > 0 || std::exchange(run_.isQuiet, run_.clock >= LastDelay());
}

// The largest delay of all seven lists, whatever their order, or 0 when they are empty. The
// channel entry is left out, since it belongs to the other phase.
float Timeline::LastDelay() const {
  float last = 0;
  const auto include = [&last](const auto&... lists) {
    (std::ranges::for_each(lists, [&last](const auto& entry) { last = std::max(last, DelayOf(entry)); }),
     ...);
  };
  include(config_->cast_delayed_list, config_->shoot_delayed_list, config_->target_delayed_list,
          config_->hurt_delayed_list, config_->camera_effect_list, config_->audio_delayed_list,
          config_->hideshow_delay_list);
  return last;
}

Handle<Node> Timeline::AddEffect(Node& parent, const std::string& path) {
  const Handle<Node> shell = EffectShells::CreateEffectPrefreb(parent);
  EffectShells::LoadEffect(shell, path, user_, speed_);
  return shell;
}

Handle<Node> Timeline::AddTrackedEffect(Node& parent, const MutiInfo& entry, EffectType kind) {
  const std::string path = SkillPath(entry);
  const Handle<Node> shell = AddEffect(parent, path);
  // Only a real shell is tracked, so a missing one cannot hold up the end of the timeline.
  if (shell) particles_.push_back({shell, LifeOf(shell, path), kind});
  return shell;
}

void Timeline::PlayCastEffect(const MutiInfo& entry) {
  const Handle<Node> point =
      caster_->unitResource ? caster_->unitResource->GetCastPoint(entry.index) : nullptr;
  // Without a model or a matching cast point the effect hangs on the caster's own node.
  AddTrackedEffect(point ? *point : caster_->GetNode(), entry, EffectType::castEffect);
}

Handle<Node> Timeline::AddTargetEffect(const MutiInfo& entry) {
  return AddTrackedEffect(*user_, entry, EffectType::targetEffect);
}

// Not tracked: later calls of SetSpeed and ReleaseAllParticleInfo do not reach it, and its removal
// does not depend on the timeline.
void Timeline::AddHurtEffect(const MutiInfo& entry, Node& point) {
  const std::string path = "Hurt/" + entry.prefab_name;
  if (const Handle<Node> shell = AddEffect(point, path))
    EffectShells::DestroyEffect(shell, LifeOf(shell, path));
}

FlyingObject& Timeline::Launch(const MutiInfo& entry, Vec3 from) {
  const Handle<Node> shell = AddEffect(*user_, SkillPath(entry));
  // The hit depends on the flight, so it takes place even when there is nothing to see.
  Node& node = shell ? *shell : Node::Create(entry.prefab_name, user_);
  node.SetPosition(from);
  FlyingObject& projectile = node.Add<FlyingObject>();
  projectile.speed = entry.speed;
  // While it is listed here the timeline does not finish by itself, even when the round is long
  // over.
  flyList_.push_back(projectile);
  return projectile;
}

Vec3 Timeline::RangedPoint(const MutiInfo& entry) const {
  const Handle<Node> point =
      caster_->unitResource ? caster_->unitResource->GetRangedPoint(entry.index) : nullptr;
  return (point ? *point : caster_->GetNode()).Position();
}

void Timeline::PlaySound(const MutiInfo& entry) const {
  Common::audio()->PlayMuisc(entry.prefab_name, caster_->audioSource, "skills", entry.type, 1);
}

// Hits beyond the list repeat its last entry: with two entries, hits 0, 1, 2 and 3 play entries 0,
// 1, 1 and 1.
const MutiInfo* Timeline::ArrivalTargetEntry(size_t hit) const {
  const std::vector<MutiInfo>& list = config_->target_delayed_list;
  if (!list.empty()) return &list[std::min(hit, list.size() - 1)];
  Debugger::LogError("[飞行目标(连招)]飞行物和目标特效不匹配!");
  return nullptr;
}

// Unlike target effects, hurt entries are not repeated: with two entries, hit 2 logs an error and
// answers null.
const MutiInfo* Timeline::ArrivalHurtEntry(size_t hit) const {
  const std::vector<MutiInfo>& list = config_->hurt_delayed_list;
  if (hit < list.size()) return &list[hit];
  if (list.empty()) {
    Debugger::LogError("飞行目标类技能[{0}]未配置受击帧", config_->skillId);
  } else {
    Debugger::LogError("[飞行受击(连招)]飞行物与受击配置数不匹配");
  }
  return nullptr;
}

void Timeline::CheckAndReleaseParticleInfo(float deltaTime) {
  // Runs backwards, so that erasing an entry shifts only those already visited.
  for (size_t i = particles_.size(); i-- > 0;) {
    if (!particles_[i].UpdateTime(deltaTime, true)) continue;
    EffectShells::DestroyEffect(particles_[i].effect_obj, 0);
    particles_.erase(particles_.begin() + static_cast<ptrdiff_t>(i));
  }
  // `isDestroy` keeps this from releasing again on every later tick.
  if (run_.isPlayEnd && !run_.isDestroy && particles_.empty() && flyList_.empty()) ReleaseAllParticleInfo();
}

void Timeline::OnFlySkillUpdate(float deltaTime) {
  const auto step = [&](int32_t index, Handle<FlyingObject> projectile) {
    // A projectile that ends during this update stays listed until the next call, which removes
    // it.
    if (projectile && !projectile->isDestroy()) return projectile->OnUpdate(deltaTime);
    if (projectile) projectile->DestroyEffect();
    flyList_.erase(flyList_.begin() + index);
  };
  MyTools::ListForEachNoGC(flyList_, step, false);
}

void Timeline::ReleaseAllParticleInfo() {
  for (const ParticleInfo& particle : particles_) EffectShells::DestroyEffect(particle.effect_obj, 0);
  for (const Handle<FlyingObject>& projectile : flyList_) {
    if (projectile) projectile->DestroyEffect();
  }
  particles_.clear();
  flyList_.clear();
  run_.isDestroy = true;
}
