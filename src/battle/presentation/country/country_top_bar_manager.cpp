/*
 * Shows a name and damage numbers on a bar made from a library template. Init binds the bar to a
 * unit, after which OnLateStep keeps the name at the unit's feet while it jumps or attacks.
 * ShowDamage is called on the bar of whoever is hit. The tower's bar has no unit, so PlaceName
 * does nothing for it.
 */
#include "battle/presentation/country/country_top_bar_manager.h"

#include "battle/presentation/country/country_manager.h"
#include "battle/presentation/country/country_unit.h"
#include "battle/presentation/effects/effect_shells.h"
#include "battle/presentation/head_bar/nhud_text.h"
#include "battle/presentation/head_bar/top_bar_manager.h"
#include "battle/presentation/head_bar/world_to_interface.h"
#include "battle/presentation/models/unit_resource.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/widgets/label.h"

Handle<CountryTopBarManager> CountryTopBarManager::Create(Handle<Node> area, const std::string& nodeName) {
  const Handle<Node> node = area ? EffectShells::AddFromLibrary(*area, "HeadPointCountry") : nullptr;
  if (!node) return {};
  node->SetName(nodeName);
  return node->GetOrAdd<CountryTopBarManager>();
}

void CountryTopBarManager::DeclareFields(Fields& fields) {
  fields("nameTrans", nameTrans)("topTrans", topTrans)("hud_hp", hud_hp)("lbl_name", lbl_name);
}

void CountryTopBarManager::Init(const std::string& roleName, Handle<CountryUnit> unit, bool isPlayer) {
  unit_ = unit;
  PlaceName();
  if (lbl_name) lbl_name->SetText(isPlayer && !roleName.empty() ? "[00FF00]" + roleName + "[-]" : roleName);
  if (topTrans) topTrans->SetLocalPosition({});
}

void CountryTopBarManager::OnLateStep() {
  if (unit_ && !unit_->IsIdleAction()) PlaceName();
}

void CountryTopBarManager::PlaceName() {
  const auto view = CountryManager::Instance();
  if (!nameTrans || !unit_ || !view) return;
  const Handle<Node> feet = unit_->unitResource ? unit_->unitResource->bottomPoint : nullptr;
  // The unit's own node stands in when the model has no bottomPoint. If no interface position
  // comes back, the name stays where it was.
  const auto place = WorldToInterface(view->mainCamera, (feet ? *feet : unit_->GetNode()).Position());
  if (place) nameTrans->SetPosition(*place);
}

void CountryTopBarManager::ShowDamage(int32_t damage, AttackTypeEnum attackType) {
  if (!hud_hp || damage <= 0) return;
  // Ten times means the same number ten times over, not a sum: 485 adds ten labels of 485.
  const int times = attackType == AttackTypeEnum::ATTACK_TEN_TIMES ? 10 : 1;
  for (int i = 0; i < times; ++i)
    hud_hp->Add(std::to_string(damage), static_cast<int32_t>(HudTextLabelType::INC_HP));
}

void CountryTopBarManager::HideAll() {
  if (hud_hp) hud_hp->HideAll();
}
