/*
 * Checks drawing and input bindings by letting Lua set up a material or read a touch, then
 * comparing a rendered pixel or a ray with the known scene. The tests share a camera at z = -10
 * and a cube at the origin.
 */
#include "bindings/bindings.h"
#include "platform/device/input.h"
#include "platform/render/render_components.h"
#include "support/bridge/script_test.h"
#include "support/platform/pixels.h"

namespace {

class DrawingScripts : public ScriptTest {
 protected:
  // The render components are registered first because the JSON trees name them by type.
  DrawingScripts() : ScriptTest(BindAll) {
    platform::RegisterRenderComponents();
    Build(
        R"({"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})");
    Build(
        R"({"name": "Thing", "components": [{"type": "MeshRenderer", "mesh": "cube"}, {"type": "ParticleSystem"}]})");
    Run("thing = Scenes.FindNode('Thing')");
  }
};

TEST_F(DrawingScripts, AMaterialMadeByAScriptOutlivesItsVariableAndIsDrawn) {
  // After the collection the renderer alone keeps the material alive. The particles are stopped so
  // that they cannot cover the tested pixel.
  Run(R"(local material = Material(Shader.Find('Unlit'))
         material.mainTexture = Texture.BuiltIn('white')
         material:SetColor('_TintColor', Color(1, 0.5, 0, 1))
         thing:GetComponent(MeshRenderer).sharedMaterials = {material}
         thing:GetComponent(ParticleSystem):Stop()
         material = nil
         collectgarbage())");
  // The middle of a 576 by 1024 screen shows the cube. The white texture leaves the tint
  // unchanged, and 0.5 × 255 = 127.5 is drawn as 128.
  EXPECT_THAT(PixelAt(TakePicture(), {288, 512}), IsRgb(255, 128, 0));
  EXPECT_EQ(Eval("thing:GetComponent(Renderer).material.shader.name"), "Unlit");
  EXPECT_EQ(Eval("Shader.Find('Nonsense')"), "nil");
}

TEST_F(DrawingScripts, ATouchBecomesARayThroughTheMainCamera) {
  platform::InputFeed::FingerDown(4, {288, 512});
  RunFrames();
  EXPECT_EQ(Eval("Input.touches[1].fingerId == 4 and Input.touches[1].phase == TouchPhase.Began"), "true");
  EXPECT_EQ(Eval("Input.WasButtonPressed(MouseButton.Left) and not Input.IsKeyHeld(Key.Escape)"), "true");
  // The ray starts near z = -10, so ten units along it lands close to the origin, inside the cube.
  EXPECT_EQ(Eval("thing:GetComponent(Renderer).bounds:Contains(Camera.main:ScreenPointToRay(Input."
                 "pointerPosition):PointAt(10))"),
            "true");
}

}  // namespace
