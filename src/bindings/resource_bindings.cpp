/*
 * Gives Lua the application settings, the file path helpers and the asset bundle manager.
 * BindResources registers AppConst, then the path functions in Corvane.Util, then ResourceManager
 * and CombinPerfab. Settings are shared global variables, so the C++ side and scripts refer to the
 * same storage. Bundles are loaded, looked up by key and unloaded through the ResourceManager
 * instance.
 */
#include "bindings/bindings.h"
#include "platform/assets/bundle.h"
#include "platform/lua/binder.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "resources/loaders/resource_manager.h"
#include "resources/settings/app_const.h"
#include "resources/settings/util_paths.h"

namespace {

void BindSettings(lua::State& lua) {
  using namespace AppConst;
  // Variable receives the address of each global and not a copy of its value, so these globals
  // must outlive the Lua state. ServerDircName and DeviceUniqueId are function pairs instead,
  // which means assignments go through their setters. packageVersion and FrameworkRoot have a
  // getter only and are read-only for scripts.
  lua.Namespace("AppConst")
      .Variable("AppName", &AppName)
      .Variable("AppPrefix", &AppPrefix)
      .Variable("ExtName", &ExtName)
      .Variable("LuaTempDir", &LuaTempDir)
      .Variable("TestVersionDircName", &TestVersionDircName)
      .Variable("UsePbc", &UsePbc)
      .Variable("UseCJson", &UseCJson)
      .Variable("TimerInterval", &TimerInterval)
      .Variable("GameFrameRate", &GameFrameRate)
      .Variable("IsEDITOR", &IsEDITOR)
      .Variable("AppIsreview", &AppIsreview)
      .Variable("IsFromResourceLoad", &IsFromResourceLoad)
      .Variable("DebugMode", &DebugMode)
      .Variable("LuaBundleMode", &LuaBundleMode)
      .Variable("LuaJitByteMode", &LuaJitByteMode)
      .Variable("IsFitUI", &IsFitUI)
      .Variable("IsPrintLog", &IsPrintLog)
      .Variable("IsGm", &IsGm)
      .Variable("IsArch32", &IsArch32)
      .Variable("CurChannelName", &CurChannelName)
      .Variable("Plat_Id", &Plat_Id)
      .Variable("UserId", &UserId)
      .Variable("SocketPort", &SocketPort)
      .Variable("SocketAddress", &SocketAddress)
      .Variable("WebUrl", &WebUrl)
      .Variable("md5FileUrl", &md5FileUrl)
      .Variable("againmd5FileUrl", &againmd5FileUrl)
      .Variable("IsUseBackNet", &IsUseBackNet)
      .StaticProperty("ServerDircName", &ServerDircName, &SetServerDircName)
      .StaticProperty("DeviceUniqueId", &DeviceUniqueId, &SetDeviceUniqueId)
      .StaticProperty("packageVersion", &packageVersion)
      .StaticProperty("FrameworkRoot", &FrameworkRoot);
}

void BindPaths(lua::State& lua) {
  using namespace Corvane::Util;
  // The path properties are computed by functions and have no setters, while luaPaths is bound by
  // address as a live variable. AddLuaPath and RemoveLuaPath are the calls meant for changing the
  // search paths, and SearchLuaPath and LuaPath resolve names.
  lua.Namespace("Corvane.Util")
      .StaticProperty("DataPath", &DataPath)
      .StaticProperty("ExtraDataPath", &ExtraDataPath)
      .StaticProperty("WWWDataPath", &WWWDataPath)
      .StaticProperty("PrefabDuiYingPathDics", &PrefabDuiYingPathDics)
      .Variable("luaPaths", &luaPaths)
      .Function("AppContentPath", &AppContentPath)
      .Function("GetFileText", &GetFileText)
      .Function("LuaPath", &LuaPath)
      .Function("SearchLuaPath", &SearchLuaPath)
      .Function("AddLuaPath", &AddLuaPath)
      .Function("RemoveLuaPath", &RemoveLuaPath)
      .Function("GetPrePath", &GetPrePath)
      .Function("GetNextPath", &GetNextPath)
      .Function("CheckRuntimeFile", &CheckRuntimeFile);
}

void BindResourceManager(lua::State& lua) {
  using Corvane::ResourceManager;
  // LoadBuddleAsyc and LoadBuddle are separate entries for asynchronous and direct loading.
  // GCAssetBundle goes through a lambda that forwards only the wait flag, which is required, and
  // returns nothing to the script.
  lua.Class<ResourceManager, Manager>("Corvane.ResourceManager")
      .StaticProperty("Instance", &ResourceManager::Instance)
      .Method("LoadBuddleAsyc", &ResourceManager::LoadBuddleAsyc)
      .Method("LoadBuddle", &ResourceManager::LoadBuddle)
      .Method("GetAssetBundleByKey", &ResourceManager::GetAssetBundleByKey)
      .Method("UnLoadAssetBundleByKey", &ResourceManager::UnLoadAssetBundleByKey)
      .Method("GetSharedSmallIcon",
              [](ResourceManager& manager, const std::string& bundleName, std::optional<std::string> iconid) {
                // A script may pass no icon id; the lambda then supplies a fallback string,
                // because the manager call takes a plain string. bundleName has no such fallback.
                return manager.GetSharedSmallIcon(bundleName, iconid.value_or(""));
              })
      .Method("GetShader", &ResourceManager::GetShader)
      .Method("SetHeadMaskMaterial", &ResourceManager::SetHeadMaskMaterial)
      .Method("LoadCombinPerfab", &ResourceManager::LoadCombinPerfab)
      .Method("LoadCommonRes", &ResourceManager::LoadCommonRes)
      .Method("GCAssetBundle", [](ResourceManager& manager, bool wait) { manager.GCAssetBundle(wait); })
      .Field("combinPerfab", &ResourceManager::combinPerfab)
      .Field("ComResLoadOK", &ResourceManager::ComResLoadOK);

  // IsLoadOk has no setter, so scripts can poll it but not change it. Check it before asking for a
  // prefab by name or for the head mask material.
  lua.Class<CombinPerfab>("CombinPerfab")
      .Property("IsLoadOk", &CombinPerfab::IsLoadOk)
      .Method("GetPerfabByName", &CombinPerfab::GetPerfabByName)
      .Method("GetHeadMaskMaterial", &CombinPerfab::GetHeadMaskMaterial);
}

}  // namespace

// The order follows the dependencies a reader meets: settings first, then paths, then the manager
// that loads bundles.
void BindResources(lua::State& lua) {
  BindSettings(lua);
  BindPaths(lua);
  BindResourceManager(lua);
}
