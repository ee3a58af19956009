/*
 * Holds the service slots and finds layer numbers by name. A layer is looked up at its first use
 * and its number kept for the rest of the run. Both slots and layers are registered for a reset
 * with each run, so a new slot or layer has to join those lists.
 */
#include "foundation/common.h"

#include "platform/core/per_run.h"
#include "platform/scene/layers.h"

namespace Common {

Handle<DelayToInvoke> act;
Handle<AssetsManager> res;
std::shared_ptr<AppFacade> facade;
Handle<LuaManager> luaManager;
Handle<PageManager> pageManager;
Handle<TimerManager> timerManager;
Handle<NetworkManager> networkManager;
Handle<Corvane::ResourceManager> resourceManager;
Handle<ThreadManager> threadManager;
Handle<GameManager> gameManager;
Handle<Wexmar::Quorbel::AssetBundleManager> abManager;
Handle<AudioManager> audioManager;
Handle<Corvane::UIManager> uiManager;

namespace {

struct NamedLayer {
  const char* name;
  int32_t number = UNDEFINE_NUM;

  int32_t Number() {
    // An unknown name gives -1, which differs from UNDEFINE_NUM, so a failed look-up is remembered
    // as well.
    if (number == UNDEFINE_NUM) number = platform::Layers::Find(name);
    return number;
  }
  // Masking keeps the shift between 0 and 31, as a negative one is undefined: layer 8 gives 256,
  // and -1 becomes bit 31.
  int32_t Mask() { return 1 << (Number() & 31); }
};

NamedLayer defaultLayer{"Default"}, noSee{"NoSee"}, sceneLand{"SceneLand"}, guide{"Guide"};
NamedLayer obstacle{"ObstacleRaycast"}, tmSkill{"TMSkill"};

// Stands below the slots because objects in one file are constructed in order, and these must
// exist first.
const platform::ResetEachRun resetSlots(act, res, facade, luaManager, pageManager, timerManager,
                                        networkManager, resourceManager, threadManager, gameManager,
                                        abManager, audioManager, uiManager);
const platform::ResetEachRun resetLayers(defaultLayer, noSee, sceneLand, guide, obstacle, tmSkill);

}  // namespace

int32_t DefauleLayer() { return defaultLayer.Number(); }
int32_t DefauleLayerMask() { return defaultLayer.Mask(); }
int32_t NoSeeLayer() { return noSee.Number(); }
int32_t SceneLandLayer() { return sceneLand.Number(); }
int32_t SceneLandLayerMask() { return sceneLand.Mask(); }
int32_t GuideLayer() { return guide.Number(); }
int32_t GuideLayerMask() { return guide.Mask(); }
int32_t ObstacleLayerMask() { return obstacle.Mask(); }
int32_t TMSkillLayer() { return tmSkill.Number(); }
int32_t TMSkillLayerMask() { return tmSkill.Mask(); }

}  // namespace Common
