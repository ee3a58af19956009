/*
 * Checks state that outlives a single call: cached layer numbers, the one instance of a scene
 * singleton, and the facade, settings and id counter that belong to an engine run. The last test
 * builds two engines one after the other, without the fixture, to show that the second starts
 * afresh.
 */
#include "foundation/debugger.h"
#include "foundation/hub/app_facade.h"
#include "foundation/my_tools.h"
#include "foundation/scene_singleton.h"
#include "platform/scene/layers.h"
#include "support/platform/engine_test.h"

namespace {

struct Only : SceneSingleton<Only> {
  static inline int starts = 0;
  void OnStarted() override { ++starts; }
};

using Registry = EngineTest;

}  // namespace

TEST_F(Registry, LayersAreLookedUpOnce) {
  platform::Layers::Define(9, "SceneLand");
  EXPECT_EQ(Common::SceneLandLayerMask(), 1 << 9);
  // An undefined layer is -1, and shifting by -1 wraps to bit 31.
  EXPECT_EQ(Common::GuideLayerMask(), INT32_MIN);
  platform::Layers::Define(10, "Guide");
  // The earlier miss is remembered, so defining the layer afterwards changes nothing.
  EXPECT_EQ(Common::GuideLayer(), -1);
}

TEST_F(Registry, ASecondSceneSingletonRemovesItsNodeWithoutStarting) {
  // The counter is static and would otherwise carry over between tests.
  Only::starts = 0;
  const Handle<Node> first = Node::Create("first"), second = Node::Create("second");
  first->Add<Only>();
  second->Add<Only>();
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(Only::starts, 1);
  EXPECT_EQ(Only::Instance()->Name(), "first");

  first->DestroyNow();
  // Destroying the holder frees the place, which the third node then takes.
  EXPECT_FALSE(Only::Instance());
  Node::Create("third").Add<Only>();
  EXPECT_EQ(Only::Instance()->Name(), "third");
}

TEST(RegistryRuns, ASecondRunFindsNothingOfTheFirst) {
  std::weak_ptr<AppFacade> forgotten, replacement;
  {
    const platform::Engine engine;
    // This extra owner keeps the first facade alive past DestroyInstance, so only the engine's end
    // can release it.
    forgotten = Common::facade = AppFacade::Instance();
    AppFacade::DestroyInstance();
    replacement = AppFacade::Instance();
    EXPECT_NE(replacement.lock(), Common::facade);
    Debugger::useLog = false;
    MyTools::GUID();
  }
  const platform::Engine engine;
  EXPECT_TRUE(forgotten.expired());
  EXPECT_TRUE(replacement.expired());
  EXPECT_TRUE(Debugger::useLog);
  // The first run used up a number too, yet counting starts again at 1.
  EXPECT_THAT(MyTools::GUID(), testing::MatchesRegex("[0-9]{10}_1"));
  EXPECT_THAT(MyTools::GUID(), testing::EndsWith("_2"));
}
