#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/engine_types.h"

namespace platform {
class Material;
}

class FightUnit;

/// DESTROY is the wait before a delayed removal.
enum class AsynResStage { LOADING, ACTIVE, DESTROY, DESTROYED };
/// What a shell stands in for: an effect object, or a material swap on a unit.
enum class BuffLogicType { GAME_OBJECT, MATERIALS };

/// The component of the template "_effectSheel". It stands in for an effect, or for a material on a unit,
/// while that loads, and can be told to go at any time. What arrives too late is dropped.
class AsynFightResShell final : public Component {
 public:
  /// Both loads do nothing for an empty path, and take `speed` unless one is set. `user` holds the bundle.
  void BeginLoad(Handle<Node> user, const std::string& effectPath, float speed);
  void BeginLoadMaterials(Handle<Node> user, const std::string& effectPath, Handle<FightUnit> unit,
                          float speed);
  /// For what arrives later.
  void SetEffectSpeed(float speed) { speed_ = speed; }
  /// Removes the effect, or gives the unit its materials back, by the mode of the last load, and then
  /// calls back: at once, or after `delay` seconds of frame time. Only the first request counts.
  void DestroyEffect(float delay, Action destroyCallBack);

  /// Gives the unit's model the materials that it had before its first swap.
  void ReBackMaterials(FightUnit& unit);
  /// Hands the flight of the shell's projectile over to the effect's curve, when there are both.
  void CheckPWX();

  void UpdateStage(AsynResStage resStage) { resStage_ = resStage; }
  bool isLoading() const { return resStage_ == AsynResStage::LOADING; }
  bool isActive() const { return resStage_ == AsynResStage::ACTIVE; }
  bool isDestroy() const { return resStage_ == AsynResStage::DESTROY; }
  bool isDestroyed() const { return resStage_ == AsynResStage::DESTROYED; }
  /// Set by each load.
  BuffLogicType logicType() const { return logicType_; }

  void OnFrameStep() override;

 private:
  bool isEnding() const { return isDestroy() || isDestroyed(); }
  void StartLoading(BuffLogicType logicType, float speed);
  /// False when the asset comes too late.
  bool TakeArrival();
  void ShowEffect(const Node& effect);
  void SwapMaterials(FightUnit& unit, const std::shared_ptr<platform::Material>& material);
  void Remove();

  AsynResStage resStage_ = AsynResStage::LOADING;
  BuffLogicType logicType_ = BuffLogicType::GAME_OBJECT;
  std::optional<float> speed_;
  Handle<Node> effect_;
  Handle<FightUnit> target_;  ///< Whose materials were swapped.
  Action destroyCallBack_;
  float time_ = 0;
  float durationDelay_ = 0;
};
