/*
 * Gives Lua access to the device: screen and platform facts, settings that are stored under a key,
 * and web requests. The first two are namespaces of plain functions and static properties, with no
 * object to create; a web request is an object that the script starts with Get or Post and then
 * reads for its outcome.
 */
#include "bindings/bindings.h"
#include "platform/device/device.h"
#include "platform/device/paths.h"
#include "platform/device/screen.h"
#include "platform/device/stored_settings.h"
#include "platform/lua/binder.h"
#include "platform/net/web_request.h"

using namespace platform;

namespace {

void BindDeviceFacts(lua::State& lua) {
  lua.Enum<PlatformKind>("PlatformKind");
  lua.Enum<Reachability>("Reachability");
  lua.Namespace("Screen").StaticProperty("width", &Screen::Width).StaticProperty("height", &Screen::Height);
  // The frame rate, screen sleep and background running are the only entries here with a setter;
  // the rest have just a getter, evaluated on each read through a function and not stored in the
  // table.
  lua.Namespace("Device")
      .StaticProperty("kind", &Device::Kind)
      .StaticProperty("identifier", &Device::Identifier)
      .StaticProperty("model", [] { return Device::Facts().model; })
      .StaticProperty("reachability", &Device::NetworkReachability)
      .StaticProperty("hasFocus", &Device::HasFocus)
      .StaticProperty("persistentDataPath", &Paths::PersistentData)
      .StaticProperty("streamingAssetsPath", &Paths::StreamingAssets)
      .StaticProperty("targetFrameRate", &Device::TargetFrameRate, &Device::SetTargetFrameRate)
      .StaticProperty("screenMaySleep", &Device::ScreenMaySleep, &Device::SetScreenMaySleep)
      .StaticProperty("runsInBackground", &Device::RunsInBackground, &Device::SetRunsInBackground)
      .Function("OpenUrl", &Device::OpenUrl);
}

void BindStoredSettings(lua::State& lua) {
  using namespace StoredSettings;
  using Key = std::string_view;
  // The getters are wrapped so that the fallback may be left out. GetInt(key) then passes 0 as the
  // fallback, GetInt(key, 5) passes 5; numbers fall back to 0 and text to an empty one. The
  // setters need no wrapper and are bound directly.
  lua.Namespace("StoredSettings")
      .Function("HasKey", &HasKey)
      .Function("GetInt",
                [](Key key, std::optional<int32_t> fallback) { return GetInt(key, fallback.value_or(0)); })
      .Function("GetFloat",
                [](Key key, std::optional<float> fallback) { return GetFloat(key, fallback.value_or(0)); })
      .Function(
          "GetString",
          [](Key key, std::optional<std::string> fallback) { return GetString(key, fallback.value_or("")); })
      .Function("SetInt", &SetInt)
      .Function("SetFloat", &SetFloat)
      .Function("SetString", &SetString)
      .Function("DeleteKey", &DeleteKey)
      .Function("DeleteAll", &DeleteAll)
      .Function("Save", &Save);
}

// Derives from Request like the bundle and scene loads, so scripts can treat it as one more
// request. Failures are split into two flags, network and HTTP, which a script should check before
// it uses the body.
void BindWebRequest(lua::State& lua) {
  lua.Class<WebRequest, Request>("WebRequest")
      .Function("Get", &WebRequest::Get)
      .Function("Post",
                [](std::string url, std::map<std::string, std::string> fields) {
                  // The script's table arrives as a std::map, so the fields are handed on sorted
                  // by name, with each name once. The order in which the script wrote them is
                  // lost.
                  return WebRequest::Post(std::move(url), {fields.begin(), fields.end()});
                })
      .Function("Escape", &Http::Escape)
      .Function("Unescape", &Http::Unescape)
      .Method("Abort", &WebRequest::Abort)
      .Property("url", &WebRequest::Url)
      .Property("status", &WebRequest::Status)
      .Property("body", &WebRequest::Body)
      .Property("isNetworkError", &WebRequest::IsNetworkError)
      .Property("isHttpError", &WebRequest::IsHttpError)
      .Property("error", &WebRequest::Error);
}

}  // namespace

void BindDevice(lua::State& lua) {
  BindDeviceFacts(lua);
  BindStoredSettings(lua);
  BindWebRequest(lua);
}
