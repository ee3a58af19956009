/*
 * Finds, loads and places a unit's pet, on a menu page as a child of petPoint and in battle as a
 * node of its own with a PetUnit. Both ways look up the table rows, set petPoint from them, ask
 * for the model and finish in a callback. They share petRequests_, so a callback whose number is
 * no longer the latest does nothing.
 */
#include "battle/flow/battle_manager.h"
#include "battle/presentation/models/pet_unit.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/rules/unit/fight_unit.h"
#include "config/records/hero_base_static_vo.h"
#include "config/records/world_records.h"
#include "config/static_data_model.h"
#include "foundation/hub/app_facade.h"
#include "foundation/my_tools.h"
#include "resources/loaders/assets_manager.h"

namespace {

struct PetRows {
  std::shared_ptr<const PetStaticVo> pet;
  std::shared_ptr<const PetPositionStaticVO> place;
};

/// Without a `place` when any of the three rows is missing.
PetRows FindPetRows(bool isMonster, int32_t ownerId, int32_t petId) {
  const auto tables = Common::facade ? Common::facade->RetrieveModel<StaticDataModel>() : nullptr;
  if (!tables) return {};
  const auto owner = isMonster ? tables->GetMonsterVo(ownerId) : tables->GetHeroVo(ownerId);
  const auto pet = tables->GetPetVo(petId);
  if (!owner || !pet) return {};
  return {pet, tables->GetPetPosVo(owner->modelName, pet->modelName)};
}

}  // namespace

bool UnitResource::SetPetPoint_Trans(const PetPositionStaticVO* vo) {
  if (!vo) return false;
  if (!petPoint) petPoint = Node::Create("petPoint", GetNode());
  petPoint->SetLocalPosition(vo->position);
  petPoint->SetLocalEulerAngles(vo->rotation);
  petPoint->SetLocalScale(Vec3(vo->scale));
  return true;
}

void UnitResource::SetPetModel(int32_t heroId, int32_t petId, const std::string& layerName) {
  // Counted before the early exits, so that even a call that loads nothing cancels a load under
  // way. If 7 is asked for first and then 9, the model of 7 arrives with count 1 against 2 and is
  // dropped.
  const uint32_t request = ++petRequests_;
  if (petPoint) {
    if (petId == lastpetId) return MyTools::SetObjectLayer(petPoint, layerName);
    MyTools::DestroyChildren(petPoint);
    // Forgotten until the new model is in place, so that after a failed load the same pet can be
    // asked for again.
    lastpetId = kNoPet;
  }
  const PetRows rows = FindPetRows(false, heroId, petId);
  if (!SetPetPoint_Trans(rows.place.get())) return;

  const auto onLoaded = [self = Handle(this), request, petId, layerName](Handle<Node> model) {
    if (!model || !self || !self->petPoint || self->petRequests_ != request) return;
    model->Clone(self->petPoint).ResetLocalPose();
    MyTools::SetObjectLayer(self->petPoint, layerName);
    self->lastpetId = petId;
  };
  Common::res->GetFightUnit(rows.place->pet, onLoaded, false, GetNode());
}

void UnitResource::SetBattlePetModel(bool isRobot, int32_t heroId, int32_t petId, Handle<FightUnit> master) {
  const PetRows rows = FindPetRows(isRobot, heroId, petId);
  if (!SetPetPoint_Trans(rows.place.get())) return;

  // rows is captured by value, so its shared pointers keep both rows alive until the model
  // arrives.
  const auto onLoaded = [self = Handle(this), request = ++petRequests_, master, rows](Handle<Node> model) {
    if (!model || !self || !self->petPoint || self->petRequests_ != request) return;
    // A master that has been removed meanwhile keeps its shell, but not this model.
    if (!master || master->unitResource != self) return;
    self->PlaceBattlePet(*model, *master, rows.pet, *rows.place);
  };
  Common::res->GetFightUnit(rows.place->pet, onLoaded, false, BattleManager::Instance()->petParent);
}

void UnitResource::PlaceBattlePet(const Node& model, FightUnit& master,
                                  std::shared_ptr<const PetStaticVo> petVo,
                                  const PetPositionStaticVO& posVo) {
  // Comes first, while petUnit still refers to the old pet; it is overwritten below.
  master.KillPet();
  Node& pet = model.Clone(petPoint->Position(), petPoint->Rotation(), BattleManager::Instance()->petParent);
  pet.SetLocalScale(petPoint->LocalScale());
  petPoint->SetLayerOfTree(master.GetNode().Layer());
  master.petUnit = pet.Add<PetUnit>();
  master.petUnit->InitUnit(master, std::move(petVo), posVo);
}
