#pragma once

#include <memory>

#include "config/battle_enums.h"
#include "foundation/engine_types.h"

namespace platform {
class Animator;
class AudioSource;
class BlobShadow;
class CapsuleCollider;
class NavAgent;
class NavObstacle;
}  // namespace platform

class EffectPlay;
class FightUnit;
class FightUnitInfo;
class PetEffectPlay;
class PetUnit;
class TopBarManager;
class UnitResource;

/// What a battle unit and a unit of the country view have in common: the record and the parts that show
/// it. Any part may be missing, as it is on a unit whose model did not load.
class BaseUnit : public Component {
 public:
  /// A unit has no frame step of its own; its owner pushes the time in.
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void OnFixedUpdate(float deltaTime) = 0;
  /// Builds the unit from its record. True when it starts dead.
  virtual bool InitUnit(std::shared_ptr<FightUnitInfo> info) = 0;
  virtual void UpdateEffectSpeed() = 0;
  virtual void UpdateAgentSpeed() = 0;

  /// Empty for a unit of another class.
  Handle<FightUnit> GetFightUnit();

  void DeclareFields(Fields& fields) override;
  void OnCreated() override;

  Handle<Node> trans;        ///< The unit's own node.
  Handle<Node> modelParent;  ///< Authored: the model hangs under it.
  std::shared_ptr<FightUnitInfo> unitInfo;
  GroupType groupType = GroupType::NONE;
  Handle<platform::Animator> animator;
  Handle<platform::NavAgent> navAgent;        ///< May be authored.
  Handle<platform::NavObstacle> navObstacle;  ///< May be authored.
  Handle<UnitResource> unitResource;
  Handle<platform::BlobShadow> shadowManger;
  Handle<TopBarManager> topBarManager;
  Handle<platform::AudioSource> audioSource;
  Handle<platform::CapsuleCollider> cCollider;  ///< Enabled while the unit can be targeted.
  std::shared_ptr<EffectPlay> effectPlay;
  std::shared_ptr<PetEffectPlay> petEffectPlay;
  Handle<PetUnit> petUnit;
  bool isDied = false;
};
