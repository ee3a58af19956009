#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bridge/script/lua_types.h"
#include "foundation/engine_types.h"
#include "foundation/singleton.h"

/// Enters and leaves battle scenes, which are loaded beside the first scene. Its steps run on the game
/// manager. When a scene's bundle cannot be loaded, a warning is logged, nothing changes, and the script's
/// function is never called.
class EnterSceneManager : public Singleton<EnterSceneManager> {
 public:
  static void DestroyInstance() { SetInstance(nullptr); }

  /// Behind the splash view, with input locked. Unloads the previous battle scene, and calls `func()` once
  /// the new one is in.
  void EnterFightScene(int32_t sceneId, const std::string& sceneName, LuaFunction func);
  /// Behind a loading screen of the script's, which `func` drives (see LoadingReport). Unloads nothing.
  void EnterFightSceneLoading(int32_t sceneId, const std::string& sceneName, LuaFunction func);
  /// Unloads the scene entered last, and then calls `func()`.
  void QuitFightSceneLoading(LuaFunction func);

 private:
  /// One entry under way.
  struct Entry {
    std::shared_ptr<EnterSceneManager> manager;
    std::string sceneName;
    std::string previousName;
    LuaFunction func;
  };

  Entry BeginEntry(int32_t sceneId, const std::string& sceneName, LuaFunction func);
  /// Loads the scene's bundle and gives it an owner node. False in `isHeld` when there is none.
  static Routine HoldBundle(Entry entry, bool& isHeld);
  static Routine EnterBehindSplash(Entry entry);
  static Routine SwapBehindSplash(Entry entry);
  static Routine EnterBehindLoadingScreen(Entry entry);
  static Routine Leave(std::shared_ptr<EnterSceneManager> manager, LuaFunction func);
  void DropLastOwner();

  std::string lastOpenSceneName;
  /// A scene's bundle stays loaded while its owner node lives.
  Handle<Node> cur_scene_owner, last_scene_owner;
};
