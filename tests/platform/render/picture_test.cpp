/*
 * Small scenes are drawn into a picture, and single pixels or counts of pixels are compared with
 * colours worked out by hand. The fixture sets up a camera under which world and pixel coordinates
 * agree, so a test can place a surface and name the pixel it expects. TakePicture draws the
 * current state without moving on to the next frame. Where something has to vanish or move with
 * time, the test runs frames itself.
 */
#include "platform/core/files.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/physics/physics_components.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/debug_lines.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/overlay.h"
#include "platform/render/render_components.h"
#include "support/platform/engine_test.h"
#include "support/platform/pixels.h"

namespace platform {
namespace {

using testing::Not;

/// A black screen of 100 x 100 pixels on which one world unit is one pixel.
class Drawing : public EngineTest {
 protected:
  Drawing() {
    RegisterRenderComponents();
    RegisterPhysicsComponents();
    Screen::SetSize(100, 100);
    // An orthographic size of 50 is half the height, so 100 units fill 100 pixels. With the camera
    // at (50, 50), the world's origin falls on the lower left corner of the picture.
    camera = Build(R"({"position": [50, 50, -100], "components": [
      {"type": "Camera", "orthographic": true, "orthographicSize": 50, "background": "#000000"}]})")
                 .Get<Camera>();

    // Row 0 of an image is the top one, while points in the picture count upwards. Red therefore
    // belongs at (0, 99) and blue at (0, 0).
    Image quarters(2, 2);
    quarters.At(0, 0) = {255, 0, 0, 255};
    quarters.At(1, 0) = {0, 255, 0, 255};
    quarters.At(0, 1) = {0, 0, 255, 255};
    // Under this name the materials in the tests find the texture.
    assets["quarters.png"] = Texture::Decode(quarters.EncodePng());
  }

  /// A quad that fills the screen.
  Handle<MeshRenderer> Backdrop(const std::string& material, float z = 0) {
    return Build(R"({"position": [50, 50, )" + std::to_string(z) + R"(], "scale": [100, 100, 1],
      "components": [{"type": "MeshRenderer", "mesh": "quad", "material": )" +
                 material + "}]}")
        .Get<MeshRenderer>();
  }

  Pixel Middle() { return PixelAt(TakePicture(), {50, 50}); }

  Handle<Camera> camera;
};

TEST_F(Drawing, MaterialValuesReachThePixels) {
  // Colours multiply by channel: ff8000 times 80ffff gives 255 * 128 / 255 = 128 for red, 128 for
  // green and 0 for blue. An alpha of 80 over black leaves 128 of 255. Pure green turned to grey
  // weighs 0.587, which gives 150. With the offset 0.505, pixel 74 reads at 0.745 + 0.505 = 1.25,
  // so the texture has to repeat to show its red quarter.
  const struct {
    const char* material;
    Vec2 point;
    Pixel expected;
  } cases[] = {
      {R"({"shader": "Unlit", "color": "#ff8000", "colors": {"_TintColor": "#80ffff"}})",
       {50, 50},
       {128, 128, 0}},
      {R"({"shader": "Transparent", "color": "#ffffff80"})", {50, 50}, {128, 128, 128}},
      {R"({"shader": "Unlit/Transparent Colored_gray", "color": "#00ff00"})", {50, 50}, {150, 150, 150}},
      {R"({"color": "#4080c0", "floats": {"_Glow": 1}})", {50, 50}, {64, 128, 192}},
      // The picture stands upright, and its edges do not bleed round.
      {R"({"shader": "Unlit", "texture": "quarters.png"})", {0, 99}, {255, 0, 0}},
      {R"({"shader": "Unlit", "textures": {"_MainTex": "quarters.png"}})", {0, 0}, {0, 0, 255}},
      {R"({"shader": "Unlit", "texture": "quarters.png", "offset": [0.505, 0.005]})", {74, 74}, {255, 0, 0}},
      {R"({"shader": "Unlit", "texture": "quarters.png", "tiling": [0.5, 0.5], "offset": [0.5, 0.5]})",
       {60, 60},
       {0, 255, 0}},
      {R"({"shader": "Transparent", "textures": {"_Mask": "disc"}})", {50, 50}, {255, 255, 255}},
      {R"({"shader": "Transparent", "textures": {"_Mask": "disc"}})", {5, 5}, {0, 0, 0}},
      // Clipped to the square from 10 to 30.
      {R"({"shader": "Additive", "vectors": {"_ClipRange0": [-2, -2, 0.1, 0.1]}})",
       {29, 11},
       {255, 255, 255}},
      {R"({"shader": "Additive", "vectors": {"_ClipRange0": [-2, -2, 0.1, 0.1]}})", {31, 11}, {0, 0, 0}},
      {R"([{"shader": "Unlit", "color": "#ff0000"}, {"shader": "Additive", "color": "#0000ff"}])",
       {50, 50},
       {255, 0, 255}},
  };
  for (const auto& [material, point, expected] : cases) {
    const auto backdrop = Backdrop(material);
    EXPECT_THAT(PixelAt(TakePicture(), point), IsRgb(expected.r, expected.g, expected.b)) << material;
    // The quad has to go before the next case, or see-through materials would be blended over it.
    backdrop->GetNode().DestroyNow();
  }
}

TEST_F(Drawing, QueueGoesBeforeDistanceAndOpaqueSurfacesHide) {
  Backdrop(R"({"shader": "Transparent", "color": "#ff0000"})", 1);
  const auto green = Backdrop(R"({"shader": "Transparent", "color": "#00ff00"})", 2);
  // Transparent surfaces are drawn from far to near, so red at z = 1 covers green at z = 2.
  EXPECT_THAT(Middle(), IsRgb(255, 0, 0));
  // The higher queue puts green last although it is farther away.
  green->OwnMaterial()->SetRenderQueue(3001);
  EXPECT_THAT(Middle(), IsRgb(0, 255, 0));
  // The opaque quad is the nearest, so depth keeps both transparent ones from showing, whatever
  // their queue.
  Backdrop(R"({"shader": "Unlit", "color": "#0000ff"})", 0);
  EXPECT_THAT(Middle(), IsRgb(0, 0, 255));
}

TEST_F(Drawing, CamerasStackByDepthAndSeeOnlyTheirLayers) {
  Backdrop(R"({"shader": "Unlit", "color": "#ff0000"})", 0);
  // This quad lies behind the red one and can be seen only if the depth left by the first camera
  // is cleared.
  Backdrop(R"({"shader": "Transparent", "color": "#00ff0080"})", 50)->GetNode().SetLayer(5);
  const auto upper = camera->GetNode().Clone().Get<Camera>();
  camera->cullingMask = Layers::MaskOf(0);
  upper->cullingMask = Layers::MaskOf(5);
  // Clearing depth alone keeps the red picture, over which green is blended with 128 / 255: red
  // falls to 127 and green rises to 128.
  upper->clear = CameraClear::Depth;
  EXPECT_THAT(Middle(), IsRgb(127, 128, 0));
  // Now the clone draws first, and the other camera wipes its picture with the black background
  // before it draws red.
  upper->depth = -1;
  EXPECT_THAT(Middle(), IsRgb(255, 0, 0));
  // A camera that sees no layer still clears the screen.
  camera->cullingMask = 0;
  EXPECT_THAT(Middle(), IsRgb(0, 0, 0));
}

TEST_F(Drawing, FogLightMapsAndEditedTextures) {
  const auto wall = Backdrop("{}");
  const auto baked = std::make_shared<Texture>(Image(1, 1, {200, 100, 0, 255}));
  // The second texture holds the direction of the light. Its 255, 128, 128 stands for a direction
  // along +x, at a right angle to the wall's normal, and the directional mode then leaves half the
  // light.
  Environment().lightMaps = {{baked, std::make_shared<Texture>(Image(1, 1, {255, 128, 128, 255}))}};
  wall->lightmapIndex = 0;
  EXPECT_THAT(Middle(), IsRgb(200, 100, 0));
  Environment().lightMapMode = LightMapMode::Directional;
  EXPECT_THAT(Middle(), IsRgb(100, 50, 0)) << "light that grazes the wall";
  Environment().lightMapMode = LightMapMode::NonDirectional;

  // The texture has already been drawn, so the edit must reach the next picture without a new
  // texture being made.
  baked->EditPixels().At(0, 0) = {200, 0, 0, 255};
  // The wall is 100 from the camera, halfway between 50 and 150. Half of (200, 0, 0) and half of
  // the blue fog give (100, 0, 128).
  Environment().fog = {true, FogMode::Linear, {0, 0, 1}, 50, 150};
  EXPECT_THAT(Middle(), IsRgb(100, 0, 128));
}

TEST_F(Drawing, LinesAndSpritesHaveTheirSize) {
  Build(R"({"components": [{"type": "LineRenderer", "points": [[10, 20, 0], [90, 20, 0]],
    "startWidth": 4, "endWidth": 4, "startColor": "#ffff00", "endColor": "#ffff00"}]})");
  Build(R"({"position": [50, 70, 0], "scale": [1, 2, 0], "components": [
    {"type": "SpriteRenderer", "texture": "white", "pixelsPerUnit": 6.4, "color": "#00ffff"}]})");
  const Image picture = TakePicture();
  EXPECT_EQ(CountPixels(picture, {0, 0, 100, 100}, IsRgb(255, 255, 0)), 80 * 4);
  // At 6.4 pixels per unit, a width of 10 means a texture of 64 pixels, and scale 2 doubles the
  // height to 20. The scale of 0 in depth must not make the sprite vanish.
  EXPECT_EQ(CountPixels(picture, {0, 0, 100, 100}, IsRgb(0, 255, 255)), 10 * 20);
}

TEST_F(Drawing, DebugRaysShowForAFrameOnAnEditingDeviceOnly) {
  const auto red = IsRgb(255, 0, 0);
  DebugLines::DrawRay({10, 30, 0}, {80, 0, 0}, {1, 0, 0});
  // The ray has been recorded but is not drawn, since the device does not count as an editor yet.
  EXPECT_EQ(CountPixels(TakePicture(), {0, 0, 100, 100}, red), 0);
  Device::SetKind(PlatformKind::WindowsEditor);
  // The same ray appears without being drawn anew, 80 long and 2 pixels thick.
  EXPECT_EQ(CountPixels(TakePicture(), {0, 0, 100, 100}, red), 80 * 2);
  ASSERT_EQ(DebugLines::ThisFrame().size(), 1u);
  // The second argument of DrawRay is a direction with a length, so the line ends at 10 + 80 = 90.
  EXPECT_EQ(DebugLines::ThisFrame()[0].to, Vec3(90, 30, 0));

  RunFrames();
  EXPECT_THAT(DebugLines::ThisFrame(), testing::IsEmpty());
  EXPECT_EQ(CountPixels(TakePicture(), {0, 0, 100, 100}, red), 0);
}

TEST_F(Drawing, EveryBuiltInShapeShowsItsOutsideAlsoWhenMirrored) {
  // From 80 up and 60 back the camera looks down at 53 degrees, the same angle as the sun below.
  // Outsides turned to the camera are thus lit, and with sky and ground black a surface seen from
  // behind stays dark.
  camera->GetNode().SetPosition({0, 80, -60});
  camera->GetNode().LookAt({});
  Build(R"({"rotation": [53, 0, 0], "components": [
    {"type": "SunLight", "color": "#ffffff", "sky": "#000000", "ground": "#000000"}]})");
  for (const char* shape :
       {"cube", "sphere", "capsule", "cylinder", "cone", "torus", "plane", "disc", "ring", "quad"}) {
    // A negative scale on one axis reverses the order of the corners of each triangle, so the
    // choice of which side to hide has to turn with it.
    for (const float x : {60.f, -60.f}) {
      Node& node = Node::Create(shape);
      node.Add<MeshRenderer>().mesh = Mesh::BuiltIn(shape);
      node.SetLocalScale({x, 60, 60});
      const auto sunlit = testing::Field(&Pixel::r, testing::Gt(140));
      EXPECT_GT(CountPixels(TakePicture(), {0, 0, 100, 100}, sunlit), 300) << shape << " at scale " << x;
      node.DestroyNow();
    }
  }
}

TEST_F(Drawing, OverlayTextWrapsAndIsClippedToItsRectangle) {
  // The rectangle counts from the top, so in the picture it covers y from 100 - 10 - 35 = 55 to
  // 90. At size 20, two characters fit in a width of 45. Six need three lines, of which the second
  // is cut and the third falls outside.
  Overlay::Label({10, 10, 45, 35}, "中文字体测试", {20, {1, 1, 1}});
  const Image picture = TakePicture();
  const auto inked = Not(IsRgb(0, 0, 0));
  EXPECT_GT(CountPixels(picture, {10, 67, 45, 23}, inked), 150);
  EXPECT_GT(CountPixels(picture, {10, 55, 45, 10}, inked), 50) << "the top of the second line";
  // Equal counts mean that no ink lies outside the rectangle.
  EXPECT_EQ(CountPixels(picture, {0, 0, 100, 100}, inked), CountPixels(picture, {10, 55, 45, 35}, inked));

  RunFrames();
  // A label lasts for one frame and has to be asked for again.
  EXPECT_EQ(CountPixels(TakePicture(), {0, 0, 100, 100}, inked), 0);
}

TEST_F(Drawing, SavedPictureFollowsTheScreenSizeAtEveryQuality) {
  Backdrop(R"({"shader": "Unlit", "color": "#336699"})");
  for (int level = 0; level < std::ssize(Quality::Names()); ++level) {
    Quality::SetLevel(level);
    // The width differs at each level, so a picture kept at an earlier size would be noticed.
    Screen::SetSize(30 + level, 40);
    ASSERT_TRUE(Capture::SavePng(folder / "shots/a.png"));
    const Image saved = Image::Decode(Files::Read(folder / "shots/a.png").value());
    EXPECT_EQ(saved.Width(), 30 + level);
    // This is the last column at level 0, where the width is 30. Smoothing at the higher levels
    // must not tint the edge.
    EXPECT_EQ(saved.At(29, 39), (Pixel{0x33, 0x66, 0x99, 255}));
  }
}

TEST_F(Drawing, LitModelWithShadowAndParticles) {
  Screen::SetSize(576, 1024);
  // The scene brings its own perspective camera, so the fixture's flat one has to go.
  camera->GetNode().DestroyNow();
  Node& scene = Build(R"({"children": [
    {"name": "Eye", "position": [0, 7, -9], "rotation": [32, 0, 0], "components": [{"type": "Camera"}]},
    {"scale": [60, 1, 60], "components": [{"type": "MeshCollider", "mesh": "plane"},
      {"type": "MeshRenderer", "mesh": "plane", "material": {"color": "#7fae62", "texture": "checker", "tiling": [15, 15]}}]},
    {"name": "Hero", "components": [{"type": "BlobShadow"}, {"type": "SphereCollider", "radius": 0.1}], "children": [
      {"position": [0, 1, 0], "components": [{"type": "MeshRenderer", "mesh": "capsule", "color": "#d04030"}]},
      {"position": [0, 2.2, 0], "components": [{"type": "MeshRenderer", "mesh": "cone", "color": "#e8c050"}]}]},
    {"position": [-2.5, 0.5, 2], "rotation": [0, 30, 0], "components": [{"type": "MeshRenderer", "mesh": "cube"}]},
    {"position": [2, 0.5, 0], "components": [{"type": "ParticleSystem", "shape": "Cone", "radius": 0.3, "rate": 60,
      "speed": [1, 2.5], "size": [0.6, 0.9], "endScale": 0.3, "color": "#ff7020"}]}]})");
  // Hero stands about 11 from the camera and the fog begins at 14, so the colours measured on it
  // are free of fog.
  Environment().fog = {true, FogMode::Linear, {0.19f, 0.3f, 0.47f}, 14, 36};
  // The particles need time to rise before the picture is taken.
  RunSeconds(1);
  // The camera is looked up once and kept in the lambda, which turns a place in the world into the
  // pixel that shows it.
  const auto at = [eye = scene.Find("Eye")->Get<Camera>()](const Image& picture, Vec3 world) {
    return PixelAt(picture, eye->WorldToScreenPoint(world));
  };
  const auto shadow = scene.Find("Hero")->Get<BlobShadow>();
  // An empty mask leaves the shadow no ground to fall on. No frame runs between the two pictures,
  // so the shadow is the one thing that differs.
  shadow->layerMask = 0;
  const Image shadowless = TakePicture();
  // The full mask also takes in Hero's own small collider, and the shadow still has to land on the
  // ground beneath.
  shadow->layerMask = kAllLayers;
  const Image picture = TakePicture();

  // Both points lie on the red capsule, one to the left and one to the right. Each must stay
  // clearly red while the left one is brighter by more than 30.
  const Pixel sunny = at(picture, {-0.3f, 1.2f, -0.4f}), shady = at(picture, {0.46f, 1.2f, -0.15f});
  EXPECT_GT(sunny.r, 2 * sunny.g);
  EXPECT_GT(shady.r, 2 * shady.g);
  EXPECT_GT(sunny.r, shady.r + 30);
  EXPECT_LT(at(picture, {0, 0, -0.4f}).g, at(shadowless, {0, 0, -0.4f}).g - 30);
  // Two units in front of Hero the pixels are identical, so the shadow stays within bounds.
  EXPECT_EQ(at(picture, {0, 0, -2}), at(shadowless, {0, 0, -2}));
  EXPECT_GT(at(picture, {2, 0.9f, 0}).r, 240) << "the fire";
}

}  // namespace
}  // namespace platform
