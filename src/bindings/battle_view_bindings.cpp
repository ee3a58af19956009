/*
 * Lets Lua work with the models of battle units and with the battle camera. UnitResource is
 * exposed nearly as it stands, its points and materials as fields and its operations as methods;
 * the camera functions go into the Corvane.Util namespace. One method, SetPetPoint_Trans, needs a
 * wrapper because C++ expects a record where the scripts have a table row.
 */
#include "battle/presentation/camera/util_camera.h"
#include "battle/presentation/models/unit_resource.h"
#include "battle/rules/unit/fight_unit.h"
#include "bindings/bindings.h"
#include "config/records/world_records.h"
#include "platform/lua/binder.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

void BindBattleView(lua::State& lua) {
  // The field names are the C++ ones, odd spellings included, and form the interface that scripts
  // use; renaming a member here without its string keeps the scripts working.
  lua.Class<UnitResource, Component>("UnitResource")
      .Field("topPoint", &UnitResource::topPoint)
      .Field("middlePoint", &UnitResource::middlePoint)
      .Field("bottomPoint", &UnitResource::bottomPoint)
      .Field("buff_topPoint", &UnitResource::buff_topPoint)
      .Field("buff_middlePoint", &UnitResource::buff_middlePoint)
      .Field("buff_bottomPoint", &UnitResource::buff_bottomPoint)
      .Field("castPointList", &UnitResource::castPointList)
      .Field("rangedPointList", &UnitResource::rangedPointList)
      .Field("_render", &UnitResource::_render)
      .Field("materials", &UnitResource::materials)
      .Field("petPoint", &UnitResource::petPoint)
      .Field("ResetRotationCall", &UnitResource::ResetRotationCall)
      .Method("OnUpdate", &UnitResource::OnUpdate)
      .Method("GetCastPoint", &UnitResource::GetCastPoint)
      .Method("GetRangedPoint", &UnitResource::GetRangedPoint)
      .Method("BufferMaterialColor", &UnitResource::BufferMaterialColor)
      .Method("HurtMaterialChange", &UnitResource::HurtMaterialChange)
      .Method("ReBackHurtMaterial", &UnitResource::ReBackHurtMaterial)
      .Method("SetRenderColor", &UnitResource::SetRenderColor)
      .Method("SetRenderMaterialInfo", &UnitResource::SetRenderMaterialInfo)
      .Method("RebackMaterialColor", &UnitResource::RebackMaterialColor)
      .Method("SetWeapon", &UnitResource::SetWeapon)
      .Method("SetCloth", &UnitResource::SetCloth)
      .Method("GetConfigName", &UnitResource::GetConfigName)
      .Method("SetPetPoint_Trans",
              [](UnitResource& model, const LuaTable& row) {
                // Without a row the record pointer is null, so the script can call the method with
                // nil and the model still gets to handle that case itself.
                if (!row) return model.SetPetPoint_Trans(nullptr);
                // The record is a local filled from the row, and the model gets its address. The
                // pointer is valid only during the call, so SetPetPoint_Trans must copy whatever
                // it needs later.
                PetPositionStaticVO vo;
                vo.position = row.Require<Vec3>("position");
                vo.rotation = row.Require<Vec3>("rotation");
                // One number for all axes, unlike position and rotation, which are vectors.
                vo.scale = row.Require<float>("scale");
                return model.SetPetPoint_Trans(&vo);
              })
      .Method("SetPetModel", &UnitResource::SetPetModel)
      .Method("SetBattlePetModel", &UnitResource::SetBattlePetModel);

  lua.Namespace("Corvane.Util")
      .Function("SetRtsCameraInfo", &Corvane::Util::SetRtsCameraInfo)
      .Function("ResetRtsCameraInfo", &Corvane::Util::ResetRtsCameraInfo)
      .Function("GetMainPlayerCamera", &Corvane::Util::GetMainPlayerCamera);
}
