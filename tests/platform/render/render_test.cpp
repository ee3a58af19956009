/*
 * Checks cameras, renderers, particles, fog and fonts without comparing rendered pictures: results
 * are read back as points, bounds, counts, materials and draw lists. Most cases build nodes from
 * JSON text, step the engine by a fixed number of frames or seconds, and then query the
 * components. The fixture registers the component types and fixes the screen size first, because
 * both the JSON and the expected screen coordinates depend on them.
 */
#include "platform/core/random.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/font.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_components.h"
#include "platform/scene/scene.h"
#include "support/platform/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Compares by distance, so small errors on several axes add up against the one tolerance of 0.002.
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 2e-3f; }

class Rendering : public EngineTest {
 protected:
  // Registration has to precede any JSON that names a render component. A screen of 200 by 100
  // gives the aspect of 2 that the camera and visibility numbers below assume.
  Rendering() {
    RegisterRenderComponents();
    Screen::SetSize(200, 100);
  }

  // The text is spliced in after the type and a comma, so it must hold at least one field and no
  // leading comma.
  Handle<ParticleSystem> Emitter(const std::string& fields) {
    return Build(R"({"components": [{"type": "ParticleSystem", )" + fields + "}]}").Get<ParticleSystem>();
  }
};

TEST_F(Rendering, CameraProjectsAndUnprojects) {
  Camera& camera = *Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [9, 9, 9],
    "components": [{"type": "Camera", "fieldOfView": 90}]})")
                        .Get<Camera>();
  // Seen from the camera, which is turned to look along +x, this point is 10 ahead, 10 to the
  // right and 5 up. The scale of 9 must not enter into it.
  const Vec3 point(11, 7, -7);
  // With 90 degrees the view at depth 10 reaches 20 sideways and 10 up, so the point sits halfway
  // to the corner: 150, 75. In the orthographic case it lands exactly on the corner, 200, 100. The
  // third number is the depth of 10, which the way back needs.
  for (const auto& [orthographic, screen] :
       {std::pair{false, Vec3(150, 75, 10)}, {true, Vec3(200, 100, 10)}}) {
    camera.orthographic = orthographic;
    EXPECT_THAT(camera.WorldToScreenPoint(point), IsNear(screen));
    EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(point));
    const Ray ray = camera.ScreenPointToRay(screen);
    // Measures from the ray's own origin, so the check holds wherever along the line of sight the
    // ray begins.
    EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsNear(point));
  }
  // The point lies 6 units behind the camera, which shows as a negative depth.
  EXPECT_LT(camera.WorldToViewportPoint({-5, 2, 3}).z, 0);
}

TEST_F(Rendering, MainCameraIsTheFirstLiveTaggedOne) {
  const char* tagged = R"({"tag": "MainCamera", "components": [{"type": "Camera"}]})";
  Build(R"({"components": [{"type": "Camera"}]})");
  // A camera without the tag is no substitute: the result stays empty.
  EXPECT_FALSE(Camera::Main());
  Node &first = Build(tagged), &second = Build(tagged);
  first.SetActive(false);
  EXPECT_EQ(Camera::Main(), second.Get<Camera>());
  // The choice is not sticky: once the earlier camera is active again, it takes precedence over
  // the second.
  first.SetActive(true);
  EXPECT_EQ(Camera::Main(), first.Get<Camera>());
}

// The camera sits at the origin and looks along +z, and mask 1 admits layer 0 only. The cube's far
// face is at z 5.5, where the view reaches 5.5 up and 11 sideways. At y 5.9 its lower edge is at
// 5.4, inside; at 6.1 it is at 5.6, outside; at x 11 its near side is at 10.5, inside.
TEST_F(Rendering, VisibilityFollowsViewLayerAndActivation) {
  Build(R"({"components": [{"type": "Camera", "fieldOfView": 90, "cullingMask": 1}]})");
  Node& cube = Build(R"({"position": [0, 0, -5], "components": [{"type": "MeshRenderer", "mesh": "cube"}]})");
  std::vector<bool> told;
  cube.Get<Renderer>()->VisibilityChanged().Add([&](bool visible) { told.push_back(visible); });
  const Action changes[] = {[] {},
                            [&] {
                              cube.SetPosition({0, 5.9f, 5});
                            },
                            [&] {
                              cube.SetPosition({0, 6.1f, 5});
                            },
                            [&] {
                              cube.SetPosition({11, 0, 5});
                            },
                            [&] { cube.SetLayer(3); },
                            [&] { cube.SetLayer(0); },
                            [&] { cube.SetActive(false); },
                            [&] { cube.DestroyNow(); }};
  for (const Action& change : changes) {
    change();
    RunFrames(2);
  }
  // Eight changes give six calls, since only transitions are told: the start behind the camera and
  // the destruction of an already hidden cube add nothing.
  EXPECT_THAT(told, ElementsAre(true, false, true, false, true, false));
}

TEST_F(Rendering, OwnMaterialIsCopiedOnceAndLeavesOthersAlone) {
  Node& model = BuildTemplate("model", R"({"components": [{"type": "MeshRenderer",
    "material": {"shader": {"name": "Skin"}, "colors": {"_Skin": "#0000ff"}}}]})");
  // Both clones start with the material of the template, so a colour written through one without a
  // copy would show on the other.
  const auto hit = model.Clone().Get<Renderer>(), other = model.Clone().Get<Renderer>();
  const auto own = hit->OwnMaterial();
  own->SetColor("_Skin", {1, 0, 0});
  EXPECT_EQ(own->GetShader()->Name(), "Skin");
  EXPECT_EQ(other->SharedMaterial()->GetColor("_Skin"), (Color{0, 0, 1}));

  // Putting back a saved list must not cost another copy: the renderer still recognises the
  // material as its own. A clone of the node does not inherit that ownership and gets a different
  // one.
  const Renderer::Materials saved = hit->OwnMaterials();
  hit->SetMaterial(std::make_shared<Material>());
  hit->SetMaterials(saved);
  EXPECT_EQ(hit->OwnMaterial(), own);
  EXPECT_NE(hit->GetNode().Clone().Get<Renderer>()->OwnMaterial(), own);
}

TEST_F(Rendering, AuthoredMeshGetsNormalsAndFollowsItsBone) {
  const auto renderer = Build(R"({"children": [{"name": "Hip", "position": [0, 3, 0]}],
    "components": [{"type": "MeshRenderer", "rootBone": "Hip",
      "mesh": {"vertices": [[0, 0, 0], [0, 0, 2], [1, 0, 0]], "triangles": [0, 1, 2]}}]})")
                            .Get<MeshRenderer>();
  // The mesh gives no normals, so they come from the winding: the edges (0, 0, 2) and (1, 0, 0)
  // have a cross product along +y.
  EXPECT_THAT(renderer->mesh->Vertices()[1].normal, IsNear(kUp));
  // The mesh reaches (1, 0, 2) and the bone stands at height 3, which together make (1, 3, 2).
  EXPECT_THAT(renderer->WorldBounds().max, IsNear(Vec3(1, 3, 2)));
}

TEST_F(Rendering, BadContentIsRefusedWithTheReason) {
  // Each mesh has a single vertex, so index 0 is the only valid one. The third case has three good
  // indices but a part that covers two.
  const std::pair<std::string, const char*> meshes[] = {
      {R"("triangles": [0, 0])", "three indices"},
      {R"("triangles": [0, 0, -1])", "no vertex -1"},
      {R"("triangles": [0, 0, 0], "parts": [2])", "do not add up"},
      {R"("uvs": [[0, 0], [1, 1]])", "2 uvs for 1 vertices"}};
  for (const auto& [fields, reason] : meshes) {
    const std::string json =
        R"({"components": [{"type": "MeshRenderer", "mesh": {"vertices": [[0, 0, 0]], )" + fields + "}}]}";
    EXPECT_THAT([&] { Build(json); }, ThrowsMessage<JsonError>(HasSubstr(reason)));
  }
  const std::string png = Image(8, 8).EncodePng();
  // Half of a valid file gets past a look at the signature alone, so the decoder has to notice the
  // early end as well.
  EXPECT_THROW(Image::Decode(png.substr(0, png.size() / 2)), std::runtime_error);
  EXPECT_THROW(Image::Decode("text"), std::runtime_error);
  EXPECT_THROW(Font::Decode("text"), std::runtime_error);
}

TEST_F(Rendering, FogIsForgottenWithItsScene) {
  Environment().fog.enabled = true;
  EXPECT_TRUE(Environment().fog.enabled);
  // The fog setting goes with the active scene, so the next call yields a fresh environment.
  Scenes::Active().DestroyNow();
  EXPECT_FALSE(Environment().fog.enabled);
}

TEST_F(Rendering, ParticlesLiveInSimulatedTimeAndDrawNoRolls) {
  // A copy of the shared generator, compared at the end: had the particles drawn from it, the two
  // next numbers would differ.
  RandomSource untouched = Random();
  const auto sparks =
      Emitter(R"("loop": false, "delay": 0.5, "duration": 1, "rate": 10, "burst": 5, "lifetime": 2)");
  sparks->GetNode().Add<ParticleEffect>().SetPlaySpeed(2);
  // 12 frames are 0.2 seconds, and at double speed 0.4 of simulated time, still short of the delay
  // of 0.5.
  RunFrames(12);
  EXPECT_EQ(sparks->ParticleCount(), 0);
  // After 60 frames 2 seconds are simulated, 1.5 of them past the delay. Emission ended after 1
  // second with 10 from the rate and 5 from the burst, and the oldest is younger than its lifetime
  // of 2.
  RunFrames(48);
  EXPECT_EQ(sparks->ParticleCount(), 15);

  sparks->Pause();
  RunSeconds(5);
  EXPECT_EQ(sparks->ParticleCount(), 15);
  sparks->Play();
  EXPECT_NEAR(sparks->Time(), 2, 1e-3);
  // Brings simulated time to 3.6. The last particle was born by 1.5 and lives 2 seconds, so none
  // is left after 3.5.
  RunSeconds(0.8f);
  EXPECT_FALSE(sparks->IsAlive());

  // Reactivation starts even a finished, non-looping system again.
  sparks->GetNode().SetActive(false);
  sparks->GetNode().SetActive(true);
  EXPECT_TRUE(sparks->IsPlaying());
  EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(Rendering, StoppedParticlesFlyOnAndClearedOnesAreGone) {
  const auto smoke = Emitter(R"("rate": 20, "lifetime": 1)");
  // Long enough for a steady state of about 20 particles, rate times lifetime. Half a second after
  // the stop, the older half has died.
  RunSeconds(3.02f);
  smoke->Stop();
  RunSeconds(0.5f);
  EXPECT_NEAR(smoke->ParticleCount(), 10, 1);
  smoke->Clear();
  EXPECT_FALSE(smoke->IsAlive());
}

TEST_F(Rendering, WorldSpaceParticlesStayBehind) {
  const auto camera = Build(R"({"position": [0, 0, -50], "components": [{"type": "Camera"}]})").Get<Camera>();
  // Without speed the particle stays where it was born, and with size 0 its corners fall together
  // on its centre, so any vertex gives its position.
  const auto trail = Emitter(R"("rate": 0, "burst": 1, "speed": 0, "size": 0, "worldSpace": true)");
  // The burst must happen before the node moves, or the particle would be born at the new place.
  RunFrames(2);
  trail->GetNode().SetPosition({5, 0, 0});
  RunFrames(2);
  DrawList list;
  trail->Draw(*camera, list);
  EXPECT_THAT(list.Sorted().at(0).vertices[0].position, IsNear(Vec3()));
}

TEST_F(Rendering, AbsurdEmittersStayBounded) {
  // Huge rates, bursts and speeds, a duration of zero and a partly negative lifetime must neither
  // stall the two frames nor exceed the limit on particles.
  for (const char* fields : {R"("rate": 1e30)", R"("burst": 2000000000, "duration": 0)",
                             R"("rate": 1e9, "lifetime": [-1e9, 1e-3], "simulationSpeed": 1e30)"}) {
    const auto system = Emitter(fields);
    RunFrames(2);
    EXPECT_LE(system->ParticleCount(), system->maxParticles) << fields;
  }
}

TEST_F(Rendering, FontMeasuresAndStartsANewSheetWhenFull) {
  Font& font = *Font::Default();
  EXPECT_FLOAT_EQ(font.Advance(U'战', 30), 30);
  EXPECT_LT(font.Advance('i', 30), font.Advance('W', 30));
  EXPECT_LT(font.GetGlyph('g', 30).quad.y, -3) << "hangs below the baseline";
  EXPECT_EQ(font.GetGlyph(' ', 30).quad.width, 0);

  const std::shared_ptr<Texture> first = font.Sheet();
  // Asks for a new character each time, so that each needs room of its own, until the font moves
  // on to another sheet.
  for (char32_t character = U'国'; font.Sheet() == first; ++character) font.GetGlyph(character, 9999);
  // The shared pointer keeps the old sheet alive for comparison. The letter was drawn there
  // earlier, so asking again must change the new sheet and leave the old one as it was.
  const uint32_t version = first->Version(), before = font.Sheet()->Version();
  font.GetGlyph('g', 30);
  EXPECT_EQ(first->Version(), version);
  EXPECT_GT(font.Sheet()->Version(), before) << "drawn again on the new sheet";
}

}  // namespace
}  // namespace platform
