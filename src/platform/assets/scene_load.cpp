/*
 * Brings scenes in from the loaded bundles, at once or spread over loading phases, and takes them
 * out again. Start checks that some bundle has the scene and queues Advance, which queues itself
 * again until activation is allowed and then calls Now, the same path that an immediate load
 * takes. Errors thrown while a scene is built are logged here, and the caller sees them as an
 * empty handle.
 */
#include "platform/assets/scene_load.h"

#include <fmt/core.h>

#include "platform/assets/bundle.h"
#include "platform/assets/content_path.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

std::shared_ptr<Bundle> BundleWithScene(const std::string& name) {
  for (const auto& bundle : Bundle::AllLoaded()) {
    if (bundle->HasScene(name)) return bundle;
  }
  Log::Error(fmt::format("The scene {} is neither built in nor in a loaded bundle", name));
  return nullptr;
}

Handle<Scene> Build(Bundle& bundle, const std::string& name, SceneMode mode) {
  // The old scenes go before the new one is created, so the new one is not in the list being
  // destroyed.
  if (mode == SceneMode::Single) {
    for (const Handle<Scene>& old : Scenes::Loaded()) {
      if (old) old->DestroyNow();
    }
  }
  const Handle<Scene> scene = Scenes::Create(std::string(ContentPath::FileName(name)));
  if (mode == SceneMode::Single) Scenes::SetActive(*scene);
  try {
    bundle.BuildScene(name, *scene);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The scene {} cannot be loaded: {}", name, error.what()));
    // Nodes built before the error go with the scene, and the handle returned below is then empty.
    if (scene) scene->DestroyNow();
  }
  return scene;
}

}  // namespace

std::shared_ptr<SceneLoad> SceneLoad::Start(std::string name, SceneMode mode) {
  auto load = std::make_shared<SceneLoad>();
  if (BundleWithScene(name)) {
    load->name_ = std::move(name);
    load->mode_ = mode;
    InNextLoadingPhase([load] { Advance(load); });
  } else {
    // A scene that is not found is done at once, with an empty result and nothing queued.
    load->progress_ = 1;
  }
  return load;
}

void SceneLoad::Advance(const std::shared_ptr<SceneLoad>& load) {
  // The first call finds progress 0, sets 0.9 and waits for another phase; the next sets 1 if
  // activation is allowed. The comparison is exact because the same constant was stored.
  if (load->progress_ == kReady && load->allowActivation) {
    // Code that runs during the build already sees the load as done, with its result still empty.
    load->progress_ = 1;
    load->result_ = Now(load->name_, load->mode_);
    return;
  }
  load->progress_ = kReady;
  InNextLoadingPhase([load] { Advance(load); });
}

Handle<Scene> SceneLoad::Now(const std::string& name, SceneMode mode) {
  // Looked up again even after Start found it, since the bundles may have changed while the load
  // waited.
  const std::shared_ptr<Bundle> bundle = BundleWithScene(name);
  return bundle ? Build(*bundle, name, mode) : Handle<Scene>();
}

std::shared_ptr<Request> SceneLoad::Unload(const std::string& name) {
  // The scene is chosen now but destroyed in the next phase, so the handle is tested again there
  // in case the scene went in between.
  const Handle<Scene> scene = Scenes::Find(name);
  if (!scene) Log::Warning(fmt::format("The scene {} is not loaded", name));
  return Loading<void>::Start([scene] {
    if (scene) scene->DestroyNow();
    return nullptr;
  });
}

}  // namespace platform
