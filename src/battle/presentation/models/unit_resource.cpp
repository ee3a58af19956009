/*
 * Gives a unit model its attach points, tints its renderers and swaps its weapon and cloth parts
 * by rank. Colour changes for the whole model go through ForEachTint, which keeps a record of each
 * tinted renderer in tints_; a red flash saves the colours there and a delayed call puts them
 * back. A rank's materials are loaded, applied and only then shown, and wantedRanks_ sorts out
 * loads that arrive late.
 */
#include "battle/presentation/models/unit_resource.h"

#include <algorithm>

#include "battle/presentation/models/unit_change_resource.h"
#include "battle/rules/unit/fight_unit.h"
#include "foundation/common.h"
#include "foundation/debugger.h"
#include "foundation/delay_to_invoke.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"
#include "platform/scene/fields.h"
#include "resources/loaders/assets_manager.h"

using platform::Renderer;

namespace {

constexpr std::string_view kTintName = "_Texture_Color";
constexpr Color kHurtColor{1, 0, 0, 1};
constexpr float kFlashSeconds = 0.2f;

bool TakesTint(const Renderer& renderer) {
  const auto material = renderer.SharedMaterial();
  return material && material->GetShader()->Name() == Common::ROLE_SHADER;
}

// Call only after TakesTint has said yes, which rules out a renderer without a material.
Color TintOf(const Renderer& renderer) { return renderer.SharedMaterial()->GetColor(kTintName); }

std::string RankDigits(int32_t rank) { return fmt::format("{:02}", rank); }

}  // namespace

void UnitResource::DeclareFields(Fields& fields) {
  fields("topPoint", topPoint)("middlePoint", middlePoint)("bottomPoint", bottomPoint);
  fields("buff_topPoint", buff_topPoint)("buff_middlePoint", buff_middlePoint);
  fields("buff_bottomPoint", buff_bottomPoint);
  fields("castPointList", castPointList)("rangedPointList", rangedPointList)("_render", _render);
}

void UnitResource::OnCreated() {
  delayTo = DelayToInvoke::Get(GetNode(), true);
  BufferMaterialColor();
}

void UnitResource::OnDestroyed() {
  castPointList.clear();
  rangedPointList.clear();
  tints_.clear();
  change_res_dics.clear();
  materials.clear();
  ResetRotationCall = nullptr;
}

void UnitResource::OnUpdate(float deltaTime) {
  if (delayTo) delayTo->OnUpdate(deltaTime);
}

Handle<Node> UnitResource::GetCastPoint(int32_t index) const {
  if (index >= 0 && index < std::ssize(castPointList)) return castPointList[index];
  Debugger::LogError("模型[{0}]找不到特效挂点:[{1}]", Name(), index);
  return buff_middlePoint;
}

Handle<Node> UnitResource::GetRangedPoint(int32_t index) const {
  if (index >= 0 && index < std::ssize(rangedPointList)) return rangedPointList[index];
  Debugger::LogError("模型[{0}]找不到发射口:[{1}]", Name(), index);
  return buff_topPoint;
}

void UnitResource::Tint::Paint(Color color) {
  if (!TakesTint(*renderer)) return;
  painted = renderer->OwnMaterial();
  painted->SetColor(kTintName, color);
}

void UnitResource::Tint::Restore(Color color) {
  // Comes before Paint, which may put another material in painted. The one set aside would then
  // keep the old tint when it returns.
  if (painted) painted->SetColor(kTintName, color);
  Paint(color);
}

template <class Visit>
void UnitResource::ForEachTint(const Visit& visit) {
  for (const Handle<Renderer>& renderer : _render) {
    if (!renderer) return;
    // A known renderer is visited even while it wears a shader without a tint, so that Restore
    // still reaches the material painted earlier.
    const auto known = std::ranges::find(tints_, renderer, &Tint::renderer);
    if (known != tints_.end()) {
      visit(*known);
    } else if (TakesTint(*renderer)) {
      visit(tints_.emplace_back(Tint{renderer, TintOf(*renderer), TintOf(*renderer), nullptr}));
    }
  }
}

void UnitResource::BufferMaterialColor() {
  ForEachTint([](Tint&) {});
}

void UnitResource::HurtMaterialChange(FightUnit& unit) {
  // A model that has never been active has no clock to end the flash with.
  if (IsLock || !delayTo || unit.roleState() == RoleStateType::LOST) return;
  ForEachTint([](Tint& tint) {
    // Saved before the red goes on. The colour of the material now worn, if it takes a tint,
    // overrides that of the painted one.
    if (tint.painted) tint.afterFlash = tint.painted->GetColor(kTintName);
    if (TakesTint(*tint.renderer)) tint.afterFlash = TintOf(*tint.renderer);
    tint.Paint(kHurtColor);
  });
  // A second flash during the first would save the red as the colour to return to.
  IsLock = true;
  delayTo->DelayToInvokeNoGcDo(
      [self = Handle(this)] {
        if (self) self->ReBackHurtMaterial();
      },
      kFlashSeconds);
}

void UnitResource::ReBackHurtMaterial() {
  IsLock = false;
  ForEachTint([](Tint& tint) { tint.Restore(tint.afterFlash); });
}

void UnitResource::SetRenderColor(Color color) {
  ForEachTint([color](Tint& tint) { tint.Paint(color); });
}

void UnitResource::SetRenderMaterialInfo(Renderer& renderer, Color color) {
  if (TakesTint(renderer)) renderer.OwnMaterial()->SetColor(kTintName, color);
}

void UnitResource::RebackMaterialColor() {
  ForEachTint([](Tint& tint) {
    // IsLock stays set: a running flash still ends by its delay and then finds the base colour
    // here.
    tint.afterFlash = tint.base;
    tint.Restore(tint.base);
  });
}

void UnitResource::SetWeapon(int32_t rank) { SetRank(Common::WeaponTagStr, std::max(rank, 1)); }

void UnitResource::SetCloth(int32_t rank) { SetRank(Common::ClothTagStr, std::max(rank, 1)); }

std::string UnitResource::GetConfigName(const std::string& tag, int32_t rank) const {
  const auto animator = GetNode().Get<platform::Animator>();
  const bool hasController = animator && animator->Controller();
  // A controller named abc with tag X and rank 3 gives abcX03; without a controller it is X03.
  return (hasController ? animator->Controller()->Name() : "") + tag + RankDigits(rank);
}

void UnitResource::SetRank(const std::string& tag, int32_t rank) {
  const std::string name = GetConfigName(tag, rank);
  // Noted before the early exit, so that a load under way for another rank is dropped. After
  // requests for 2 and then 3, a late 2 finds 3 here and changes nothing.
  wantedRanks_[tag] = rank;
  if (rank == 1 || change_res_dics.contains(name)) return ShowParts(tag, rank);

  const auto onLoaded = [self = Handle(this), name, tag, rank](Handle<UnitChangeResource> change) {
    if (!self || !change || self->wantedRanks_[tag] != rank) return;
    self->change_res_dics.insert(name);
    // Comes before ShowParts, so that a part does not appear in its former materials.
    self->TakeMaterials(*change);
    self->ShowParts(tag, rank);
  };
  Common::res->GetMaterialRoleChange(name, onLoaded, false, GetNode());
}

void UnitResource::TakeMaterials(const UnitChangeResource& change) {
  for (const Handle<Renderer>& renderer : _render) {
    for (const UnitChangeModel& entry : change.unitChangeAry) {
      if (renderer && renderer->Name() == entry.rendername) renderer->SetMaterials(entry.materials);
    }
  }
}

void UnitResource::ShowParts(const std::string& tag, int32_t rank) {
  const std::string digits = RankDigits(rank);
  // Parts with the tag in their name show only if the name also has the digits: for rank 2, one
  // with 02 is shown and one with just 01 hidden. Renderers without the tag are left alone. The
  // copy keeps the loop valid if switching a node changes _render.
  for (const Handle<Renderer>& renderer : std::vector(_render)) {
    if (!renderer || renderer->Name().find(tag) == std::string::npos) continue;
    renderer->GetNode().SetActive(renderer->Name().find(digits) != std::string::npos);
  }
}
