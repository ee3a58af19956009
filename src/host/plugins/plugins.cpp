#include "host/plugins/plugins.h"

void InstallPlugins() {
  InstallDevicePlugins();
  InstallChannelSdk();
  InstallMinorProtectionKit();
  InstallAdTools();
}
