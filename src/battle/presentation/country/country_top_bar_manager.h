#pragma once

#include <cstdint>
#include <string>

#include "foundation/engine_types.h"

namespace platform {
class Label;
}

class CountryUnit;
class NHUDText;

enum class AttackTypeEnum : int32_t { NONE, ATTACK_ONCE, ATTACK_TEN_TIMES };

/// The head bar of a country unit or of the tower, on the template "HeadPointCountry": a name and damage
/// numbers.
class CountryTopBarManager final : public Component {
 public:
  /// A new bar in the area; empty without an area or the template.
  static Handle<CountryTopBarManager> Create(Handle<Node> area, const std::string& nodeName);

  /// The tower has neither a name nor a unit.
  void Init(const std::string& roleName, Handle<CountryUnit> unit, bool isPlayer);
  /// Puts the name under the unit's feet. The bar does so by itself while the unit attacks.
  void PlaceName();
  /// A value below 1 shows nothing.
  void ShowDamage(int32_t damage, AttackTypeEnum attackType);
  /// Clears the numbers.
  void HideAll();

  void DeclareFields(Fields& fields) override;
  void OnLateStep() override;

  // Authored; any may be missing.
  Handle<Node> nameTrans;
  Handle<Node> topTrans;  ///< The part with the numbers.
  Handle<NHUDText> hud_hp;
  Handle<platform::Label> lbl_name;

 private:
  Handle<CountryUnit> unit_;
};
