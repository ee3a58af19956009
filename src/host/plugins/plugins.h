#pragma once

/// Registers the stand-ins of the Android plug-ins with the Java bridge. Call it once in a run, after
/// Device::Configure. docs/scripting/plugins.md says how each behaves.
void InstallPlugins();

// The parts of InstallPlugins.

/// The device id, the package installer, the asset loader, the media scanner and the notifications.
void InstallDevicePlugins();
void InstallChannelSdk();
void InstallMinorProtectionKit();
void InstallAdTools();
