#pragma once

#include <cstdint>
#include <string>

/// The application's settings. Scripts read all of them and may change the variables; every run begins
/// with the start values. Main thread only.
namespace AppConst {

/// Its lower-case form names the data folder.
inline constexpr const char* AppName = "velquorin";
inline constexpr const char* AppPrefix = "velquorin_";
/// The extension of bundle files.
inline constexpr const char* ExtName = ".ab";
inline constexpr const char* LuaTempDir = "LuaByteCode/";
inline constexpr const char* TestVersionDircName = "VersionFileTxt";
inline constexpr bool UsePbc = true;
inline constexpr bool UseCJson = true;
inline constexpr int32_t TimerInterval = 1;
inline constexpr int32_t GameFrameRate = 30;
inline constexpr bool IsEDITOR = false;
inline constexpr bool AppIsreview = false;

/// Silences the warning about a named bundle that is not cached.
extern bool IsFromResourceLoad;
/// Start-up skips extraction and update.
extern bool DebugMode;
/// Scripts come from script bundles.
extern bool LuaBundleMode;
extern bool LuaJitByteMode;
extern bool IsFitUI;
/// Mirrors the logger's console switch.
extern bool IsPrintLog;
/// Developer mode.
extern bool IsGm;
/// Scripts are read under their 32-bit asset names.
extern bool IsArch32;
extern std::string CurChannelName;
extern int32_t Plat_Id;
/// The user who is logged in; part of the keys of per-user stored settings.
extern std::string UserId;
extern int32_t SocketPort;
extern std::string SocketAddress;

/// The resource store, the primary and the backup update server; each ends with "/".
extern std::string WebUrl;
extern std::string md5FileUrl;
extern std::string againmd5FileUrl;
/// The backup update server answered.
extern bool IsUseBackNet;

/// This build's folder on the update servers, named at the first use in a run from the platform and the
/// values IsGm and Plat_Id have then; it does not follow their later changes.
const std::string& ServerDircName();
void SetServerDircName(std::string name);
/// The hashed device id, settled on first use. Setting it stores nothing.
std::string DeviceUniqueId();
void SetDeviceUniqueId(std::string id);
/// "1.0.0" until the package's version list is built.
std::string packageVersion();
/// The root of the script sources in debug mode.
std::string FrameworkRoot();

}  // namespace AppConst
