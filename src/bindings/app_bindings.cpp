/*
 * Gives Lua the objects that run the app: the game manager with its version records, and the page
 * manager that enters and leaves fight scenes. Most entries point straight at a C++ member; a
 * lambda stands in where the script's arguments or result need another form.
 */
#include "app/scenes/page_manager.h"
#include "app/startup/game_manager.h"
#include "bindings/bindings.h"
#include "config/static_data_model.h"
#include "platform/lua/binder.h"

namespace {

void BindGameManager(lua::State& lua) {
  // Parse returns its record by value; the lambda moves it into a shared_ptr, so the script holds
  // an object whose lifetime is counted.
  lua.Class<VerInfo>("VerInfo")
      .Function("Parse",
                [](std::string_view line) { return std::make_shared<VerInfo>(VerInfo::Parse(line)); })
      .Field("path", &VerInfo::path)
      .Field("md5", &VerInfo::md5)
      .Field("size", &VerInfo::size);
  // Registered without members: scripts can receive the object that GameManager.staticDataModel
  // holds and pass it on, but this binding lets them read nothing inside it.
  lua.Class<StaticDataModel>("StaticDataModel");

  // The scripts have a module of the same name, which may replace this table or fill it.
  lua.Class<GameManager, LuaBehaviour>("GameManager")
      .OpenToScripts()
      .Variable("staticDataModel", &GameManager::staticDataModel)
      .Method("Init", &GameManager::Init)
      .Method("CheckExtractResource", &GameManager::CheckExtractResource)
      .Method("StartExtraAllFiles", &GameManager::StartExtraAllFiles)
      .Method("OnResourceInited", &GameManager::OnResourceInited)
      .Method("NotificationList", &GameManager::NotificationList)
      .Method("NotifyHandler",
              [](GameManager& manager, std::string name) {
                // The script gives just a name, and the note is built from that alone. It is a
                // local because NotifyHandler is handed a named object, and it ends when the call
                // returns.
                Notification note(std::move(name));
                manager.NotifyHandler(note);
              })
      .Method("DestroyInstance", &GameManager::DestroyInstance);
}

// Base is named as the parent class; its own properties, such as the managers, are registered by
// BindFoundation.
void BindPageManager(lua::State& lua) {
  lua.Class<PageManager, Base>("PageManager")
      .Method("EnterFightScene", &PageManager::EnterFightScene)
      .Method("EnterFightSceneLoading", &PageManager::EnterFightSceneLoading)
      .Method("QuitFightSceneLoading", &PageManager::QuitFightSceneLoading)
      .Method("QuitFightScene", &PageManager::QuitFightScene)
      .Method("StartLoading", &PageManager::StartLoading)
      .Method("LoadUnitPrefab", &PageManager::LoadUnitPrefab)
      .Method("LoadUIPrefab", &PageManager::LoadUIPrefab)
      .Method("LoadUIPrefabClone", &PageManager::LoadUIPrefabClone)
      .Method("addChildToParent", &PageManager::addChildToParent)
      .Method("ScreenShot", &PageManager::ScreenShot)
      .Method("ScreenShootOnClick", &PageManager::ScreenShootOnClick)
      .Method("ScreenshotPath", &PageManager::ScreenshotPath);
}

}  // namespace

void BindApp(lua::State& lua) {
  BindGameManager(lua);
  BindPageManager(lua);
}
