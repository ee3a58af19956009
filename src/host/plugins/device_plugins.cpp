/*
 * Registers Java classes for the device id, package installation, asset reading, media scanning
 * and notifications. The id and the assets are real files on the host, reached by mapping phone
 * paths through Paths::ToHost. The installer checks that its file exists and then logs the call,
 * while the scanner's scan and the notification methods do nothing but log.
 */
#include "bridge/plugins/notifications.h"
#include "host/plugins/plugins.h"
#include "host/plugins/stand_in.h"
#include "platform/core/files.h"
#include "platform/device/paths.h"

using namespace platform;

namespace {

/// The id lies in the phone's shared storage, where it would outlast the application.
void InstallDeviceId() {
  const auto file = Paths::ToHost("/storage/emulated/0/.velquorin_id");
  AddJavaClass("GetDeviceId")
      .Define("GetIdStr", 0,
              [file](const JavaArguments&) {
                const auto id = Files::Read(file);
                // A file that cannot be read gives an empty JavaValue rather than empty text,
                // which keeps "no id yet" apart from an id saved as "".
                return id ? JavaValue(*id) : JavaValue();
              })
      .Define("SaveId", 1, [file](const JavaArguments& id) { Files::Replace(file, id[0].AsText()); });
}

void InstallPackageInstaller() {
  AddJavaClass("InstallAPK").Define("Start", 1, [](const JavaArguments& path) {
    if (!std::filesystem::is_regular_file(Paths::ToHost(path[0].AsText()))) {
      throw JavaError("There is no package at " + path[0].AsText());
    }
    LogPluginCall("InstallAPK.Start", path);
  });
}

void InstallAssetLoad() {
  const auto assets = Paths::ToHost(Paths::StreamingAssets());
  AddJavaClass("com.kovri.assetloadsdk.AssetLoad")
      .Define("loadFile", 1, [assets](const JavaArguments& arguments) {
        const std::string& name = arguments[0].AsText();
        // The name is checked before it is joined, since an absolute path would replace the assets
        // folder and ".." would climb out of it. A refused name and an unreadable file give the
        // same empty value.
        auto bytes = Files::IsSafeRelativePath(name) ? Files::Read(assets / name) : std::nullopt;
        return bytes ? JavaValue(std::move(*bytes)) : JavaValue();
      });
}

void InstallMediaScanner() {
  JavaObject& scanner = AddJavaClass("android.media.MediaScannerConnection");
  // Constructing the class makes a new object of the same name each time.
  scanner.Define(std::string(Java::kConstructor), 1,
                 [name = scanner.ClassName()](const JavaArguments&) { return JavaObject::Make(name); });
  DefineLogged(scanner, "scanFile", 4);
}

void InstallNotificationReceiver() {
  JavaObject& receiver = AddJavaClass(AndroidNotify::androidname);
  DefineLogged(receiver, "Init", 1);
  DefineLogged(receiver, "ShowNotification", 4);
  DefineLogged(receiver, "ClearNotifications", 0);
}

}  // namespace

void InstallDevicePlugins() {
  InstallDeviceId();
  InstallPackageInstaller();
  InstallAssetLoad();
  InstallMediaScanner();
  InstallNotificationReceiver();
}
