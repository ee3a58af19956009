/*
 * Fills one Lua namespace with general helpers: calls into script modules, number and text
 * conversion, hashing, stored settings, device facts, time and delayed calls. BindUtil opens the
 * namespace once and passes the same binder to four helpers, so their functions all end up side by
 * side and must not clash by name. Where a script may leave out an argument, a lambda puts in the
 * default; most other entries bind the C++ function directly.
 */
#include "bindings/bindings.h"
#include "bridge/util/conversions.h"
#include "bridge/util/device_facts.h"
#include "bridge/util/load_asset.h"
#include "bridge/util/script_calls.h"
#include "bridge/util/times.h"
#include "bridge/util/user_settings.h"
#include "bridge/util/words.h"
#include "foundation/my_tools.h"
#include "foundation/oper_utils.h"
#include "platform/assets/bundle.h"
#include "platform/core/application.h"
#include "platform/device/device.h"
#include "platform/device/stored_settings.h"
#include "platform/lua/binder.h"
#include "resources/settings/effect_quality_set.h"

using namespace Corvane::Util;
using lua::Overload;

namespace {

using Name = std::string_view;

// The binder is taken by value, yet what is registered through the copy lands in the namespace it
// refers to.
void BindCalls(lua::NamespaceBinder util) {
  util.Function("CallMethod",
                [](Name module, Name func, lua::Rest rest) {
                  // Module and function name are separate here, so CallMethod("m", "f", 1, 2)
                  // forwards 1 and 2 as the argument list.
                  return CallMethod(module, func, lua::Arguments(rest.AsArguments()));
                })
      .Function("CallMethodFullName",
                [](Name name, lua::Rest rest) {
                  // Here one string carries the full name, so everything after the first argument
                  // is forwarded.
                  return CallMethodFullName(name, lua::Arguments(rest.AsArguments()));
                })
      .Function("CallFuncNoRetNoArgs", &CallFuncNoRetNoArgs)
      .Function("NewLuaTable", &NewLuaTable)
      .Function("SendNotification", &SendNotification)
      .Function("ClearMemory", [](std::optional<bool> flag) { ClearMemory(flag.value_or(false)); })
      .Function("AddClick", &AddClick)
      .Function("LoadAsset", &LoadAsset);
}

// Random exists under one name for integers and for floats, so the types of the bounds decide
// which version runs and what kind of number comes back. IsNumeric accepts nil by testing an empty
// string in its place, while IsNumber is bound directly and has no such default.
void BindConversions(lua::NamespaceBinder util) {
  util.Function("Int", &Int)
      .Function("Long", &Long)
      .Function("Float", &Float)
      .Function("Ceiling", &Ceiling)
      .Function("Floor", &Floor)
      .Function("ToLong", &ToLong)
      .Function("Random", Overload<int32_t, int32_t>(&Random))
      .Function("Random", Overload<float, float>(&Random))
      .Function("IsNumeric", [](std::optional<Name> str) { return IsNumeric(str.value_or("")); })
      .Function("IsNumber", &IsNumber)
      .Function("CheckIntValue", &CheckIntValue)
      .Function("ChangeIntValue", &ChangeIntValue)
      .Function("ClacMyUnit64PercentValue", &ClacMyUnit64PercentValue)
      .Function("Uid", &Uid)
      .Function("GetSceneID", &GetSceneID)
      .Function("GetSceneNameAndScenePoint", [] { return ""; })
      .Function("GUID", &MyTools::GUID)
      .Function("Encryptmd5", &Encryptmd5)
      .Function("HashToMD5Hex", &HashToMD5Hex)
      .Function("md5", md5)
      .Function("md5file", &md5file)
      .Function("Encode", &Encode)
      .Function("Decode", &Decode)
      .Function("getMenpaiName", &getMenpaiName)
      .StaticProperty("FilterList", &FilterList)
      .Function("doFilter", &doFilter);
}

// GetInt falls back to 0 and GetString to an empty string when the script gives no fallback:
// GetInt("k") passes 0 and GetInt("k", 5) passes 5. To tell a missing key from a stored 0, a
// script has to ask HasKey. Save is bound straight to StoredSettings, separately from the setters.
void BindSettings(lua::NamespaceBinder util) {
  util.Function("GetKey", &GetKey)
      .Function("HasKey", &HasKey)
      .Function("GetInt",
                [](Name key, std::optional<int32_t> fallback) { return GetInt(key, fallback.value_or(0)); })
      .Function("GetString",
                [](Name key, std::optional<Name> fallback) { return GetString(key, fallback.value_or("")); })
      .Function("SetInt", &SetInt)
      .Function("SetString", &SetString)
      .Function("RemoveData", &RemoveData)
      .Function("Save", &platform::StoredSettings::Save)
      .Function("WriteFile",
                [](Name info, const std::string& fileName, bool IsAppend) {
                  // The script chooses whether to append; the last argument is fixed to false and
                  // can't be set from Lua.
                  OperTxtUtils::createORwriteConfigFile(info, fileName, IsAppend, false);
                })
      .Function("UpdateEffectQuality",
                [](int32_t quality) { EffectQualitySet::SetUserDeviceType(DeviceType{quality}); })
      .Function("GetEffectQuality", &EffectQualitySet::userDeviceType);
}

// GetTime returns Unix time in milliseconds, so it must not be mixed with the Clock namespace's
// time without conversion. GetNextReflushTimeSecond has two signatures that differ in the first
// argument, an integer or a string. Delayed calls come with matching removal functions, one of
// them by name.
void BindDeviceAndTime(lua::NamespaceBinder util) {
  util.StaticProperty("NetAvailable", &NetAvailable)
      .StaticProperty("IsWifi", &IsWifi)
      .StaticProperty("isApplePlatform", &isApplePlatform)
      .Function("GetIndexDeviceRote", &GetIndexDeviceRote)
      .Function("CheckEnvironment", [] { return true; })
      .Function("Vibrate", [] {})
      .Function("restartGame", &platform::Application::Quit)
      .Function("getIpAddress", &platform::Device::NetworkAddress)
      .Function("GetTime", &platform::Clock::UnixMilliseconds)
      .Function("TimeStart", &TimeStart)
      .Function("TimeEnd", &TimeEnd)
      .Function("GetNextReflushTimeSecond", Overload<int64_t, Name>(&GetNextReflushTimeSecond))
      .Function("GetNextReflushTimeSecond", Overload<Name, Name>(&GetNextReflushTimeSecond))
      .Function("DelayToInvokeNoGcDo", &DelayToInvokeNoGcDo)
      .Function("DelayToInvokeNoGcDoByName", &DelayToInvokeNoGcDoByName)
      .Function("DelayToInvokeDo", DelayToInvokeDo)
      .Function("RemoveInvokeDo", &RemoveInvokeDo)
      .Function("RemoveInvokeDoByName", &RemoveInvokeDoByName);
}

}  // namespace

void BindUtil(lua::State& lua) {
  // The binder is const and copied into each helper, so the helpers share no other state and their
  // order matters only for overloads of one name, which stay together within a helper.
  const lua::NamespaceBinder util = lua.Namespace("Corvane.Util");
  BindCalls(util);
  BindConversions(util);
  BindSettings(util);
  BindDeviceAndTime(util);
}
