/*
 * Drives the battle camera and unit model helpers from Lua and checks the effect on the C++
 * objects behind them. Each test builds nodes from JSON, hands them to the scripts as globals
 * through Give, runs script lines and then reads the node or component back. The globals stay set
 * from one script call to the next within a test.
 */
#include "battle/presentation/camera/camera_components.h"
#include "battle/presentation/camera/rts_camera.h"
#include "battle/presentation/models/model_components.h"
#include "bindings/bindings.h"
#include "platform/engine_components.h"
#include "support/bridge/script_test.h"

namespace {

using testing::HasSubstr;

class BattleViewBindings : public ScriptTest {
 public:
  BattleViewBindings() : ScriptTest(BindAll) {
    platform::RegisterEngineComponents();
    RegisterCameraComponents();
    RegisterModelComponents();
  }

  Node& Give(const std::string& name, std::string_view json) {
    Node& node = Build(json);
    Lua().Globals().Set(name, Handle<Node>(node));
    return node;
  }
};

TEST_F(BattleViewBindings, ATokenKeepsTheCamerasFirstValues) {
  Build(R"({"active": false, "components": [{"type": "Camera"}, {"type": "RtsCamera"}]})");
  const auto camera =
      Give("eye", R"({"name": "eye", "components": [{"type": "Camera"}, {"type": "RtsCamera"}]})")
          .Get<RtsCamera>();
  Give("victory",
       R"({"components": [{"type": "VictoryRtsCameraInfo", "Distance": 9, "Rotation": 80, "Tilt": 31}]})");
  // The first tree also holds a camera but is inactive, so the lookup has to pass over it.
  EXPECT_EQ(Eval("Corvane.Util.GetMainPlayerCamera().name"), "eye");

  // Setting twice under one token must not save the victory values as the ones to go back to:
  // 'other' leaves 9, 80 and 31 in place, and 'won' brings back 16, 0 and 45 with smoothing on.
  Run("for _ = 1, 2 do Corvane.Util.SetRtsCameraInfo(eye, victory, 'won') end");
  Run("Corvane.Util.ResetRtsCameraInfo(eye, 'other')");
  EXPECT_EQ(std::tuple(camera->Distance, camera->Rotation, camera->Tilt, camera->Smoothing),
            std::tuple(9, 80, 31, false));
  Run("Corvane.Util.ResetRtsCameraInfo(eye, 'won')");
  EXPECT_EQ(std::tuple(camera->Distance, camera->Rotation, camera->Tilt, camera->Smoothing),
            std::tuple(16, 0, 45, true));
  EXPECT_THAT(ErrorOf("Corvane.Util.SetRtsCameraInfo(eye, eye, 'x')"), HasSubstr("VictoryRtsCameraInfo"));
}

TEST_F(BattleViewBindings, AScriptDressesAModel) {
  Node& hero = Give("hero", R"({
    "components": [{"type": "UnitResource", "castPointList": ["cape_cloth_01"], "_render": ["cape_cloth_01"]}],
    "children": [{"name": "cape_cloth_01", "active": false, "components": [{"type": "MeshRenderer"}]}]})");
  Run(R"(
    model = hero:GetComponent('UnitResource')
    model:SetCloth(1)
    model.ResetRotationCall = function() called = true end
    model.ResetRotationCall()
    model:SetPetPoint_Trans{position = Vec3(1, 2, 3), rotation = Vec3(0, 0, 0), scale = 2})");
  EXPECT_TRUE(hero.Child(0).IsActiveSelf());
  // The JSON has no child of this name, so the call itself has to supply the node.
  EXPECT_EQ(hero.Find("petPoint")->Position(), Vec3(1, 2, 3));
  // GetCastPoint counts from 0, while the list crosses as a Lua table that counts from 1.
  EXPECT_EQ(Eval("called and model:GetCastPoint(0) == model.castPointList[1]"), "true");
  EXPECT_EQ(Eval("model:SetPetPoint_Trans(nil)"), "false");
}

}  // namespace
