#pragma once

#include <cstdint>

#include "foundation/engine_types.h"

class FightUnit;

/// The component on every unit model: its attach points, its tint and its pet.
class UnitResource final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Advances the model's delayed calls by the unit's own time.
  void OnUpdate(float deltaTime);
  /// A short red flash; not while one runs or the unit is under control.
  void HurtMaterialChange(FightUnit& unit);
  void SetRenderColor(Color color);
  void RebackMaterialColor();
  void SetBattlePetModel(bool isRobot, int32_t heroId, int32_t petId, Handle<FightUnit> master);

  // Authored; any may be missing.
  Handle<Node> topPoint, middlePoint, bottomPoint;
  Handle<Node> buff_topPoint, buff_middlePoint, buff_bottomPoint;
};
