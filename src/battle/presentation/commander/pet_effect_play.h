#pragma once

#include <memory>
#include <vector>

#include "battle/presentation/commander/aiming_aids.h"
#include "battle/rules/unit/unit_list.h"

class EffectVoNoMaster;
class SkillContextNoMaster;
struct SkillBaseStaticVO;

/// A unit's commander-skill controller: the aiming, and the timelines of the casts. Idle battles have no
/// commander skills. Automatic mode chooses targets too, but shows no aids. Held by shared_ptr.
class PetEffectPlay : public std::enable_shared_from_this<PetEffectPlay> {
 public:
  explicit PetEffectPlay(FightUnit& unit);

  /// Starts aiming the pet's skill. Nothing for a unit without one.
  void SelectSkill();
  /// Casts the selected skill, if the fight is on, and drops the selection.
  void PlayEffect();
  void CancelSelect();
  bool IsSelectSkill() const { return selectedSkill_ != nullptr; }

  void UpdateEffectVo(float deltaTime);
  /// Aims anew when the pointer has moved.
  void DoDragOpLogic();
  void UpdateAnimatorSpeed();
  /// Drops the selection, and ends the timelines with all that they show; their later hits never resolve.
  void Clear();

  /// The frame of a line skill's band, which covers local x from -1.05 to 1.05. Made on first use.
  Node& LINE_PARENT_OBJ();

 private:
  TmSkillType tmSkillType() const;
  void DoTmSkillType();
  void AimAtUnit(const SkillBaseStaticVO& skillVo);
  void AimAtArea(const SkillBaseStaticVO& skillVo);
  void AimSummon(const SkillBaseStaticVO& skillVo);
  void LoadSummonPreview(const SkillBaseStaticVO& summonVo);
  void AimBand(const SkillBaseStaticVO& skillVo);
  /// Chooses the targets by that row, now and whenever the pointer moves.
  void FindTarget(const SkillBaseStaticVO& skillVo);
  void DoDanti();
  void DropSelection();
  void SetAimPose(SkillContextNoMaster& skill);

  Handle<FightUnit> unit_;
  std::shared_ptr<SkillContextNoMaster> selectedSkill_;
  const SkillBaseStaticVO* curRangeSkillVo_ = nullptr;
  /// From the first search on it is the skill's own list, which later searches change in place.
  std::shared_ptr<UnitList> selectedTargets_ = std::make_shared<UnitList>();
  Vec2 oldMousePostion_;
  AimingAids aids_;
  Handle<Node> lineParent_;
  std::vector<std::shared_ptr<EffectVoNoMaster>> effectList_;
};
