#pragma once

#include <cstdint>
#include <string>

#include "bridge/script/lua_types.h"
#include "foundation/base.h"

/// The scripts' way to change scenes, load single objects and take screenshots.
class PageManager : public Base {
 public:
  using Owner = Handle<platform::Object>;

  /// See EnterSceneManager.
  void EnterFightScene(int32_t sceneId, const std::string& sceneName, LuaFunction func);
  void EnterFightSceneLoading(int32_t sceneId, const std::string& sceneName, LuaFunction func);
  void QuitFightSceneLoading(LuaFunction func);
  void QuitFightScene() { QuitFightSceneLoading({}); }
  /// Replaces all scenes behind a loading screen that `func` drives (see LoadingReport).
  void StartLoading(int32_t sceneId, const std::string& sceneName, LuaFunction func);

  /// Each calls `func` once with the node, which is left out when there is none. Its bundle stays loaded
  /// while `user` lives. The first two hand over the template itself.
  void LoadUnitPrefab(const std::string& PrefabName, Owner user, LuaValue data, LuaFunction func);
  void LoadUIPrefab(const std::string& PrefabName, Owner user, LuaFunction func);
  void LoadUIPrefabClone(const std::string& PrefabName, Owner user, LuaFunction func);
  void addChildToParent(Handle<Node> parent, Handle<Node> child);

  /// After a second, writes the screen to a PNG file of that name.
  void ScreenShot(const std::string& shotName);
  /// Writes the screen into ScreenshotPath(), named by the time, and shows it to the phone's gallery.
  void ScreenShootOnClick();
  /// Made when it is missing. Empty on a platform that has no such folder.
  std::string ScreenshotPath() const;
};
