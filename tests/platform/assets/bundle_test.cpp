/*
 * Encodes small asset files in memory, opens them as bundles and checks how assets are found,
 * linked, released and loaded as scenes. Most tests follow one chain: a template whose component
 * refers to a paint, which in turn refers to a text. The links are resolved by name across the
 * loaded bundles, so which bundles are open, and in what order they are opened and unloaded,
 * decides what a load yields. Handles show when an object is gone without keeping it alive.
 */
#include "platform/assets/bundle.h"

#include "platform/assets/asset_kind.h"
#include "platform/assets/built_in.h"
#include "platform/assets/scene_load.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/core/files.h"
#include "platform/device/paths.h"
#include "platform/scene/scene.h"
#include "support/platform/engine_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

struct Paint : Asset {
  void DeclareFields(Fields& fields) { fields("shade", shade)("recipe", recipe); }

  int32_t shade = 0;
  std::shared_ptr<TextAsset> recipe;
};

struct Painted : Component {
  void DeclareFields(Fields& fields) override { fields("paint", paint)("spare", spare); }

  std::shared_ptr<Paint> paint;
  Handle<Node> spare;
};

const BundleEntry kRecipe{"paints/Red.txt", ".txt", "madder"};
// The recipe is written in lower case although the entry is called Red.txt, so the link holds only
// if case is ignored.
const BundleEntry kRed{"paints/Red.paint", ".paint", R"({"shade": 3, "recipe": "paints/red.txt"})"};
const BundleEntry kDoor{"Door.template", ".template",
                        R"({"components": [{"type": "Painted", "paint": "paints/Red.paint"}]})"};

BundleEntry SceneOf(const std::string& name, const std::string& node) {
  return {"scenes/" + name + ".scene", ".scene", R"({"nodes": [)" + node + "]}"};
}

class Bundles : public EngineTest {
 protected:
  Bundles() {
    RegisterAssetKind<Paint>(".paint");
    RegisterComponents<Painted>();
  }

  // Goes through the encoded form, so each test also reads the file format. Callers may drop the
  // result: the bundle stays loaded and later loads still find it.
  static std::shared_ptr<Bundle> Open(const std::vector<BundleEntry>& entries) {
    return Bundle::FromMemory(BundleFile::Encode(entries));
  }
};

using SceneLoads = Bundles;

TEST_F(Bundles, EveryTruncationAndEveryDamagedByteLoadsAsNone) {
  const std::string file = BundleFile::Encode({kRecipe, kRed});
  // Each position is tried twice, once with a flipped bit and once as the place where the file is
  // cut off, beginning with an empty file.
  for (size_t i = 0; i < file.size(); ++i) {
    std::string damaged = file;
    damaged[i] ^= 0x10;
    EXPECT_FALSE(Bundle::FromMemory(damaged)) << i;
    EXPECT_FALSE(Bundle::FromMemory(file.substr(0, i))) << i;
  }
  // The untouched file must load, or the refusals above would prove nothing.
  EXPECT_TRUE(Bundle::FromMemory(file));
}

TEST_F(Bundles, FindsAssetsByAnyOfTheirNamesAndByType) {
  // The false in the last entry hides it: it is neither listed nor found by name.
  const auto bundle = Open({kRecipe, kRed, {"hidden.txt", ".txt", "", false}});
  EXPECT_THAT(bundle->AssetNames(), ElementsAre("paints/red.txt", "paints/red.paint"));
  // Two assets answer to "red", so the requested type decides between them.
  const auto paint = bundle->Load<Paint>("red");
  ASSERT_TRUE(paint);
  EXPECT_EQ(paint->Name(), "Red");
  EXPECT_EQ(paint->shade, 3);
  // Comparing pointers shows that each spelling leads to the one object the paint already holds,
  // not to a second copy.
  for (const char* name : {"RED", "red.txt", "Paints/Red.txt"})
    EXPECT_EQ(bundle->Load<TextAsset>(name), paint->recipe);
  EXPECT_FALSE(bundle->Load("hidden.txt"));
  EXPECT_FALSE(bundle->Load<Template>("red"));
}

TEST_F(Bundles, ReferencesReachOtherLoadedBundlesAndSurviveAMissingOne) {
  const auto paints = Open({kRecipe, kRed});
  const auto door = Open({kDoor})->Load<Template>("door");
  // The door's bundle contains no paint, so the link must reach into the other bundle and give the
  // same object.
  EXPECT_EQ(door->Root()->Clone().Get<Painted>()->paint, paints->Load<Paint>("red"));
  EXPECT_EQ(door->Root()->Name(), "Door");

  // Objects already loaded stay, but the bundle no longer answers. A door opened now still loads,
  // with an empty paint and a line in the log.
  paints->Unload(false);
  EXPECT_FALSE(Open({kDoor})->Load<Template>("door")->Root()->Get<Painted>()->paint);
  EXPECT_EQ(Logged("No loaded bundle holds paints/Red.paint"), 1);
}

TEST_F(Bundles, AMalformedOrCircularAssetIsNoneWithItsReason) {
  // One field of the wrong type, one extension without a kind, and one template built on itself,
  // which would never finish loading if the circle went unnoticed.
  const auto bundle = Open({{"a.paint", ".paint", R"({"shade": "dark"})"},
                            {"b.what", ".what", ""},
                            {"c.template", ".template", R"({"template": "c.template"})"}});
  for (const char* name : {"a", "b", "c"}) EXPECT_FALSE(bundle->Load(name)) << name;
  EXPECT_EQ(Logged("a.paint: shade"), 1);
  EXPECT_EQ(Logged("no known kind"), 1);
  EXPECT_EQ(Logged("refers back to itself"), 1);
}

TEST_F(Bundles, UnloadingDestroysTheLoadedObjectsOnlyWhenAsked) {
  for (const bool destroy : {false, true}) {
    const auto bundle = Open({kDoor, kRed, kRecipe});
    const Handle<Node> root = bundle->Load<Template>("door")->Root(), clone = root->Clone();
    bundle->Unload(destroy);
    RunFrames();
    EXPECT_EQ(bool(root), !destroy);
    // The clone belongs to the scene and survives either way; only the paint it shares with the
    // bundle is destroyed.
    EXPECT_EQ(clone->Get<Painted>()->paint->IsDestroyed(), destroy);
    EXPECT_FALSE(bundle->Load("door"));
    // Once the bundle is unloaded nothing holds the template, so the release takes its root even
    // where unloading had spared it.
    Bundle::ReleaseUnusedAssets();
    EXPECT_FALSE(root);
  }
}

TEST_F(Bundles, ReleasesWhatNothingHoldsAndLoadsItAgainOnDemand) {
  const auto bundle = Open({kDoor, kRed, kRecipe});
  const Handle<Node> clone = bundle->Load<Template>("door")->Root()->Clone();
  // A handle doesn't count as a holder, so it can watch the text being released.
  const Handle<Asset> recipe = bundle->Load<TextAsset>("red").get();
  const auto release = [this] {
    Bundle::ReleaseUnusedAssetsAsync();
    RunFrames(2);
  };
  release();
  // The text is held only indirectly, from clone to component to paint to text, and must outlast
  // repeated releases.
  release();
  EXPECT_TRUE(recipe) << "the clone's paint holds it";

  clone->Destroy();
  RunFrames();
  release();
  EXPECT_FALSE(recipe);
  // The bundle is still loaded, so it makes the paint and its text anew.
  EXPECT_EQ(bundle->Load<Paint>("red")->recipe->Text(), "madder");
}

TEST_F(Bundles, AsynchronousLoadsEndInTheNextFrame) {
  Files::Replace(folder / "package/assets/a.ab", BundleFile::Encode({kRecipe}));
  const auto present = Bundle::FromFileAsync(Paths::StreamingAssets() + "/a.ab");
  const auto missing = Bundle::FromFileAsync(Paths::StreamingAssets() + "/b.ab");
  EXPECT_FALSE(present->IsDone());
  RunFrames();
  // A missing file ends the load normally, with an empty result.
  EXPECT_TRUE(missing->IsDone() && !missing->Result());
  const auto text = present->Result()->LoadAsync("red");
  RunFrames();
  EXPECT_EQ(text->Result(), present->Result()->Load("red"));
}

TEST_F(Bundles, BuiltInResourcesGoByPathAndBringTheLayers) {
  // The settings entry names layer 10, which the template then uses by its name.
  BuiltIn::Mount(Open({{"resources/ui/Toast.txt", ".txt", "hello"},
                       {"resources/ui/Toast.template", ".template", R"({"layer": "Guide"})"},
                       {"settings.json", ".json", R"({"layers": {"Guide": 10}})"}}));
  EXPECT_EQ(BuiltIn::Load<Template>("UI/toast")->Root()->Layer(), 10);
  EXPECT_EQ(BuiltIn::Load<TextAsset>("ui/Toast")->Text(), "hello");
  // Built-in assets need their folder in the name, unlike those in other bundles.
  EXPECT_FALSE(BuiltIn::Load("Toast"));
}

TEST_F(SceneLoads, AHeldBackSingleLoadReplacesTheScenesOnlyWhenAllowed) {
  Open({SceneOf("town", R"({"name": "Well"})")});
  const Handle<Node> old = Node::Create("Old"), kept = Node::Create("Kept");
  kept->KeepAcrossScenes();
  const auto load = SceneLoad::Start("town", SceneMode::Single);
  load->allowActivation = false;
  EXPECT_EQ(load->Progress(), 0);
  // However many frames pass, the load waits at kReady and the old scene stays untouched.
  RunFrames(10);
  EXPECT_EQ(load->Progress(), SceneLoad::kReady);
  EXPECT_TRUE(old && !Scenes::FindNode("Well"));

  load->allowActivation = true;
  // Activation removes the old nodes except those marked to be kept, and makes the loaded scene
  // the one new nodes join.
  RunFrames();
  EXPECT_TRUE(load->IsDone() && kept && !old && Scenes::FindNode("Well"));
  EXPECT_EQ(Node::Create("New").GetScene().Name(), "town");
}

TEST_F(SceneLoads, AnAdditiveSceneComesAndGoesBesideTheOthers) {
  Open({kDoor, kRed, kRecipe, SceneOf("arena", R"({"name": "Gate", "template": "Door.template"})")});
  const Handle<Node> old = Node::Create("Old");
  const auto load = SceneLoad::Start("arena", SceneMode::Additive);
  ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
  EXPECT_EQ(Scenes::FindNode("Gate")->Get<Painted>()->paint->shade, 3);

  const auto unload = SceneLoad::Unload("arena");
  ASSERT_TRUE(RunUntil([&] { return unload->IsDone(); }));
  // Unloading also empties the result of the load that brought the scene, while the nodes beside
  // it remain.
  EXPECT_TRUE(old && !load->Result() && !Scenes::FindNode("Gate"));
}

TEST_F(SceneLoads, AMissingOrFaultySceneEndsWithoutAResult) {
  Open({SceneOf("broken", R"({"components": [{"type": "Nothing"}]})")});
  const Handle<Node> old = Node::Create("Old");
  // The single load is the delicate one: a scene that can't be found must not clear away the
  // present one.
  for (const auto& load :
       {SceneLoad::Start("absent", SceneMode::Single), SceneLoad::Start("broken", SceneMode::Additive)}) {
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    EXPECT_FALSE(load->Result());
  }
  EXPECT_TRUE(old && !Scenes::Find("broken"));
  // One line for each of the two failures.
  EXPECT_EQ(Logged("The scene "), 2);
}

}  // namespace
